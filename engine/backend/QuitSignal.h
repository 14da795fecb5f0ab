#pragma once

namespace Engine {

// SIGINT and SIGTERM as a request to quit: the handler only sets a flag; the back ends poll it between frames
// and go through the normal quit path (OnApplicationQuit, then exit 0).
class QuitSignal {
public:
    // Installs the handlers for SIGINT and SIGTERM.
    static void Install();
    // True once one of the signals arrived.
    static bool Received();
    // Clears the flag (tests).
    static void Reset();
};

}  // namespace Engine
