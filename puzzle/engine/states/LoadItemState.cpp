/*
 * Searches the settled board on entry and picks the next state from the result. The groups go into
 * the shared PlayManager::_combos, which EliminateState reads.
 */
#include "puzzle/engine/states/LoadItemState.h"

#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

using Data::Play::PlayDataManager;

void LoadItemState::Enter() {
    PlayDataManager& model = *PlayDataManager::Instance;
    PlayManager::_combos = model.GetMatchComboNew();
    // The set is a member and still holds the cells of the previous pass.
    _lightningSet.Clear();
    for (const auto& group : PlayManager::_combos) {
        for (const auto& [pos, cell] : *group) {
            if (cell->Element && cell->Element->HasLightning()) _lightningSet.Add(pos, cell);
        }
    }
    // Flagged lightning fires even when its element is in no match group.
    const auto flagged = model.GridData->GetElements(
        [](Data::Play::ElementData* e) { return e->HasLightning() && e->IsLightningFlag; });
    for (Data::Play::ElementData* e : flagged) {
        if (Data::Play::CellData* cell = model.GridData->GetCellAt(e->PosX, e->PosY)) _lightningSet.Add(cell->Pos(), cell);
    }
    // Lightning goes first: this pass eliminates no group, the board settles and is searched again.
    const bool fired = !_lightningSet.Empty();
    if (fired) PlayManager::Instance->EliminateLightning(_lightningSet);
    // After lightning, the groups just found are not used; the pass that follows from Idle
    // overwrites them.
    PlayManager::Instance->SwitchState(fired ? RoundState::Idle : RoundState::Eliminate);
}

void LoadItemState::OnUpdate() {}

}  // namespace Logic::Play
