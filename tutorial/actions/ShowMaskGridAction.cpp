#include "tutorial/actions/ShowMaskGridAction.h"

#include <utility>

#include "puzzle/model/CellData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayDataManager.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void ShowMaskGridAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionMaskGridConfig>(_config, "ShowMaskGridAction");
}

void ShowMaskGridAction::OnStart() {
    GuideAction::OnStart();
    const Data::Play::PlayDataManager* model = Data::Play::PlayDataManager::Instance;
    if (model && model->GridData) {
        const Data::Play::GridData& grid = *model->GridData;
        const GuideActionMaskGridConfig& c = *_typed;
        for (int32_t x = 0; x < grid.XSpan; ++x) {
            for (int32_t y = 0; y < grid.YSpan; ++y) {
                const bool inside = x >= c.X && x <= c.X + c.Weight && y >= c.Y && y <= c.Y + c.Height;
                if (inside) continue;
                if (Data::Play::CellData* cell = grid.GetCellAt(x, y)) _hidden.Hide(cell->Element);
            }
        }
    }
    OnFinish();
}

void ShowMaskGridAction::OnRelease() {
    // Exactly the views hidden at the start: elements that came into the outside since (a rising row) were never
    // hidden by this mask and are not touched.
    _hidden.Restore();
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
