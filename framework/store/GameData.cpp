#include "framework/store/GameData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("CanRevive", self.CanRevive);
    v("GameFail", self.GameFail);
    v("GameEnd", self.GameEnd);
    v("Combos", self.Combos);
    v("Floor", self.Floor);
    v("BombStars", self.BombStars);
    v("BombNum", self.BombNum);
}
}  // namespace

void GameData::Reset() {
    CanRevive = true;
    GameFail = false;
    GameEnd = false;
    Combos = 0;
    Floor = 0;
    BombStars = 0;
    BombNum = 0;
}

void GameData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void GameData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
