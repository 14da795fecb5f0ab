#include "puzzle/engine/ReviveCmd.h"

#include "control/controller/LogicManager.h"
#include "control/data/GameDataManager.h"
#include "engine/core/Time.h"
#include "presentation/board/BlockPanelView.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

void ReviveCmd::Init() {
    _gridData = Data::Play::PlayDataManager::Instance->GridData.get();
    _list = _gridData->GetElementsByLine(5);
    for (Data::Play::ElementData* e : _list) _kept.push_back(e->shared_from_this());
    _beginIndex = _gridData->YSpan - 1;
}

void ReviveCmd::OnUpdate() {
    if (_beginIndex < 0) {
        PlayManager& engine = *PlayManager::Instance;
        // Only elements still on the board go; anything else took them in the meantime.
        std::vector<Data::Play::ElementData*> alive;
        for (Data::Play::ElementData* e : _list) {
            if (e->Parent && e->Parent->Element == e) alive.push_back(e);
        }
        engine.EliminateElements(alive);
        engine.SetGameEnd(false);
        if (Board::PlayViewManager::Instance && Board::PlayViewManager::Instance->BlockPanel)
            Board::PlayViewManager::Instance->BlockPanel->HideFillError();
        if (Data::Game::GameDataManager::Instance) Data::Game::GameDataManager::Instance->SetGameFail(false);
        // A game lost right after a deal was cleared with its panel: without this the next turn would never
        // deal again (the panel is only dealt after a placement) and the revived game would have no block.
        engine.SetGenerateOn(true);
        Done();
        if (LogicManager::Instance) LogicManager::Instance->TimerStart();
        _kept.clear();
        return;
    }
    if (_curGrayTime < GrayTime) {
        _curGrayTime += Engine::Time::deltaTime();
        return;
    }
    for (Data::Play::CellData* cell : _gridData->HorCells[static_cast<size_t>(_beginIndex)]) {
        if (Board::ElementView* view = PlayViews::Element(cell->Element)) view->ResetGrayAnim();
    }
    _curGrayTime = 0.0f;
    --_beginIndex;
}

}  // namespace Logic::Play
