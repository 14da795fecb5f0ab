/*
 * Hides the elements in a board rectangle through HiddenViews and finishes within OnStart; they
 * are restored at release. Without a board it just finishes.
 */
#include "tutorial/actions/MaskGridAction.h"

#include <algorithm>
#include <utility>

#include "puzzle/model/CellData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayDataManager.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void MaskGridAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionMaskGridConfig>(_config, "MaskGridAction");
}

void MaskGridAction::OnStart() {
    GuideAction::OnStart();
    const Data::Play::PlayDataManager* model = Data::Play::PlayDataManager::Instance;
    if (model && model->GridData) {
        const Data::Play::GridData& grid = *model->GridData;
        const GuideActionMaskGridConfig& c = *_typed;
        // Both loops are clipped to the board. X 2 with Weight 3 covers columns 2 to 5; X -1 with
        // Weight 3 covers 0 to 2.
        for (int32_t x = std::max(c.X, 0); x <= c.X + c.Weight && x < grid.XSpan; ++x) {
            for (int32_t y = std::max(c.Y, 0); y <= c.Y + c.Height - 1 && y < grid.YSpan; ++y) {
                // Hide ignores a null element, and one reached again through another cell is
                // already inactive, so it is recorded once.
                if (Data::Play::CellData* cell = grid.GetCellAt(x, y)) _hidden.Hide(cell->Element);
            }
        }
    }
    OnFinish();
}

void MaskGridAction::OnRelease() {
    _hidden.Restore();
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
