/*
 * Ties each JSON key of the "Common" record to a member and a reset rule, for the inherited Reset,
 * ToJson and FromJson to loop over.
 */
#include "framework/store/CommonData.h"

namespace Store {

const StoreFieldList<CommonData>& CommonData::Fields() {
    using namespace StoreReset;
    // Now and AppVersion are only markers: ResetFields takes the clock and the version at each
    // Reset, not when this table is built.
    static const StoreFieldList<CommonData> fields = {
        {"InstallTime", &CommonData::InstallTime, Now{}},
        {"InstallVersion", &CommonData::InstallVersion, AppVersion{}},
        {"IsFirstSession", &CommonData::IsFirstSession, true},
        {"LastDayTime", &CommonData::LastDayTime, 0},
        {"PlayDays", &CommonData::PlayDays, 0},
        {"LiveDays", &CommonData::LiveDays, 0},
        {"IsLiveDay", &CommonData::IsLiveDay, false},
        {"FailCount", &CommonData::FailCount, 0},
        {"IsShowBanner", &CommonData::IsShowBanner, false},
        {"HasSendResolution", &CommonData::HasSendResolution, false},
        {"ShowGameFailCount", &CommonData::ShowGameFailCount, 0},
        {"MigratedPushComplete", &CommonData::MigratedPushComplete, false},
    };
    return fields;
}

}  // namespace Store
