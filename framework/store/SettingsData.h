#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Settings". The player's switches: vibration, sound, notifications, play hints.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class SettingsData : public StoreRecord<SettingsData> {
public:
    bool IsVibrate = false;
    bool IsAudio = false;
    bool IsNotifyOn = false;
    bool HasPlayHint = false;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<SettingsData>& Fields();
};

}  // namespace Store
