#include "framework/store/ShopData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("Gifts", self.Gifts);
    v("ShopUnlock", self.ShopUnlock);
    v("ShopAdUnlock", self.ShopAdUnlock);
    v("AdTimes", self.AdTimes);
}
}  // namespace

void ShopData::Reset() {
    Gifts.emplace();
    ShopUnlock = false;
    AdTimes = Utils::DateTime::Now();
    // Kept across resets: ShopAdUnlock.
}

void ShopData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void ShopData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
