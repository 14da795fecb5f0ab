#include "puzzle/engine/states/LoadItemState.h"

#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

using Data::Play::PlayDataManager;

void LoadItemState::Enter() {
    PlayDataManager& model = *PlayDataManager::Instance;
    PlayManager::_combos = model.GetMatchComboNew();
    _lightningSet.Clear();
    for (const auto& group : PlayManager::_combos) {
        for (const auto& [pos, cell] : *group) {
            if (cell->Element && cell->Element->HasLightning()) _lightningSet.Add(pos, cell);
        }
    }
    const auto flagged = model.GridData->GetElements(
        [](Data::Play::ElementData* e) { return e->HasLightning() && e->IsLightningFlag; });
    for (Data::Play::ElementData* e : flagged) {
        if (Data::Play::CellData* cell = model.GridData->GetCellAt(e->PosX, e->PosY)) _lightningSet.Add(cell->Pos(), cell);
    }
    // Firing the lightning comes with the lightning command; until then the pass goes on to eliminate the
    // groups (lightning elements in a group go with it like any other element), so every turn still ends.
    PlayManager::Instance->SwitchState(RoundState::Eliminate);
}

void LoadItemState::OnUpdate() {}

}  // namespace Logic::Play
