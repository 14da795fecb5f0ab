#include "control/handlers/PropsHandler.h"

#include "control/data/PropsDataManager.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"

namespace Handlers {

void PropsHandler::DoCancelProps() {
    if (Data::Props::PropsDataManager* props = Data::Props::PropsDataManager::Instance) props->Reload();
    Board::PlayViewManager* views = Board::PlayViewManager::Instance;
    if (!views) return;
    // The selection mark goes with props mode, and the idle hint that entering it hid counts again.
    if (views->GridView) views->GridView->HideSelectEffect();
    views->CheckHint(false, true, 0.0f);
}

}  // namespace Handlers
