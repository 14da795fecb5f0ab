#pragma once
#include <SDL.h>

#include <cstdint>

namespace Engine {

// Keys the game can ask about. Letters and digits of the main block, plus a few control keys.
enum class KeyCode : int32_t {
    None = 0,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    Escape, Return, Space, Backspace, Tab,
};

// Keyboard state for the frame. A key that went down is reported by GetKeyDown for exactly one frame: the first
// frame whose input phase runs after the key event arrived (HookOrder::Keys, after the window back end handed its
// events over). Auto-repeat does not count as a new press. The window back end feeds SDL key events; tests and
// tools inject presses.
class Input {
public:
    // True during the frame in which the key went down.
    static bool GetKeyDown(KeyCode key);
    // Queues a press of the key as if it came from the keyboard; it is seen in the next frame.
    static void InjectKeyDown(KeyCode key);
    // Turns an SDL key-down event into a queued press (other events, repeats and unknown keys are ignored).
    static void HandleSdlEvent(const SDL_Event& event);
    // The key of an SDL key code, or None.
    static KeyCode FromSdl(SDL_Keycode code);
    // Hooks the keyboard into the frame loop and the window's events (once; every call above does it too).
    static void Install();
};

}  // namespace Engine
