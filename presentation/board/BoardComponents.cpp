/*
 * Pairs string keys with the board's view types and the input listener in the engine's component
 * registry. A function-local flag makes each call after the first return at once, so callers need
 * not track whether registration has happened.
 */
#include "presentation/board/BoardComponents.h"

#include "engine/template/ComponentRegistry.h"
#include "framework/util/InputListener.h"
#include "presentation/board/BlankView.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockTipView.h"
#include "presentation/board/BlockView.h"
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
    // Each key is a literal written apart from its type, so renaming a class does not change its
    // key; the two match today by spelling alone.
    Engine::ComponentRegistry::Register<ColorView>("ColorView");
    Engine::ComponentRegistry::Register<BlankView>("BlankView");
    Engine::ComponentRegistry::Register<SnagView>("SnagView");
    Engine::ComponentRegistry::Register<CrossBombView>("CrossBombView");
    Engine::ComponentRegistry::Register<CountBlockView>("CountBlockView");
    Engine::ComponentRegistry::Register<TileView>("TileView");
    Engine::ComponentRegistry::Register<HighFillView>("HighFillView");
    Engine::ComponentRegistry::Register<PlayViewManager>("PlayViewManager");
    Engine::ComponentRegistry::Register<BlockView>("BlockView");
    Engine::ComponentRegistry::Register<BlockTipView>("BlockTipView");
    Engine::ComponentRegistry::Register<BlockPanelView>("BlockPanelView");
    // The one type here from outside Board; its key leaves out the Utils namespace, as the others
    // leave out theirs.
    Engine::ComponentRegistry::Register<Utils::InputListener>("InputListener");
}

}  // namespace Board
