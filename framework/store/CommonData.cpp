#include "framework/store/CommonData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("InstallTime", self.InstallTime);
    v("InstallVersion", self.InstallVersion);
    v("IsFirstSession", self.IsFirstSession);
    v("LastDayTime", self.LastDayTime);
    v("PlayDays", self.PlayDays);
    v("LiveDays", self.LiveDays);
    v("IsLiveDay", self.IsLiveDay);
    v("FailCount", self.FailCount);
    v("IsShowBanner", self.IsShowBanner);
    v("HasSendResolution", self.HasSendResolution);
    v("ShowGameFailCount", self.ShowGameFailCount);
    v("MigratedPushComplete", self.MigratedPushComplete);
}
}  // namespace

void CommonData::Reset() {
    InstallTime = Utils::DateTime::Now();
    InstallVersion = std::string(BLOCKPUZZLE_VERSION);
    IsFirstSession = true;
    LastDayTime = 0;
    PlayDays = 0;
    LiveDays = 0;
    IsLiveDay = false;
    FailCount = 0;
    IsShowBanner = false;
    HasSendResolution = false;
    ShowGameFailCount = 0;
    MigratedPushComplete = false;
}

void CommonData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void CommonData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
