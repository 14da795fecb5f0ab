#pragma once
#include <cstdint>
#include <functional>
#include <memory>

namespace Sound {

// Vibrates the device for the board's eliminations and the effects' clip events, when the player's vibration
// switch is on (start-up step 11).
class VibrateManager {
public:
    static inline VibrateManager* Instance = nullptr;

    bool IsVibrateOn = false;

    // Creates Instance and runs Init (replacing an earlier one).
    static void Create();
    // Drops Instance (tests and shutdown).
    static void Release();

    // Takes the player's vibration switch from the settings manager (from the record when it does not exist).
    void Init();
    // The settings toggle.
    void SetVibrateState(bool on) { IsVibrateOn = on; }
    // Vibrates for milliseconds at amplitude when vibration is on; otherwise nothing reaches the device.
    void PlayVibrate(int64_t milliseconds, int32_t amplitude);

    // The device's vibrator (the platform layer installs it; the default is a device without one). Clamping
    // the amplitude to 1..255 is the device side's work.
    using Device = std::function<void(int64_t milliseconds, int32_t amplitude)>;
    static void SetDevice(Device device);

private:
    static inline std::unique_ptr<VibrateManager> _owned;
    static inline Device _device;
};

}  // namespace Sound
