#include "control/handlers/PropsHandler.h"

#include "control/data/PropsDataManager.h"

namespace Handlers {

void PropsHandler::DoCancelProps() {
    if (Data::Props::PropsDataManager* props = Data::Props::PropsDataManager::Instance) props->Reload();
    // The board's selection mark is hidden and its idle hint re-armed here once the board views exist.
}

}  // namespace Handlers
