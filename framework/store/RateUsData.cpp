#include "framework/store/RateUsData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("HasCommitRateUs", self.HasCommitRateUs);
    v("ShowRateUs", self.ShowRateUs);
    v("ShowRateUsCount", self.ShowRateUsCount);
}
}  // namespace

void RateUsData::Reset() {
    HasCommitRateUs = false;
    ShowRateUs = false;
    ShowRateUsCount = 0;
}

void RateUsData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void RateUsData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
