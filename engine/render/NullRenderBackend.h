#pragma once
#include <cstddef>

#include "engine/render/IRenderBackend.h"

namespace Engine {

// Draws nothing; counts what it was given (headless runs and tests of the render pass).
class NullRenderBackend final : public IRenderBackend {
public:
    void BeginFrame(int32_t, int32_t, Color) override { ++_frames; _quads = 0; }
    void DrawQuad(const QuadCommand&) override { ++_quads; }
    void EndFrame() override {}

    // Frames begun so far.
    size_t frames() const { return _frames; }
    // Quads of the last frame.
    size_t quads() const { return _quads; }

private:
    size_t _frames = 0;
    size_t _quads = 0;
};

}  // namespace Engine
