#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "framework/store/StoreFields.h"
#include "framework/util/DateTime.h"

namespace Store {

// Saved record "Common". Install facts, day counting and a few one-off flags shared by several managers.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class CommonData : public StoreRecord<CommonData> {
public:
    Utils::DateTime InstallTime;
    std::optional<std::string> InstallVersion;
    bool IsFirstSession = true;
    int32_t LastDayTime = 0;
    int32_t PlayDays = 0;
    int32_t LiveDays = 0;
    bool IsLiveDay = false;
    int32_t FailCount = 0;
    bool IsShowBanner = false;
    bool HasSendResolution = false;
    int32_t ShowGameFailCount = 0;
    bool MigratedPushComplete = false;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<CommonData>& Fields();
};

}  // namespace Store
