#pragma once
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"

namespace Logic::Play {

// The board views the commands reach, or none: without a play view (or for an element without a view) every
// view call is skipped and every wait on a view counts as done at once.
class PlayViews {
public:
    static Board::GridView* Grid() {
        return Board::PlayViewManager::Instance ? Board::PlayViewManager::Instance->GridView : nullptr;
    }
    static Board::BlockPanelView* BlockPanel() {
        return Board::PlayViewManager::Instance ? Board::PlayViewManager::Instance->BlockPanel : nullptr;
    }
    // The view of a block just added to the panel.
    static void AddBlockView(Data::Play::BlockData* block) {
        if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->AddBlockView(block);
    }
    static Board::ElementView* Element(Data::Play::ElementData* element) {
        Board::GridView* grid = Grid();
        return grid && element ? grid->GetElement(element) : nullptr;
    }
    // Creates the element's view; the new view, or none without a board.
    static Board::ElementView* AddElement(Data::Play::ElementData* element) {
        Board::GridView* grid = Grid();
        if (!grid || !element) return nullptr;
        grid->AddElement(element);
        return grid->GetElement(element);
    }
    static void RemoveElement(Data::Play::ElementData* element) {
        if (Board::GridView* grid = Grid()) grid->RemoveElement(element);
    }
    static void SetHighFill(bool effect, bool anim) {
        if (Board::GridView* grid = Grid()) {
            grid->SetHighFillEffect(effect);
            grid->SetHighFillAnim(anim);
        }
    }
};

}  // namespace Logic::Play
