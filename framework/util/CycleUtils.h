#pragma once
#include "engine/routine/Routine.h"

namespace Utils {

// Shared wait objects for routines, created once: `co_await Utils::CycleUtils::WFS1x;`.
// The timed ones count game time (scaled), like Engine::WaitSeconds.
class CycleUtils {
public:
    // Resumes at the end of the current frame.
    static inline const Engine::EndOfFrame EndOfFrame{};
    static inline const Engine::WaitSeconds WFSDot1x{0.1f};
    static inline const Engine::WaitSeconds WFSDot2x{0.2f};
    static inline const Engine::WaitSeconds WFSDot3x{0.3f};
    static inline const Engine::WaitSeconds WFSDot4x{0.4f};
    static inline const Engine::WaitSeconds WFSDot5x{0.5f};
    static inline const Engine::WaitSeconds WFSDot6x{0.6f};
    static inline const Engine::WaitSeconds WFSDot7x{0.7f};
    static inline const Engine::WaitSeconds WFSDot8x{0.8f};
    static inline const Engine::WaitSeconds WFSDot9x{0.9f};
    static inline const Engine::WaitSeconds WFS1x{1.0f};
    static inline const Engine::WaitSeconds WFS2x{2.0f};
    static inline const Engine::WaitSeconds WFS3x{3.0f};
    static inline const Engine::WaitSeconds WFS4x{4.0f};
    static inline const Engine::WaitSeconds WFS5x{5.0f};
    static inline const Engine::WaitSeconds WFS6x{6.0f};
    static inline const Engine::WaitSeconds WFS7x{7.0f};
    static inline const Engine::WaitSeconds WFS8x{8.0f};
    static inline const Engine::WaitSeconds WFS9x{9.0f};
    static inline const Engine::WaitSeconds WFS10x{10.0f};
    static inline const Engine::WaitSeconds WFS28x{28.0f};
};

}  // namespace Utils
