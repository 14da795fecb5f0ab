#include "screens/core/GamePage.h"

#include "control/controller/LogicManager.h"
#include "platform/game/AnalyzeMgr.h"

namespace UI {

void GamePage::Prepare(const PageArgs& args) {
    BasePage::Prepare(args);
    // A page over the board ends a block drag in progress and sends the block home; pages built without the
    // controller (tests) have no drag to end.
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->DoUseBlockOnDragEnd(nullptr, true);
    if (Platform::Analyze::AnalyzeMgr::Inst)
        Platform::Analyze::AnalyzeMgr::Inst->OpenPage(static_cast<int32_t>(CreateInfo.UIType));
}

void GamePage::Clear() {
    BasePage::Clear();
    if (Platform::Analyze::AnalyzeMgr::Inst)
        Platform::Analyze::AnalyzeMgr::Inst->ClosePage(static_cast<int32_t>(CreateInfo.UIType));
}

}  // namespace UI
