/*
 * Drives the panel around the board: score and floor, the bomb-star meter, three prop buttons and
 * the star chest. Init sets up listeners and widgets, Prepare refreshes the figures on opening,
 * and afterwards messages from the data managers keep them current. The score text and _viewStars
 * hold what the player sees, which may lag behind the stored values, so handlers compare the two
 * before they change anything. Delayed steps and tweens go through references that are tested
 * again when they fire, because the page or widget may be gone by then.
 */
#include "screens/pages/MainPanelPage.h"

#include <algorithm>
#include <charconv>

#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/ShopDataManager.h"
#include "control/data/StarDataManager.h"
#include "engine/Log.h"
#include "engine/anim/Animation.h"
#include "engine/core/DelayedTasks.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfStarChest.h"
#include "framework/message/Messager.h"
#include "framework/util/LocaleExtension.h"
#include "screens/bindings/MainPanelUI.h"
#include "screens/core/UIManager.h"
#include "screens/pages/ChestType.h"
#include "screens/pages/ChestView.h"

namespace UI::MainPanel {
namespace {

using Config::PropsType;
using Message::MessageCmd;
using Message::Messager;

// These readers give 0 when their manager does not exist, so the panel can still be filled in.
int32_t CurScore() { return Data::Level::LevelDataManager::Instance ? Data::Level::LevelDataManager::Instance->CurScore() : 0; }
int32_t BestScore() {
    return Data::Level::LevelDataManager::Instance ? Data::Level::LevelDataManager::Instance->BestScore() : 0;
}
int32_t StoredBombStars() {
    return Data::Game::GameDataManager::Instance ? Data::Game::GameDataManager::Instance->BombStars() : 0;
}
// Without a shop manager the shop counts as locked, and no add badge appears.
bool ShopUnlock() { return Data::Shop::ShopDataManager::Instance && Data::Shop::ShopDataManager::Instance->ShopUnlock(); }
int32_t DyeingProgress() {
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    return common ? common->DyeingProgress : 0;
}

// Accepts null and skips objects already in the wanted state, so callers can pass optional widgets
// and repeat a call freely.
void SetActive(Engine::GameObject* object, bool active) {
    if (object && object->activeSelf() != active) object->SetActive(active);
}

// The number the score text shows; -1 when it holds no decimal integer (never written yet).
int32_t ParseShown(const Engine::Text* text) {
    if (!text) return -1;
    const std::string& s = text->text();
    int32_t value = 0;
    // The parse must use up the whole string: "120" gives 120, but "12a" and an empty text give
    // -1. Since -1 is below any real score, the next score is then written as new.
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return (ec == std::errc() && end == s.data() + s.size()) ? value : -1;
}

}  // namespace

// The cap starts above MaxNum, so a value equal to MaxNum still shows as a number.
std::string MainPanelPage::CountText(int32_t value) { return value > MaxNum ? std::string(MaxStr) : std::to_string(value); }

// Button listeners are added here and not in Prepare, where each opening would add another and one
// click would count several times. InitStarChest also sets the chest view that Prepare, Clear and
// AddEvent use.
void MainPanelPage::Init() {
    _ui = gameObject()->GetComponent<MainPanelUI>();
    RegisterPropsBtn();
    InitStarChest();
    InitFloor();
    InitBombStar();
}

void MainPanelPage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    IsShowAnim = false;
    InitProps();
    // On opening, the chest takes its numbers without the animation that a star message asks for.
    StarNumChange(false);
    InitScoreInfo();
    OnFloorNumChange();
}

void MainPanelPage::Clear() {
    GamePage::Clear();
    if (_starChest) _starChest->Exit();
}

void MainPanelPage::AddEvent() {
    Messager::Add<MessageCmd::OnPropsCountChange>(this, &MainPanelPage::OnPropsCountChange);
    Messager::Add<MessageCmd::OnStarNumChange>(this, &MainPanelPage::OnStarNumChange);
    Messager::Add<MessageCmd::OnNewScoreChange>(this, &MainPanelPage::OnNewTotalScoreChange);
    Messager::Add<MessageCmd::OnScoreChange>(this, &MainPanelPage::OnTotalScoreChange);
    // A level reset and a cheat share the handler of the ordinary score change, because it takes
    // over whatever score is stored, higher or lower.
    Messager::Add<MessageCmd::OnLevelReset>(this, &MainPanelPage::OnTotalScoreChange);
    Messager::Add<MessageCmd::OnHammerUnlock>(this, &MainPanelPage::OnHammerUnlock);
    Messager::Add<MessageCmd::OnDyeUnlock>(this, &MainPanelPage::OnDyeUnlock);
    Messager::Add<MessageCmd::OnElimGroupUnlock>(this, &MainPanelPage::OnElimGroupUnlock);
    Messager::Add<MessageCmd::OnCheatScoreChange>(this, &MainPanelPage::OnTotalScoreChange);
    Messager::Add<MessageCmd::OnStarBoxUnlock>(this, &MainPanelPage::OnStarBoxUnlock);
    Messager::Add<MessageCmd::OnBombStarUnlock>(this, &MainPanelPage::OnBombStarUnlock);
    Messager::Add<MessageCmd::OnBestScoreChange>(this, &MainPanelPage::OnBestScoreChange);
    Messager::Add<MessageCmd::OnFloorNumChange>(this, &MainPanelPage::OnFloorNumChange);
    Messager::Add<MessageCmd::OnBombStarNumChange>(this, &MainPanelPage::OnBombStarChange);
    Messager::Add<MessageCmd::OnBombStarNumReset>(this, &MainPanelPage::OnBombStarReset);
    Messager::Add<MessageCmd::OnBombStarWait>(this, &MainPanelPage::OnBombStarWait);
    Messager::Add<MessageCmd::OnBombStarActive>(this, &MainPanelPage::OnBombStarActive);
    if (UIManager* manager = UIManager::Instance; manager && _ui) {
        manager->AddTransform(LeftFlyStarName, _ui->StarCount1Trans.Get());
        manager->AddTransform(RightFlyStarName, _ui->StarCount3Trans.Get());
        manager->AddTransform(MiddleFlyStarName, _ui->StarCount2Trans.Get());
        manager->AddTransform(BombName, _ui->BombIconTrans.Get());
        // The flying stars' target comes from the chest view, so InitStarChest must have run;
        // without a chest the name is added with a null transform.
        manager->AddTransform(FlyStarName, _starChest ? _starChest->GetFlyTrans() : nullptr);
    }
}

void MainPanelPage::RemoveEvent() {
    // The same pairs as in AddEvent, including the three messages that lead to OnTotalScoreChange.
    Messager::Remove<MessageCmd::OnPropsCountChange>(this, &MainPanelPage::OnPropsCountChange);
    Messager::Remove<MessageCmd::OnStarNumChange>(this, &MainPanelPage::OnStarNumChange);
    Messager::Remove<MessageCmd::OnNewScoreChange>(this, &MainPanelPage::OnNewTotalScoreChange);
    Messager::Remove<MessageCmd::OnScoreChange>(this, &MainPanelPage::OnTotalScoreChange);
    Messager::Remove<MessageCmd::OnLevelReset>(this, &MainPanelPage::OnTotalScoreChange);
    Messager::Remove<MessageCmd::OnHammerUnlock>(this, &MainPanelPage::OnHammerUnlock);
    Messager::Remove<MessageCmd::OnDyeUnlock>(this, &MainPanelPage::OnDyeUnlock);
    Messager::Remove<MessageCmd::OnElimGroupUnlock>(this, &MainPanelPage::OnElimGroupUnlock);
    Messager::Remove<MessageCmd::OnCheatScoreChange>(this, &MainPanelPage::OnTotalScoreChange);
    Messager::Remove<MessageCmd::OnStarBoxUnlock>(this, &MainPanelPage::OnStarBoxUnlock);
    Messager::Remove<MessageCmd::OnBombStarUnlock>(this, &MainPanelPage::OnBombStarUnlock);
    Messager::Remove<MessageCmd::OnBestScoreChange>(this, &MainPanelPage::OnBestScoreChange);
    Messager::Remove<MessageCmd::OnFloorNumChange>(this, &MainPanelPage::OnFloorNumChange);
    Messager::Remove<MessageCmd::OnBombStarNumChange>(this, &MainPanelPage::OnBombStarChange);
    Messager::Remove<MessageCmd::OnBombStarNumReset>(this, &MainPanelPage::OnBombStarReset);
    Messager::Remove<MessageCmd::OnBombStarWait>(this, &MainPanelPage::OnBombStarWait);
    Messager::Remove<MessageCmd::OnBombStarActive>(this, &MainPanelPage::OnBombStarActive);
    if (UIManager* manager = UIManager::Instance) {
        for (const char* name : {LeftFlyStarName, RightFlyStarName, MiddleFlyStarName, BombName, FlyStarName})
            manager->RemoveTransform(name);
    }
}

void MainPanelPage::OnUpdate() {
    // The free-chest corner is switched on once, on the panel's first frame; it has no action of its own.
    if (_canWatchAd || !_ui) return;
    if (_ui->TimerDocText) _ui->TimerDocText->SetText("");
    if (_ui->WatchAdBtnBtn) _ui->WatchAdBtnBtn->SetEnabled(true);
    SetActive(_ui->WatchAdBtnGo.Get(), true);
    SetActive(_ui->BtnImageGo.Get(), true);
    // Set last and behind the bindings test, so a frame without widgets leaves it false and the
    // next frame tries again.
    _canWatchAd = true;
}

// ---- score and floor ----

void MainPanelPage::SetScoreGroups(int32_t score) {
    // A tie counts as the best score, so 0 against a best of 0 shows the crown. One of the two
    // groups is on at a time. Callers have already tested _ui.
    const bool best = score >= BestScore();
    SetActive(_ui->CrownGo.Get(), best);
    SetActive(_ui->BestScoreGo.Get(), !best);
}

// Writes the stored figures without the swell, which is kept for changes during play.
void MainPanelPage::InitScoreInfo() {
    if (!_ui) return;
    if (_ui->ScoreTxtText) _ui->ScoreTxtText->SetText(Utils::LocaleExtension::Translate("10"));
    if (_ui->ScoreTextText) _ui->ScoreTextText->SetText(std::to_string(CurScore()));
    if (_ui->BestScoreTextText) _ui->BestScoreTextText->SetText(std::to_string(BestScore()));
    SetScoreGroups(CurScore());
}

// Grows the text to _scale in 0.1 s and brings it back to full size in another 0.1 s. Callers kill
// a running swell first, or two tweens would pull at the same scale.
void MainPanelPage::SwellScore() {
    Engine::RectTransform* trans = _ui->ScoreTextTrans.Get();
    if (!trans) return;
    Engine::Ref<Engine::RectTransform> ref = trans;
    Engine::Tweens::Scale(trans, _scale, 0.1f).OnComplete([ref] {
        if (Engine::RectTransform* t = ref.Get()) Engine::Tweens::Scale(t, Engine::Vector3::one(), 0.1f);
    });
}

void MainPanelPage::OnTotalScoreChange() {
    if (!_ui) return;
    const int32_t score = CurScore();
    // A score already on screen is left alone, so this message does not swell the text again after
    // OnNewTotalScoreChange has shown the same number.
    if (ParseShown(_ui->ScoreTextText.Get()) == score) return;
    if (_ui->ScoreTextTrans) Engine::Tweens::Kill(_ui->ScoreTextTrans.Get());
    if (_ui->ScoreTextText) _ui->ScoreTextText->SetText(std::to_string(score));
    SetScoreGroups(score);
    SwellScore();
}

void MainPanelPage::OnNewTotalScoreChange(int32_t /*oldScore*/, int32_t newScore) {
    if (!_ui) return;
    // This road only moves upward: with 500 on screen, a message with 480 is ignored and one with
    // 520 is shown. A drop has to come through OnTotalScoreChange.
    if (ParseShown(_ui->ScoreTextText.Get()) >= newScore) return;
    if (_ui->ScoreTextTrans) Engine::Tweens::Kill(_ui->ScoreTextTrans.Get());
    if (_ui->ScoreTextText) _ui->ScoreTextText->SetText(std::to_string(newScore));
    // The message's own score is used here, because the stored one that CurScore reads may differ
    // from it.
    SetScoreGroups(newScore);
    SwellScore();
}

// Rewrites the number alone; the choice between crown and best score is made again at the next
// score change.
void MainPanelPage::OnBestScoreChange() {
    if (_ui && _ui->BestScoreTextText) _ui->BestScoreTextText->SetText(std::to_string(BestScore()));
}

void MainPanelPage::InitFloor() {
    if (_ui && _ui->FloorTitleText) _ui->FloorTitleText->SetText(Utils::LocaleExtension::Translate("249"));
}

void MainPanelPage::OnFloorNumChange() {
    const int32_t floor = Data::Game::GameDataManager::Instance ? Data::Game::GameDataManager::Instance->Floor() : 0;
    if (_ui && _ui->FloorNumText) _ui->FloorNumText->SetText(std::to_string(floor));
}

// ---- bomb-star meter ----

void MainPanelPage::InitBombStar() {
    // The shown count starts level with the stored one and afterwards moves by itself, one star
    // per message.
    _viewStars = StoredBombStars();
    // The meter appears once the bomb-star tutorial is over; stars and the bomb fly to it all the same.
    if (_ui) SetActive(_ui->StarFgGo.Get(), false);
    ChangeBombNum();
}

// Splits the goal into three equal parts, one for each star image, filled from first to last. With
// a goal of 30, 25 stars give fills of 1, 1 and 0.5, and 14 stars give 1, 0.4 and 0.
void MainPanelPage::ChangeBombNum() {
    if (!_ui) return;
    const int32_t p = DyeingProgress();
    const float whole = static_cast<float>(p);
    const float third = whole / 3.0f;
    const float v = static_cast<float>(_viewStars);
    float f1 = 0.0f;
    float f2 = 0.0f;
    float f3 = 0.0f;
    // The full case is tested first and in whole numbers, so rounding in the thirds cannot leave
    // the last star short. A goal of 0 from a missing config also ends here, before any division
    // by a third of it.
    if (_viewStars >= p) {
        f1 = f2 = f3 = 1.0f;
    } else if (v >= 2.0f * third) {
        f1 = f2 = 1.0f;
        f3 = (v - 2.0f * third) / third;
    } else if (v >= third) {
        f1 = 1.0f;
        f2 = (v - third) / third;
    } else {
        f1 = v / third;
    }
    if (_ui->Star1Img) _ui->Star1Img->SetFillAmount(f1);
    if (_ui->Star2Img) _ui->Star2Img->SetFillAmount(f2);
    if (_ui->Star3Img) _ui->Star3Img->SetFillAmount(f3);
    // The text shows the real count, which may pass the goal, while the images stop at full.
    if (_ui->BombStarTextText)
        _ui->BombStarTextText->SetText(Utils::LocaleExtension::Translate("53") + " : " + std::to_string(_viewStars) +
                                       "/" + std::to_string(p));
}

void MainPanelPage::OnBombStarChange() {
    // Steps only while the store is ahead: with 3 shown and 6 stored, three messages bring the
    // meter to 4, 5 and 6, and a fourth is ignored.
    if (StoredBombStars() < _viewStars + 1) return;
    const int32_t old = _viewStars;
    ++_viewStars;
    ChangeBombNum();
    const int32_t p = DyeingProgress();
    // True just on the step that reaches the goal. With a goal of 30, going from 29 to 30 wakes
    // the bomb and going from 30 to 31 does not start its clip again.
    if (_viewStars >= p && old < p) OnBombStarActive();
}

void MainPanelPage::OnBombStarActive() {
    if (!_ui) return;
    SetActive(_ui->BombActiveGo.Get(), true);
    if (Engine::Animation* anim = _ui->BombActiveAnim.Get()) {
        // The rewind makes the clip start from its first frame if it was already running; the stay
        // clip follows when it ends.
        anim->SetTime(BombActiveClip, 0.0f);
        anim->Play(BombActiveClip);
        anim->PlayQueued(BombStayClip);
    }
}

void MainPanelPage::OnBombStarReset() {
    const int32_t stored = StoredBombStars();
    // The count shown can only fall here. If the store is ahead, the missing stars are left for
    // OnBombStarChange to add one at a time.
    if (stored < _viewStars) _viewStars = stored;
    if (_ui) {
        if (_ui->BombActiveAnim) _ui->BombActiveAnim->Stop();
        SetActive(_ui->BombActiveGo.Get(), false);
    }
    ChangeBombNum();
}

// Shows the bomb already awake, going straight to the stay clip without the activation clip.
void MainPanelPage::OnBombStarWait() {
    if (!_ui) return;
    SetActive(_ui->BombActiveGo.Get(), true);
    if (_ui->BombActiveAnim) _ui->BombActiveAnim->Play(BombStayClip);
}

void MainPanelPage::SlideIn(Engine::RectTransform* trans, float delay) {
    if (!trans) return;
    // Read before the object is moved, because this resting place is the tween's target; read
    // later, it would be the shifted place.
    const float worldX = trans->position().x;
    Engine::Vector3 local = trans->localPosition();
    local.x = worldX + 500.0f;
    trans->SetLocalPosition(local);
    // OutBack runs a little past the target and settles back. The 0.5 s do not include the delay.
    Engine::Tweens::MoveX(trans, worldX, 0.5f).SetEase(Engine::Ease::OutBack).SetDelay(delay);
}

// The meter hidden by InitBombStar becomes visible here and slides in after half a second.
void MainPanelPage::OnBombStarUnlock() {
    if (!_ui) return;
    SetActive(_ui->StarFgGo.Get(), true);
    SlideIn(_ui->StarFgTrans.Get(), 0.5f);
}

// ---- prop buttons ----

MainPanelPage::PropWidgets MainPanelPage::WidgetsOf(PropsType type) const {
    // Returned as it is when there are no bindings or the type has no button here; callers test
    // each pointer they use.
    PropWidgets w;
    if (!_ui) return w;
    switch (type) {
        case PropsType::Hammer:
            // The values fill the struct by position, so a field added or moved there must be
            // added or moved in all three lists.
            w = {_ui->HammerBtnGo.Get(), _ui->HammerBtnTrans.Get(), _ui->HammerBtnBtn.Get(), _ui->HammerBtnAnim.Get(),
                 _ui->HammerIconGo.Get(), _ui->HammerLockGo.Get(), _ui->HammerNumberBgGo.Get(),
                 _ui->HammerNumberText.Get(), _ui->HammerAddBgGo.Get()};
            break;
        case PropsType::Dye:
            w = {_ui->DyeBtnGo.Get(),       _ui->DyeBtnTrans.Get(), _ui->DyeBtnBtn.Get(),
                 _ui->DyeBtnAnim.Get(),     _ui->DyeIconGo.Get(),   _ui->DyeLockGo.Get(),
                 _ui->DyeNumberBgGo.Get(),  _ui->DyeNumberText.Get(), _ui->DyeAddBgGo.Get()};
            break;
        case PropsType::ElimGroup:
            w = {_ui->ElimGroupBtnGo.Get(),      _ui->ElimGroupBtnTrans.Get(),  _ui->ElimGroupBtnBtn.Get(),
                 _ui->ElimGroupBtnAnim.Get(),    _ui->ElimGroupIconGo.Get(),    _ui->ElimGroupLockGo.Get(),
                 _ui->ElimGroupNumberBgGo.Get(), _ui->ElimGroupNumberText.Get(), _ui->ElimGroupAddBgGo.Get()};
            break;
        default: break;
    }
    return w;
}

// Gives the flag that blocks a button's clicks while its unlock and count animations run. Types
// without a button give null, which callers test for.
bool* MainPanelPage::AddingFlag(PropsType type) {
    switch (type) {
        case PropsType::Hammer: return &_isAddHammering;
        case PropsType::Dye: return &_isAddDyeing;
        case PropsType::ElimGroup: return &_isAddElimGrouping;
        default: return nullptr;
    }
}

// The reading twin of AddingFlag for const callers; a new prop type needs a case in both.
bool MainPanelPage::IsAdding(PropsType type) const {
    switch (type) {
        case PropsType::Hammer: return _isAddHammering;
        case PropsType::Dye: return _isAddDyeing;
        case PropsType::ElimGroup: return _isAddElimGrouping;
        default: return false;
    }
}

// Types without a button count as 0, as does a missing props manager.
int32_t MainPanelPage::CountOf(PropsType type) {
    const Data::Props::PropsDataManager* props = Data::Props::PropsDataManager::Instance;
    if (!props) return 0;
    switch (type) {
        case PropsType::Hammer: return props->HammerCount();
        case PropsType::Dye: return props->DyeCount();
        case PropsType::ElimGroup: return props->ElimGroupCount();
        default: return 0;
    }
}

// Without a props manager everything counts as locked, so InitProps disables the buttons.
bool MainPanelPage::UnlockOf(PropsType type) {
    const Data::Props::PropsDataManager* props = Data::Props::PropsDataManager::Instance;
    if (!props) return false;
    switch (type) {
        case PropsType::Hammer: return props->HammerUnlock();
        case PropsType::Dye: return props->DyeUnlock();
        case PropsType::ElimGroup: return props->ElimGroupUnlock();
        default: return false;
    }
}

void MainPanelPage::RegisterPropsBtn() {
    Engine::Ref<MainPanelPage> self = this;
    auto bind = [this, self](PropsType type, void (MainPanelPage::*op)()) {
        if (Engine::Button* btn = WidgetsOf(type).Btn) {
            btn->onClick().AddListener(this, [self, op] {
                // The click handler is a member pointer called on the referenced page, which lets
                // one lambda serve all three buttons.
                if (MainPanelPage* page = self.Get()) (page->*op)();
            });
        }
    };
    bind(PropsType::Hammer, &MainPanelPage::OnClickHammerBtn);
    bind(PropsType::Dye, &MainPanelPage::OnClickDyeBtn);
    bind(PropsType::ElimGroup, &MainPanelPage::OnClickElimGroupBtn);
}

void MainPanelPage::InitProps() {
    const bool shop = ShopUnlock();
    for (PropsType type : {PropsType::Hammer, PropsType::Dye, PropsType::ElimGroup}) {
        const PropWidgets w = WidgetsOf(type);
        const int32_t count = CountOf(type);
        const bool unlocked = UnlockOf(type);
        // The add badge takes the number's place when the stock is empty and the shop is open. An
        // unlocked prop with 2 left shows its number; with 0 left it shows the badge, or the
        // number 0 while the shop is locked. A locked prop shows neither.
        const bool add = shop && count <= 0;
        if (w.Number) w.Number->SetText(std::to_string(count));
        SetActive(w.Lock, !unlocked);
        SetActive(w.NumberBg, unlocked && !add);
        SetActive(w.AddBg, unlocked && add);
        if (w.Btn) w.Btn->SetEnabled(unlocked);
        SetActive(w.Icon, unlocked);
        // All three buttons start hidden, even those already unlocked; UnlockProps brings them in.
        SetActive(w.Go, false);
    }
    // A flag left set from an earlier opening would make OnClickProps ignore that button.
    _isAddHammering = _isAddDyeing = _isAddElimGrouping = false;
}

void MainPanelPage::OnClickProps(PropsType type) {
    bool* adding = AddingFlag(type);
    // Clicks are ignored while the count is still running, and for types that have no button.
    if (!adding || *adding) return;
    // An empty stock leads to the shop, but only once the shop is unlocked.
    if (CountOf(type) <= 0 && ShopUnlock()) {
        if (UIManager::Instance) UIManager::Instance->OpenPage(UIType::GameShop, UIPolicy::None);
        return;
    }
    // The prop's use mode belongs to the prop handlers, which this build does not have yet.
    Engine::Log::Info("[MainPanelPage] prop button " + std::to_string(static_cast<int>(type)) +
                      " pressed; using props is not part of this build, nothing happens");
}

// The hammer's unlock brings in the whole row of buttons, not the hammer alone.
void MainPanelPage::OnHammerUnlock() { UnlockProps(); }

void MainPanelPage::UnlockProps() {
    // The starts are 0.1 s apart, so the buttons arrive one after another. They are shifted before
    // they are activated below and so do not appear at their resting places first.
    SlideIn(WidgetsOf(PropsType::Hammer).Trans, 0.0f);
    SlideIn(WidgetsOf(PropsType::Dye).Trans, 0.1f);
    SlideIn(WidgetsOf(PropsType::ElimGroup).Trans, 0.2f);
    // If the props manager is missing or reports the props locked, the three buttons are switched
    // off again.
    const bool shown = Data::Props::PropsDataManager::Instance && Data::Props::PropsDataManager::Instance->PropsUnlock();
    for (PropsType type : {PropsType::Hammer, PropsType::Dye, PropsType::ElimGroup}) SetActive(WidgetsOf(type).Go, shown);
    PlayHammerUnlockAnimation();
}

void MainPanelPage::OnDyeUnlock() {
    // This button works before its animation ends, whereas the hammer's is enabled in FinishUnlock
    // at the end.
    if (Engine::Button* btn = WidgetsOf(PropsType::Dye).Btn) btn->SetEnabled(true);
    PlayDyeUnlockAnimation();
}

void MainPanelPage::OnElimGroupUnlock() {
    if (Engine::Button* btn = WidgetsOf(PropsType::ElimGroup).Btn) btn->SetEnabled(true);
    PlayElimGroupUnlockAnimation();
}

void MainPanelPage::PlayHammerUnlockAnimation() {
    Engine::Ref<MainPanelPage> self = this;
    // The row needs 0.2 + 0.5 = 0.7 s to slide in, so after one second the clip plays on buttons
    // that have come to rest.
    Engine::Delay(1000, Engine::Ref<Engine::Object>(this), [self] {
        MainPanelPage* page = self.Get();
        if (!page) return;
        const PropWidgets w = page->WidgetsOf(PropsType::Hammer);
        float length = 0.0f;
        if (w.Anim) {
            w.Anim->Play(UnlockAnimation);
            length = w.Anim->GetLength(UnlockAnimation);
        }
        page->_isAddHammering = true;
        // Seconds become milliseconds with 100 ms to spare: a clip of 0.8 s gives 900 ms. With no
        // clip the wait is just the 100 ms.
        Engine::Delay(static_cast<int32_t>(length * 1000.0f) + 100, Engine::Ref<Engine::Object>(page),
                      [self] {
                          if (MainPanelPage* p = self.Get()) p->FinishUnlock(PropsType::Hammer, true);
                      });
    });
}

// Plays the unlock clip at once, without the hammer's wait for the row. The flag set here stays on
// until the last step of CountStep clears it.
void MainPanelPage::PlayUnlockAnimation(PropsType type) {
    const PropWidgets w = WidgetsOf(type);
    float length = 0.0f;
    if (w.Anim) {
        w.Anim->SetTime(UnlockAnimation, 0.0f);
        w.Anim->Play(UnlockAnimation);
        length = w.Anim->GetLength(UnlockAnimation);
    }
    if (bool* adding = AddingFlag(type)) *adding = true;
    Engine::Ref<MainPanelPage> self = this;
    Engine::Delay(static_cast<int32_t>(length * 1000.0f) + 100, Engine::Ref<Engine::Object>(this), [self, type] {
        // False, because this road leaves the button's enabled state as it is.
        if (MainPanelPage* page = self.Get()) page->FinishUnlock(type, false);
    });
}

void MainPanelPage::FinishUnlock(PropsType type, bool enableButton) {
    const PropWidgets w = WidgetsOf(type);
    SetActive(w.NumberBg, true);
    if (enableButton && w.Btn) w.Btn->SetEnabled(true);
    // The stock is read now and not when the clip began, so a change in between is included; the
    // count runs up from 0.
    AddPropsAnimation(type, CountOf(type), 0);
}

void MainPanelPage::AddPropsAnimation(PropsType type, int32_t num, int32_t start) {
    // At most five steps, however large the gain. A gain of 0 or less gives no steps, and
    // CountStep goes straight to the final number.
    const int32_t n = std::min(num, 5);
    CountStep(type, 0, n, num, start);
}

// Shows one step and schedules the next 200 ms later, with its whole state in the arguments.
// Starting at 3 with a gain of 12, the five steps show 4, 6, 8, 11 and 13, and the closing branch
// shows 15.
void MainPanelPage::CountStep(PropsType type, int32_t i, int32_t n, int32_t num, int32_t start) {
    const PropWidgets w = WidgetsOf(type);
    Engine::Ref<MainPanelPage> self = this;
    const Engine::Ref<Engine::Object> owner(this);
    if (i < n) {
        if (w.Anim) {
            w.Anim->SetTime(AddAnimation, 0.0f);
            w.Anim->Play(AddAnimation);
        }
        // The division is reached only when i < n, so n is at least 1 here. Integer division
        // rounds down, and the added 1 makes the first step visible.
        if (w.Number) w.Number->SetText(CountText(start + (i * num) / n + 1));
        Engine::Delay(200, owner, [self, type, i, n, num, start] {
            if (MainPanelPage* page = self.Get()) page->CountStep(type, i + 1, n, num, start);
        });
        return;
    }
    // Writes the exact total, which the rounded steps may not have reached.
    if (w.Number) w.Number->SetText(CountText(start + num));
    // The button stays blocked for another half second after the final number; five steps make 5 ×
    // 0.2 + 0.5 = 1.5 s in all.
    Engine::Delay(500, owner, [self, type] {
        MainPanelPage* page = self.Get();
        if (!page) return;
        if (bool* adding = page->AddingFlag(type)) *adding = false;
    });
}

void MainPanelPage::OnPropsCountChange(Pfx::PropsChangeDes des) {
    if (des.PType != PropsType::Hammer && des.PType != PropsType::Dye && des.PType != PropsType::ElimGroup) return;
    // A locked prop keeps its look; its number is written when the unlock animation counts up.
    if (!UnlockOf(des.PType)) return;
    // Going from 2 to 5 counts 3, 4, 5. Spending one, from 3 to 2, is a gain of -1 and writes 2 at
    // once without the add clip.
    AddPropsAnimation(des.PType, des.NewNum - des.OldNum, des.OldNum);
    const bool shop = ShopUnlock();
    const PropWidgets w = WidgetsOf(des.PType);
    SetActive(w.NumberBg, shop || des.NewNum >= 0);
    SetActive(w.AddBg, shop && des.NewNum <= 0);
}

// ---- star chest ----

void MainPanelPage::InitStarChest() {
    if (!_ui) return;
    // Without a chest object the view stays null, and the other methods pass over the chest.
    _starChest = _ui->StarChestTrans ? _ui->StarChestTrans->gameObject()->GetComponent<ChestView>() : nullptr;
    const Data::Star::StarDataManager* star = Data::Star::StarDataManager::Instance;
    Engine::Ref<MainPanelPage> self = this;
    if (_starChest) {
        _starChest->Enter("2", star ? star->CurStar() : 0, star ? star->RewardStar : 0, [self] {
            if (MainPanelPage* page = self.Get()) page->OnClickStarChest();
        });
    }
    // Hidden after Enter, so the view already has its numbers and click handler when it is shown
    // later.
    SetActive(_ui->StarChestGo.Get(), false);
}

void MainPanelPage::StarNumChange(bool isActiveAnim) {
    const Data::Star::StarDataManager* star = Data::Star::StarDataManager::Instance;
    // Needs both the view and the star data; otherwise the chest keeps its last numbers.
    if (_starChest && star) _starChest->Refresh(star->CurStar(), star->RewardStar, false, isActiveAnim);
}

void MainPanelPage::OnStarNumChange() { StarNumChange(true); }

void MainPanelPage::OnClickStarChest() {
    const Data::Star::StarDataManager* star = Data::Star::StarDataManager::Instance;
    // The rewards come from the chest's config, so without it there is nothing to open.
    if (!star || !star->Config || !UIManager::Instance) return;
    // The rewards are copied into a list of their own, skipping null entries, and moved into the
    // page arguments; the config's list is not touched.
    PageArgs::IdCounts rewards;
    for (const auto& item : star->Config->Props)
        if (item) rewards.push_back(*item);
    UIManager::Instance->OpenPage(UIType::ChestReward, UIPolicy::None,
                                  PageArgs(std::move(rewards), star->Config->HideNum, ChestType::Star));
}

}  // namespace UI::MainPanel
