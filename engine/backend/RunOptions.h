#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Engine {

// What a back end is asked to run.
struct RunOptions {
    int64_t Frames = -1;             // quit through the quit path after this many frames; -1: no limit
    int32_t Width = 540;             // window size in pixels (window back end)
    int32_t Height = 960;
    std::string Title = "Block Puzzle";
    // Called once after the last frame, before the scene is cleared (the screenshot of the last frame).
    std::function<void()> AfterLastFrame;
};

}  // namespace Engine
