#pragma once

namespace Data {

// Creates every data manager of the game, in a fixed order (start-up step 9). The environment manager exists
// before, from the step that loads the saved state.
class DataManager {
public:
    static void Create();
};

}  // namespace Data
