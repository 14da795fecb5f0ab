#pragma once
#include <cstdint>

namespace Logic {

// Use cases shared by several pages. The settings switches apply at once to the service they govern.
class CommonHandler {
public:
    // Flips the sound switch and applies it to the sound service; returns the new value.
    static bool DoClickAudioSetting();
    // Flips the vibration switch and applies it to the vibration service; returns the new value.
    static bool DoClickVibrateSetting();
    // A new calendar day, days after the last one handled: closes the day's counters of the analytics, level
    // and star records, opens the new live day and queues the day's guide (only once the tutorial runs).
    static void DoCrossDay(int32_t days);
};

}  // namespace Logic
