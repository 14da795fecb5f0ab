#include "puzzle/engine/EliminateColorCmd.h"

#include <algorithm>

#include "engine/Log.h"
#include "control/controller/LogicManager.h"
#include "control/data/AnalyzeDataManager.h"
#include "control/data/PropsDataManager.h"
#include "engine/core/Time.h"
#include "framework/config/ConfCommon.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "presentation/effects/EffectViewManager.h"
#include "puzzle/engine/PlayManager.h"
#include "control/data/GameDataManager.h"
#include "puzzle/engine/PlayViews.h"
#include "screens/core/UIManager.h"
#include "puzzle/model/PlayDataManager.h"
#include "tutorial/GuideManager.h"

namespace Logic::Play {

using Data::Play::PlayDataManager;

EliminateColorCmd::EliminateColorCmd() = default;

void EliminateColorCmd::Init(const Data::Play::CellSet& cells, int32_t comboTimes, bool bomb) {
    (void)bomb;
    _comboTimes = comboTimes;
    // The star targets are the main panel's counters; one that is not registered gives no flight (the star
    // still counts).
    if (UI::UIManager* ui = UI::UIManager::Instance) {
        auto target = [ui](const char* name) -> std::optional<Engine::Vector3> {
            if (Engine::Transform* t = ui->QueryTransform(name)) return t->position();
            return std::nullopt;
        };
        _leftStarTargetPos = target("MainPanelLeftFlyStar");
        _middleStarTargetPos = target("MainPanelMiddleFlyStar");
        _rightStarTargetPos = target("MainPanelRightFlyStar");
    }
    _cells = cells;
    _delayTime = ElimColorWaitTime;
    _oldStars = Data::Game::GameDataManager::Instance->BombStars();
    if (Guide::GuideManager::Instance && Guide::GuideManager::Instance->IsGuideEliminate) {
        ShowGuide();
    } else {
        TryStart();
    }

    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    if (!common || common->Vibrate.empty()) {
        Engine::Log::Warning("[EliminateColorCmd] no vibration rows configured; eliminating without vibration");
        return;
    }
    const int32_t last = static_cast<int32_t>(common->Vibrate.size()) - 1;
    const int32_t i = std::clamp(comboTimes - 1, 0, last);
    _vibrate = common->Vibrate[static_cast<size_t>(i)];
    if (!_vibrate)
        Engine::Log::Warning("[EliminateColorCmd] vibration row " + std::to_string(i) +
                             " is empty; eliminating without vibration");
}

void EliminateColorCmd::TryStart() {
    PlayDataManager& model = *PlayDataManager::Instance;
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    _sum = 0;
    for (const auto& [pos, cell] : _cells) {
        if (!cell->Element) continue;
        Data::Play::ElementPtr elem = cell->Element->Eliminate();
        if (!elem) continue;
        if (Board::ElementView* view = PlayViews::Element(elem.get())) view->IdleAnim();
        _comboElems.push_back(elem);
        if (elem->HasCoin()) {
            if (Data::Props::PropsDataManager::Instance)
                Data::Props::PropsDataManager::Instance->AddProps(Config::PropsType::Coin, common ? common->BlockCoin : 0,
                                                                  Pfx::PropsChangeReason::BlockEliminate);
        } else if (elem->HasStar()) {
            Data::Game::GameDataManager::Instance->AddBombStars(1);
            if (analyze) analyze->UpdateForAddBombStar(1);
        }
    }
    if (analyze) analyze->AddElimRound(static_cast<int32_t>(_cells.Count()));
    // A copy: the search hands out its own reused set.
    const Data::Play::CellSet blanks = model.GetBlankCombo(_cells);
    if (blanks.Empty()) return;
    // Their blocks wait to be split with the next group, while the elements still belong to them.
    PlayManager::Instance->AddSplitBlock(blanks);
    for (const auto& [pos, cell] : blanks) {
        if (!cell->Element) continue;
        Data::Play::ElementPtr elem = cell->Element->Eliminate();
        if (!elem) continue;
        if (Board::ElementView* view = PlayViews::Element(elem.get())) view->IdleAnim();
        _elements.push_back(elem);
    }
    if (analyze) analyze->AddElimRound(static_cast<int32_t>(blanks.Count()));
}

void EliminateColorCmd::ShowGuide() {
    _isGuideWait = true;
    ShowGuideNumber(0);
}

void EliminateColorCmd::ShowGuideNumber(size_t index) {
    if (index < _cells.Count()) {
        auto it = _cells.begin();
        std::advance(it, static_cast<std::ptrdiff_t>(index));
        if (Board::ElementView* view = PlayViews::Element(it->second->Element))
            view->SetNumSprite(static_cast<int32_t>(index) + 1, true);
        // The delays belong to the command: a reload cancels them, so the counting never reaches the next
        // game's board through the reused cells.
        Track(Engine::Delay(GuideNumberMs, Guard(this, [index](EliminateColorCmd* self) { self->ShowGuideNumber(index + 1); })));
        return;
    }
    Track(Engine::Delay(GuideEndMs, Guard(this, [](EliminateColorCmd* self) {
        self->TryStart();
        self->_isGuideWait = false;
    })));
}

void EliminateColorCmd::OnUpdate() {
    _delayTime -= Engine::Time::deltaTime();
    if (_delayTime > 0.0f || _isGuideWait) return;
    if (!_comboElems.empty()) {
        Data::Play::ElementPtr elem = _comboElems.front();
        _comboElems.pop_front();
        PlayEliminateAnim(elem);
        _delayTime = ElimComboInterval;
    } else if (!_elements.empty()) {
        Data::Play::ElementPtr elem = _elements.front();
        _elements.pop_front();
        PlayEliminateAnim(elem);
        _delayTime = ElimBlankInterval;
    } else {
        Done();
    }
}

void EliminateColorCmd::PlayEliminateAnim(const Data::Play::ElementPtr& elem) {
    Board::ElementView* view = PlayViews::Element(elem.get());
    ++_sum;
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::ElemMatch);
    if (elem->HasLoadItem()) {
        if (view) view->HideLoadItem();
        if (elem->HasCoin()) {
            // Releases the coin change queued when the element was taken, from the element's cell.
            Board::GridView* grid = PlayViews::Grid();
            const Engine::Vector3 from = grid ? grid->GetWorldPosFromPoint(elem->PosX, elem->PosY) : Engine::Vector3{};
            if (Pfx::EffectViewManager::Instance)
                Pfx::EffectViewManager::Instance->DealBlockPropsChange(Pfx::PropsChangeReason::BlockEliminate, from);
        }
        // A star's flight to the main panel's counter (left for up to 10 stars, then middle, then right) is the
        // effect runtime's; the star itself was counted when the element was taken.
    }
    if (_vibrate && Sound::VibrateManager::Instance)
        Sound::VibrateManager::Instance->PlayVibrate(_vibrate->Id, _vibrate->Count);
    PlayViews::RemoveElement(elem.get());
    if (!_credited && LogicManager::Instance)
        LogicManager::Instance->AddElimScore(_comboTimes, elem->IsLightningFlag, 1, elem->Color);
}

void EliminateColorCmd::CreditForSave() {
    if (_credited || IsStopped() || !LogicManager::Instance) return;
    // Marked first: a level gained by these points saves again, and that save must not count them twice.
    _credited = true;
    std::vector<Data::Play::ElementPtr> waiting(_comboElems.begin(), _comboElems.end());
    waiting.insert(waiting.end(), _elements.begin(), _elements.end());
    for (const Data::Play::ElementPtr& elem : waiting)
        LogicManager::Instance->AddElimScore(_comboTimes, elem->IsLightningFlag, 1, elem->Color);
}

}  // namespace Logic::Play
