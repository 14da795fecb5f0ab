#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/IRenderBackend.h"

namespace Engine {

// One frame as the render pass made it: the size, the clear colour and the quads in draw order.
struct FrameList {
    int32_t Width = 0;
    int32_t Height = 0;
    Color Clear;
    std::vector<QuadCommand> Quads;
    bool operator==(const FrameList& o) const {
        return Width == o.Width && Height == o.Height && Clear == o.Clear && Quads == o.Quads;
    }
    bool operator!=(const FrameList& o) const { return !(*this == o); }
};

// The render pass. Each engine frame (Render phase, HookOrder::World) it collects the live drawables of active
// objects (sprite renderers, text renderers, sorting-root canvases) and the live sprite masks, sorts the
// drawables stably by sorting layer, order in layer, then z descending, then scene order (see SortKey), lets each
// add its quads through the main camera (Camera::CurrentView) and draws the result into the current back end.
//
// Dirty flag: a frame is drawn only when its quad list differs from the last one drawn (any change of a
// transform, sprite, colour, material value, text, camera or screen size shows up there) or when MarkDirty was
// called since the last frame. A window then presents only drawn frames, and when a frame was not drawn and
// nothing is marked dirty and no tween runs, the window loop waits for events (at most
// WindowBackend::IdleWaitMilliseconds). Other modules that animate (animation players, particles) call MarkDirty
// every frame they run, also while nothing visible changes yet, so the loop keeps stepping them in real time.
class Render {
public:
    // Registers the render pass and the window presenter (once; later calls do nothing). Headless runs keep no
    // back end, so the pass does nothing there.
    static void Install();
    // Asks for the next frame to be drawn and keeps the window loop awake for it.
    static void MarkDirty();
    // True while a MarkDirty waits for its frame.
    static bool IsDirty();

    // The frame the scene shows now on a screen of that size.
    static FrameList BuildFrame(int32_t width, int32_t height);
    // Draws a frame into a back end.
    static void DrawFrame(IRenderBackend& backend, const FrameList& frame);
    // The render pass of one engine frame on the current Engine::Screen: builds the frame and draws it into the
    // back end when it is dirty (see above). True when it drew. Nothing happens without a back end.
    static bool RenderFrame();
    // The back end the render pass draws into (nullptr: none; the window sets its own).
    static IRenderBackend* Backend();
    static void SetBackend(IRenderBackend* backend);
    // True when the last RenderFrame drew.
    static bool LastFrameDrawn();
    // True when the last frame was not drawn, nothing is marked dirty and no tween runs: the window loop may wait.
    static bool IsIdle();
    // Number of frames drawn by RenderFrame since the last reset.
    static size_t FramesDrawn();

    // Draws the scene now with the software renderer at width × height and writes it as a PNG; false (logged)
    // when it cannot be written.
    static bool Screenshot(const std::string& path, int32_t width, int32_t height);
    // The same at the Engine::Screen size.
    static bool Screenshot(const std::string& path);

    // Forgets the last frame and the dirty state (engine reset; the next frame is drawn).
    static void Reset();
};

}  // namespace Engine
