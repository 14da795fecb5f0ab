/*
 * Gathers key presses in one list as they arrive and answers queries from a second, which the
 * input phase replaces whole. Device and injected presses share one path, and the public calls
 * that need the hooks install them first.
 */
#include "engine/input/Input.h"

#include <vector>

#include "engine/backend/WindowBackend.h"
#include "engine/core/Hooks.h"

namespace Engine {
namespace {
bool g_installed = false;
std::vector<KeyCode> g_queued;     // presses since the last input phase
std::vector<KeyCode> g_downFrame;  // presses of the current frame

void BeginFrame() {
    // Swap, then clear: this frame's presses become visible, last frame's are dropped, and a press
    // queued later waits for the next input phase.
    g_downFrame.swap(g_queued);
    g_queued.clear();
}
}  // namespace

void Input::Install() {
    if (g_installed) return;
    g_installed = true;
    Hooks::AddPermanent(HookPhase::Input, HookOrder::Keys, BeginFrame);
    // g_installed stays true through a reset, so a later Install adds no second listener.
    Hooks::AddPermanent(HookPhase::Reset, 0, [] {
        g_queued.clear();
        g_downFrame.clear();
    });
    WindowBackend::AddEventListener(&Input::HandleSdlEvent);
}

bool Input::GetKeyDown(KeyCode key) {
    Install();
    for (KeyCode k : g_downFrame) {
        if (k == key) return true;
    }
    return false;
}

void Input::InjectKeyDown(KeyCode key) {
    Install();
    if (key != KeyCode::None) g_queued.push_back(key);
}

void Input::HandleSdlEvent(const SDL_Event& event) {
    if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return;
    InjectKeyDown(FromSdl(event.key.keysym.sym));
}

KeyCode Input::FromSdl(SDL_Keycode code) {
    // Both ranges are consecutive, so offsets carry over: SDLK_c is SDLK_a + 2 and gives A + 2,
    // which is C.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::A) + (code - SDLK_a));
    if (code >= SDLK_0 && code <= SDLK_9)
        return static_cast<KeyCode>(static_cast<int32_t>(KeyCode::Alpha0) + (code - SDLK_0));
    switch (code) {
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN: return KeyCode::Return;
        case SDLK_SPACE: return KeyCode::Space;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_TAB: return KeyCode::Tab;
        default: return KeyCode::None;
    }
}

}  // namespace Engine
