#pragma once

namespace Data {

// Creates every data manager of the game in its fixed order (start-up, after the saved state and the
// configuration). The environment manager exists before, from the step that loads the saved state.
class DataManager {
public:
    static void Create();
    // Releases what Create made, in the opposite order (tests and a restart of the start-up).
    static void Release();
};

}  // namespace Data
