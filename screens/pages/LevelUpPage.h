#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "screens/core/GamePage.h"

namespace UI {
class LevelUpUI;
}

namespace UI::LevelUp {

// Announces a level with a tip; its close button wakes only after the board clip has played (plus 0.3 s).
// Closing below the player's level asks for the next level's page, which the screen manager refuses while
// this one is still sliding out, so one level shows.
class LevelUpPage : public UI::GamePage {
public:
    // Extra seconds after the board clip before the close button wakes.
    static constexpr float CloseDelayExtra = 0.3f;

    void Init() override;
    void Prepare(const UI::PageArgs& args) override;
    void AddEvent() override;
    void RemoveEvent() override;
    void OutAnimComplete() override;
    void OnUpdate() override;

    // The close button.
    void OnEsc();
    // The tip key for level lv with the props' unlock levels.
    static std::string TipKey(int32_t lv, const std::vector<int32_t>& propsUnlockLv);

    int32_t CurLv() const { return _curLv; }
    float DelayTime() const { return _delayTime; }

private:
    UI::LevelUpUI* _ui = nullptr;
    int32_t _curLv = 0;
    float _timer = 0.0f;
    float _delayTime = 0.0f;
    uint64_t _escListener = 0;
};

}  // namespace UI::LevelUp
