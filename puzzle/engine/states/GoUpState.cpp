/*
 * Decides on entry whether the board rises, so OnUpdate has nothing to do. A rise queues its
 * commands and returns to Idle, which settles and searches the board again before this state is
 * reached once more. _isGoUp is 0 by then, so unless the board is too low the second entry resets
 * the carried values and moves on to Info.
 */
#include "puzzle/engine/states/GoUpState.h"

#include <memory>

#include "control/data/AnalyzeDataManager.h"
#include "puzzle/engine/GoUpCmd.h"
#include "puzzle/engine/MoveCmd.h"
#include "puzzle/engine/PlayManager.h"
#include "control/data/GameDataManager.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

using Data::Play::PlayDataManager;

void GoUpState::Enter() {
    PlayManager& engine = *PlayManager::Instance;
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    const bool normal = analyze && analyze->IsNormalRound();
    // Blocks combo counting once, until Reset sets _comboPfx again; RoundEndState allows it again
    // at the end of the turn.
    if (normal && _comboPfx) {
        _comboPfx = false;
        engine.SetCanAddCombo(false);
    }
    const int32_t high = PlayDataManager::Instance->GridData->FindElementMaxLine();
    const int32_t low = Data::Play::PlayDataDefine::GoUpAfterEmptyGrid;
    if (_first) {
        _first = false;
        if (analyze) analyze->SetHeightBeforeGoUp(high);
    }
    // A low board rises by more rows: with low 5 and high 1, 2 < 4 holds and 5 - 1 - 1 gives 3
    // rows, which brings the top element to row 4.
    if (low >= 1 && high + 1 < low - 1) _isGoUp = low - 1 - high;
    if (!normal || _isGoUp < 1) {
        _isGoUp = 1;
        _first = true;
        engine.SwitchState(RoundState::Info);
        return;
    }
    const bool risen = LiftRows(_isGoUp);
    if (risen) {
        auto cmd = std::make_shared<GoUpCmd>();
        cmd->Init(_isGoUp);
        engine.AddCmd(cmd);
        _isGoUp = 0;
        engine.SwitchState(RoundState::Idle);
    } else {
        engine.SwitchState(RoundState::Info);
    }
}

bool GoUpState::LiftRows(int32_t num) {
    Data::Play::GridData& grid = *PlayDataManager::Instance->GridData;
    // The highest occupied row is tested first, so an element that would leave the board is found
    // before any move is queued: with 10 rows and num 2, row 8 would need row 10.
    for (int32_t y = grid.YSpan - 1; y >= 0; --y) {
        for (Data::Play::CellData* cell : grid.HorCells[static_cast<size_t>(y)]) {
            Data::Play::ElementData* element = cell->Element;
            if (!element) continue;
            Data::Play::CellData* target = grid.GetCellAt(cell->PosX(), y + num);
            if (!target) {
                Data::Game::GameDataManager::Instance->SetGameFail(true);
                return false;
            }
            if (target->Element) continue;
            element->SetMatch(false);
            auto move = std::make_shared<MoveCmd>();
            move->Init(element, target, Data::Play::Direction::Up());
            PlayManager::Instance->AddCmd(move);
        }
    }
    return true;
}

void GoUpState::OnUpdate() {}

}  // namespace Logic::Play
