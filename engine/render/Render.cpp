/*
 * Turns the active scene into a sorted list of quads each frame and sends it to the back end only
 * when something changed. RenderFrame calls BuildFrame, compares the result with the last list
 * drawn, and passes it to DrawFrame when they differ or a redraw was requested. Screenshot uses
 * the same two steps with a software back end and leaves the frame state alone. Install connects
 * all this to the render hook and to the window's opening and closing.
 */
#include "engine/render/Render.h"

#include <algorithm>
#include <memory>

#include <SDL.h>

#include "engine/Log.h"
#include "engine/backend/WindowBackend.h"
#include "engine/core/Hooks.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/IDrawable.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/render/SpriteMask.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {
struct State {
    // Not owned: the caller of SetBackend must keep it alive. Only the window back end below is
    // owned here.
    IRenderBackend* backend = nullptr;
    // Holding the list also keeps its textures alive, so a new texture cannot reuse an old address
    // and pass for the same image in the comparison.
    FrameList last;        // the last frame drawn into the back end
    bool hasLast = false;
    bool dirty = true;
    bool lastDrawn = false;
    size_t framesDrawn = 0;
    bool installed = false;
    bool resetHook = false;
    std::unique_ptr<SdlRenderBackend> window;
    uint64_t windowListener = 0;
};

State& S() {
    static State s;
    return s;
}

void EnsureResetHook() {
    // Reset leaves this flag and installed set, so the hooks are registered once per run.
    if (S().resetHook) return;
    S().resetHook = true;
    Hooks::AddPermanent(HookPhase::Reset, 0, [] { Render::Reset(); });
}

struct Entry {
    SortKey key;
    const IDrawable* drawable;
};
}  // namespace

void Render::Install() {
    EnsureResetHook();
    if (S().installed) return;
    S().installed = true;
    Hooks::AddPermanent(HookPhase::Render, HookOrder::World, [] { RenderFrame(); });
    WindowPresenter presenter;
    presenter.Opened = [](SDL_Renderer* renderer) {
        S().window = std::make_unique<SdlRenderBackend>(renderer);
        SetBackend(S().window.get());
        // The window's content can be lost (exposed, resized, restored): draw again then.
        S().windowListener = WindowBackend::AddEventListener([](const SDL_Event& e) {
            if (e.type == SDL_WINDOWEVENT) MarkDirty();
            if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) MarkDirty();
        });
    };
    presenter.Closing = [] {
        WindowBackend::RemoveEventListener(S().windowListener);
        // A back end set by someone else in the meantime stays in place. The pointer is cleared
        // before the window back end is destroyed, so it is never left dangling.
        if (S().backend == S().window.get()) SetBackend(nullptr);
        S().window.reset();
    };
    presenter.FrameDrawn = [] { return LastFrameDrawn(); };
    presenter.Idle = [] { return IsIdle(); };
    WindowBackend::SetPresenter(std::move(presenter));
}

void Render::MarkDirty() { S().dirty = true; }
bool Render::IsDirty() { return S().dirty; }

// Reads the scene and draws nothing to a back end, so it can run for any size at any time without
// disturbing RenderFrame.
FrameList Render::BuildFrame(int32_t width, int32_t height) {
    FrameList frame;
    frame.Width = width;
    frame.Height = height;
    Camera* camera = Camera::main();
    frame.Clear = camera ? camera->backgroundColor() : WindowBackend::ClearColor();
    CameraView view = camera ? camera->View() : CameraView::Default(width, height);
    // The requested size replaces the camera's own, which lets a screenshot differ in size from
    // the window.
    view.ScreenWidth = width;
    view.ScreenHeight = height;

    std::vector<Entry> entries;
    std::vector<const SpriteMask*> masks;
    // Masks are gathered in full before the first Draw, so a drawable can be cut by a mask that
    // comes later in the hierarchy.
    Scene::ForEachActiveComponent([&](Component* c) {
        // Transforms, most of the scene's components, draw nothing: no casts for them.
        if (!c->isActiveAndEnabled() || c == c->transform()) return;
        if (const auto* mask = dynamic_cast<const SpriteMask*>(c)) masks.push_back(mask);
        if (const auto* d = dynamic_cast<const IDrawable*>(c)) {
            if (d->SortsOnItsOwn()) entries.push_back({d->GetSortKey(), d});
        }
    });
    // Layer 0 with order 5 comes before layer 1 with order 0; with both equal, depth 10 is drawn
    // before depth 2, which then covers it.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (a.key.Layer != b.key.Layer) return a.key.Layer < b.key.Layer;
        if (a.key.Order != b.key.Order) return a.key.Order < b.key.Order;
        return a.key.Depth > b.key.Depth;
    });
    RenderContext context(view, frame.Quads, std::move(masks));
    for (const Entry& e : entries) e.drawable->Draw(context);
    return frame;
}

void Render::DrawFrame(IRenderBackend& backend, const FrameList& frame) {
    backend.BeginFrame(frame.Width, frame.Height, frame.Clear);
    for (const QuadCommand& q : frame.Quads) backend.DrawQuad(q);
    backend.EndFrame();
}

bool Render::RenderFrame() {
    EnsureResetHook();
    State& s = S();
    // dirty is left as it is here, so a pending request waits for a back end.
    if (!s.backend) {
        s.lastDrawn = false;
        return false;
    }
    FrameList frame = BuildFrame(Screen::Width(), Screen::Height());
    // The comparison catches scene changes nobody announced; dirty covers the case where the list
    // is the same but the window lost its content.
    const bool draw = s.dirty || !s.hasLast || frame != s.last;
    // Cleared before drawing, so a MarkDirty call made during DrawFrame still counts for the next
    // frame.
    s.dirty = false;
    s.lastDrawn = draw;
    if (!draw) return false;
    DrawFrame(*s.backend, frame);
    s.last = std::move(frame);
    s.hasLast = true;
    ++s.framesDrawn;
    return true;
}

IRenderBackend* Render::Backend() { return S().backend; }

// The new back end has shown nothing yet, so the remembered frame is dropped and the next
// RenderFrame draws in full. Passing nullptr stops drawing.
void Render::SetBackend(IRenderBackend* backend) {
    S().backend = backend;
    S().hasLast = false;
    S().last = FrameList{};
    S().dirty = true;
}

bool Render::LastFrameDrawn() { return S().lastDrawn; }
bool Render::IsIdle() {
    // A running tween may be in its delay, drawing nothing new yet: keep stepping it in real time.
    return !S().lastDrawn && !S().dirty && Tweens::ActiveCount() == 0;
}
size_t Render::FramesDrawn() { return S().framesDrawn; }

bool Render::Screenshot(const std::string& path, int32_t width, int32_t height) {
    SoftwareRenderBackend software;
    DrawFrame(software, BuildFrame(width, height));
    if (!software.SavePng(path)) return false;
    Log::Info("[Render] Screenshot " + std::to_string(software.width()) + "x" + std::to_string(software.height()) +
              " written to " + path);
    return true;
}

bool Render::Screenshot(const std::string& path) { return Screenshot(path, Screen::Width(), Screen::Height()); }

// Forgets the frame history but keeps the back end, the window and the hooks, so rendering goes on
// with a full draw.
void Render::Reset() {
    State& s = S();
    s.last = FrameList{};
    s.hasLast = false;
    s.dirty = true;
    s.lastDrawn = false;
    s.framesDrawn = 0;
}

}  // namespace Engine
