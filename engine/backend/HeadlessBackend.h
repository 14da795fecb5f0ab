#pragma once
#include "engine/backend/RunOptions.h"

namespace Engine {

// Runs the frame loop without a window: fixed 1/60 s frames, as fast as they go, until quit (options.Frames,
// SIGINT/SIGTERM or RequestQuit), then calls options.AfterLastFrame and clears the scene. The screen keeps its
// headless size (1080×1920 unless set).
class HeadlessBackend {
public:
    static constexpr float FrameSeconds = 1.0f / 60.0f;

    // Runs until quit has been delivered; returns the process exit code (0).
    static int Run(const RunOptions& options);
};

}  // namespace Engine
