#include "framework/store/PropsData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("HammerCount", self.HammerCount);
    v("DyeCount", self.DyeCount);
    v("ElimGroupCount", self.ElimGroupCount);
    v("StarCount", self.StarCount);
    v("LifeCount", self.LifeCount);
    v("CoinCount", self.CoinCount);
    v("HammerUnlock", self.HammerUnlock);
    v("DyeUnlock", self.DyeUnlock);
    v("ElimGroupUnlock", self.ElimGroupUnlock);
    v("StarUnlock", self.StarUnlock);
    v("ReviveUnlock", self.ReviveUnlock);
}
}  // namespace

void PropsData::Reset() {
    HammerCount = -1;
    DyeCount = -1;
    ElimGroupCount = -1;
    StarCount = 0;
    LifeCount = -1;
    CoinCount = -1;
    HammerUnlock = false;
    DyeUnlock = false;
    ElimGroupUnlock = false;
    StarUnlock = false;
    ReviveUnlock = false;
}

void PropsData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void PropsData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
