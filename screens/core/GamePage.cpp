#include "screens/core/GamePage.h"

#include "platform/game/AnalyzeMgr.h"

namespace UI {

void GamePage::Prepare(const PageArgs& args) {
    BasePage::Prepare(args);
    // Ending a drag in progress belongs to the game controller; until it is part of the build there is no drag
    // to end.
    if (Platform::Analyze::AnalyzeMgr::Inst)
        Platform::Analyze::AnalyzeMgr::Inst->OpenPage(static_cast<int32_t>(CreateInfo.UIType));
}

void GamePage::Clear() {
    BasePage::Clear();
    if (Platform::Analyze::AnalyzeMgr::Inst)
        Platform::Analyze::AnalyzeMgr::Inst->ClosePage(static_cast<int32_t>(CreateInfo.UIType));
}

}  // namespace UI
