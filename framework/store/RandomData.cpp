#include "framework/store/RandomData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("PlayRandomSeed", self.PlayRandomSeed);
    v("GameStartSeed", self.GameStartSeed);
}
}  // namespace

void RandomData::Reset() {
    PlayRandomSeed = -1;
    GameStartSeed = -1;
}

void RandomData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void RandomData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
