#pragma once
#include <memory>

namespace Data::Settings {

// The player's switches (sound, vibration, idle placement hint) in the saved settings record
// (StoreRoot::Inst->Settings). Keeps no copy: every property reads and writes the record.
class SettingsDataManager {
public:
    static inline SettingsDataManager* Instance = nullptr;

    // Creates Instance and runs Init (replacing an earlier one).
    static void Create();
    // Drops Instance (tests and shutdown).
    static void Release();

    // The placement hint is off after every start, whatever was saved.
    void Init();

    bool IsAudio() const;
    void SetIsAudio(bool on);
    bool IsVibrate() const;
    void SetIsVibrate(bool on);
    bool HasPlayHint() const;
    void SetHasPlayHint(bool on);

    void SwitchIsAudio() { SetIsAudio(!IsAudio()); }
    void SwitchIsVibrate() { SetIsVibrate(!IsVibrate()); }
    void SwitchHasPlayHint() { SetHasPlayHint(!HasPlayHint()); }

private:
    static inline std::unique_ptr<SettingsDataManager> _owned;
};

}  // namespace Data::Settings
