#include "presentation/board/BoardComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "presentation/board/BlankView.h"
#include "presentation/board/ColorView.h"
#include "presentation/board/CountBlockView.h"
#include "presentation/board/CrossBombView.h"
#include "presentation/board/HighFillView.h"
#include "presentation/board/PlayViewManager.h"
#include "presentation/board/SnagView.h"
#include "presentation/board/TileView.h"

namespace Board {

void BoardComponents::Register() {
    static bool done = false;
    if (done) return;
    done = true;
    Engine::ComponentRegistry::Register<ColorView>("ColorView");
    Engine::ComponentRegistry::Register<BlankView>("BlankView");
    Engine::ComponentRegistry::Register<SnagView>("SnagView");
    Engine::ComponentRegistry::Register<CrossBombView>("CrossBombView");
    Engine::ComponentRegistry::Register<CountBlockView>("CountBlockView");
    Engine::ComponentRegistry::Register<TileView>("TileView");
    Engine::ComponentRegistry::Register<HighFillView>("HighFillView");
    Engine::ComponentRegistry::Register<PlayViewManager>("PlayViewManager");
}

}  // namespace Board
