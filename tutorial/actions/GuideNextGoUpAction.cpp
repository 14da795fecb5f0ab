/*
 * Checks that the configured group has a row, passes its ID to the puzzle model and finishes
 * within OnStart. Release does not take the queued group back.
 */
#include "tutorial/actions/GuideNextGoUpAction.h"

#include <utility>

#include "framework/config/ConfGuideBlockGroup.h"
#include "framework/log/D.h"
#include "puzzle/model/PlayDataManager.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void GuideNextGoUpAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionNextGoUpConfig>(_config, "GuideNextGoUpAction");
}

void GuideNextGoUpAction::OnStart() {
    GuideAction::OnStart();
    const int32_t id = _typed->NextGuideGoUpId;
    const Config::ConfGuideBlockGroup* row = Config::ConfGuideBlockGroup::Get(id);
    if (!row) {
        D::Error("Error GuideBlockId : {0}", id);
    } else if (Data::Play::PlayDataManager::Instance) {
        Data::Play::PlayDataManager::Instance->AddNextGoUpGroups(row->ID);
    }
    // Shared by all three outcomes, a missing row, a missing model and a queued group, so the
    // action finishes in each case.
    OnFinish();
}

void GuideNextGoUpAction::OnRelease() { GuideAction::OnRelease(); }

}  // namespace Logic::Guide::Actions
