/*
 * Tabulates the "Settings" record's switches for saving, loading and reset.
 */
#include "framework/store/SettingsData.h"

namespace Store {

const StoreFieldList<SettingsData>& SettingsData::Fields() {
    using namespace StoreReset;
    // Reset turns every switch on, but a stored record without the key leaves that switch off.
    static const StoreFieldList<SettingsData> fields = {
        {"IsVibrate", &SettingsData::IsVibrate, true},
        {"IsAudio", &SettingsData::IsAudio, true},
        {"IsNotifyOn", &SettingsData::IsNotifyOn, true},
        {"HasPlayHint", &SettingsData::HasPlayHint, true},
    };
    return fields;
}

}  // namespace Store
