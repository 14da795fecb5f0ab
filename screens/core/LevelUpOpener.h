#pragma once

namespace UI {

// Opens the level-up page with the player's level when the score's level-up chain ends (OnLevelChange). The
// screen manager attaches it when it is created and detaches it when it is destroyed, so there is exactly one.
class LevelUpOpener {
public:
    static void Attach();
    static void Detach();
    // The message handler: LevelUp with [current level]; nothing without a screen manager or level record.
    static void OnLevelChange();
};

}  // namespace UI
