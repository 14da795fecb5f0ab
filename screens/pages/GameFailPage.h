#pragma once
#include <string>

#include "screens/pages/GameEndPage.h"

namespace UI {
class GameFailUI;
}

namespace UI::GameEnd {

// The end-of-game page when the best score stands: the final score and how far it came toward the best, as a
// bar and a percentage that run up together over 1.5 s.
class GameFailPage : public GameEndPage {
public:
    void Init() override;
    // The percentage text for a score against a best score: one decimal, "0.1%" for a sliver, "0%" for none.
    static std::string ProText(int32_t score, int32_t best);
    // The bar's width at a score: its height at 0 %, the background's width at 100 %.
    float BarWidth(int32_t score, int32_t best) const;

    float ProMin() const { return _proMin; }
    float ProMax() const { return _proMax; }

protected:
    void DispatchShow(int32_t order) override;
    void DispatchHide() override;
    void PrepareScore() override;
    Engine::GameObject* PressTarget() const override;

private:
    void SetProgress(int32_t score, int32_t best);

    UI::GameFailUI* _ui = nullptr;
    float _proMin = 0.0f;
    float _proMax = 0.0f;
};

}  // namespace UI::GameEnd
