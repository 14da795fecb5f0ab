#pragma once
#include "screens/pages/GameEndPage.h"

namespace UI {
class GameBestUI;
}

namespace UI::GameEnd {

// The end-of-game page when the player broke the best score: the score counts up from 0 to the new best over
// 1.5 s while the best text already shows it.
class GameBestPage : public GameEndPage {
public:
    void Init() override;

protected:
    void DispatchShow(int32_t order) override;
    void DispatchHide() override;
    void PrepareScore() override;
    Engine::GameObject* PressTarget() const override;

private:
    UI::GameBestUI* _ui = nullptr;
};

}  // namespace UI::GameEnd
