/*
 * Announces a level and keeps its close button asleep until the board clip has had time to play.
 * Prepare fills in the texts, works out the waiting time and restarts the timer; OnUpdate counts
 * the frames' time toward it and wakes the button. OnEsc closes the page, and the level's tutorial
 * starts from OutAnimComplete.
 */
#include "screens/pages/LevelUpPage.h"

#include "control/controller/LogicManager.h"
#include "control/data/LevelDataManager.h"
#include "engine/anim/Animation.h"
#include "engine/core/Time.h"
#include "framework/config/ConfCommon.h"
#include "framework/util/LocaleExtension.h"
#include "screens/bindings/LevelUpUI.h"
#include "screens/core/UIManager.h"
#include "tutorial/GuideManager.h"

namespace UI::LevelUp {

void LevelUpPage::Init() { _ui = gameObject()->GetComponent<LevelUpUI>(); }

// The first match wins: with a first unlock level of 3, level 3 still gives "103" and not "105".
// The size checks guard the list's entries 0 and 3, so a short or empty list falls through to
// "27".
std::string LevelUpPage::TipKey(int32_t lv, const std::vector<int32_t>& propsUnlockLv) {
    if (lv == 2) return "101";
    if (lv == 3) return "103";
    if (!propsUnlockLv.empty() && lv == propsUnlockLv[0]) return "105";
    if (propsUnlockLv.size() >= 4 && lv == propsUnlockLv[3]) return "107";
    return "27";
}

void LevelUpPage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    _curLv = args.GetInt(0).value_or(0);
    if (_ui->LevelNumGlyphtext) _ui->LevelNumGlyphtext->SetText(std::to_string(_curLv));
    static const std::vector<int32_t> none;
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    if (_ui->TipsText)
        _ui->TipsText->SetText(Utils::LocaleExtension::Translate(TipKey(_curLv, common ? common->PropsUnlockLv : none)));
    // Stands when there is no board clip; with a clip of 1.2 s the wait becomes 1.5 s.
    _delayTime = CloseDelayExtra;
    if (Engine::Animation* board = _ui->BoardAnimation.Get()) {
        board->Play();
        _delayTime = board->GetLength(board->clipName()) + CloseDelayExtra;
    }
    if (_ui->CloseBtnButton) _ui->CloseBtnButton->SetEnabled(false);
    // Any block drag ends here and its block goes home (the page base's preparation does the same).
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->DoUseBlockOnDragEnd(nullptr, true);
    _timer = 0.0f;
}

void LevelUpPage::AddEvent() {
    if (!_ui->CloseBtnButton) return;
    const Engine::Ref<LevelUpPage> self(this);
    _escListener = _ui->CloseBtnButton->onClick().AddListener(this, [self] {
        if (LevelUpPage* page = self.Get()) page->OnEsc();
    });
}

void LevelUpPage::RemoveEvent() {
    // An id of 0 means that no listener is held.
    if (_ui->CloseBtnButton && _escListener) _ui->CloseBtnButton->onClick().RemoveListener(_escListener);
    _escListener = 0;
}

void LevelUpPage::OnUpdate() {
    // Once the time is reached this returns early, so the button is woken a single time per
    // opening.
    if (_timer >= _delayTime) return;
    _timer += Engine::Time::deltaTime();
    if (_timer >= _delayTime && _ui->CloseBtnButton) _ui->CloseBtnButton->SetEnabled(true);
}

void LevelUpPage::OnEsc() {
    if (!UIManager::Instance) return;
    UIManager::Instance->ClosePage(UIType::LevelUp);
    // Still sliding out, so the screen manager refuses this opening: one level shows.
    if (Data::Level::LevelDataManager::Instance && _curLv < Data::Level::LevelDataManager::Instance->CurLevel())
        UIManager::Instance->OpenPage(UIType::LevelUp, UI::PageArgs(_curLv + 1));
}

void LevelUpPage::OutAnimComplete() {
    if (Logic::Guide::GuideManager::Instance) Logic::Guide::GuideManager::Instance->GuideForLevel();
}

}  // namespace UI::LevelUp
