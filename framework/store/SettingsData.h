#pragma once
#include <cstdint>

#include "framework/store/IStoreData.h"

namespace Store {

// Saved record "Settings". The player's switches: vibration, sound, notifications, play hints.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class SettingsData : public IStoreData {
public:
    bool IsVibrate = false;
    bool IsAudio = false;
    bool IsNotifyOn = false;
    bool HasPlayHint = false;

    void Reset() override;
    void ToJson(Json& out) const override;
    void FromJson(const Json& in) override;
};

}  // namespace Store
