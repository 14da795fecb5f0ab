#pragma once

namespace Logic {

// Use cases shared by several pages. The settings switches apply at once to the service they govern.
class CommonHandler {
public:
    // Flips the sound switch and applies it to the sound service; returns the new value.
    static bool DoClickAudioSetting();
    // Flips the vibration switch and applies it to the vibration service; returns the new value.
    static bool DoClickVibrateSetting();
};

}  // namespace Logic
