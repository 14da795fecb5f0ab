#include "framework/store/SettingsData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("IsVibrate", self.IsVibrate);
    v("IsAudio", self.IsAudio);
    v("IsNotifyOn", self.IsNotifyOn);
    v("HasPlayHint", self.HasPlayHint);
}
}  // namespace

void SettingsData::Reset() {
    IsVibrate = true;
    IsAudio = true;
    IsNotifyOn = true;
    HasPlayHint = true;
}

void SettingsData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void SettingsData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
