#pragma once

namespace Data {

// Creates the data managers of the game's progression in their fixed order (start-up, after the puzzle model
// facade and before the random record).
class DataManager {
public:
    static void Create();
    // Releases what Create made, in the opposite order (tests and a restart of the start-up).
    static void Release();
};

}  // namespace Data
