#pragma once
#include "screens/core/GamePage.h"

namespace UI {
class HomePanelUI;
}

namespace UI::HomePanel {

// The title screen over the board: the best score and one play button. In start-game mode (opened without
// arguments) Play starts a game, resuming a saved one; in resume mode ([false], from the settings page) it only
// uncovers the game in progress. Shown and hidden without the slide; while it is open the top bar sits above it
// and the game controller's play timer is paused.
class HomePanelPage : public UI::GamePage {
public:
    void Init() override;
    void Prepare(const UI::PageArgs& args) override;
    void Clear() override;
    void AddEvent() override;
    void RemoveEvent() override;

    // The play button.
    void OnClickPlayBtn();
    // True when Play starts a new game (false: resume).
    bool IsStartGame() const { return _isStartGame; }

private:
    // The loading screen has closed: the entry clip plays now.
    void OnLoadingEnd();
    // The first game starts by itself (the drag tutorial was never completed).
    void OnForceEnterGame();
    void PlayPanelAnim();

    UI::HomePanelUI* _ui = nullptr;
    bool _isStartGame = true;
};

}  // namespace UI::HomePanel
