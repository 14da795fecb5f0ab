#include "framework/store/StarData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("ChestLevel", self.ChestLevel);
    v("TodayStar", self.TodayStar);
    v("CanReset", self.CanReset);
}
}  // namespace

void StarData::Reset() {
    ChestLevel = 1;
    TodayStar = 0;
    CanReset = false;
}

void StarData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void StarData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
