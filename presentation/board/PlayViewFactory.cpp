/*
 * Loads the board's prefabs by path and hands back either the bare object or the component the
 * caller works with. Each creation passes through Load, which registers the board's components
 * before the template is read. The element creators share one signature because ItemViewCache
 * passes them to its pools as function pointers.
 */
#include "presentation/board/PlayViewFactory.h"

#include "engine/scene/GameObject.h"
#include "framework/resource/ResManager.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BoardComponents.h"
#include "presentation/board/GridView.h"
#include "presentation/board/HighFillView.h"

namespace Board {

Engine::GameObject* PlayViewFactory::Load(const char* path, Engine::Transform* parent) {
    // The templates name the board's components; make sure the registry knows them.
    BoardComponents::Register();
    return Resource::ResManager::Load<Engine::GameObject>(path, parent);
}

// The result is dropped on purpose of access: the loaded play view publishes itself as
// PlayViewManager::Instance in its Awake.
void PlayViewFactory::CreatePlayViewManager() { Load("Prefab/Play/PlayView", nullptr); }

Engine::GameObject* PlayViewFactory::CreateEmpty(Engine::Transform* parent) {
    return Load("Prefab/Play/EmptyView", parent);
}

GridView* PlayViewFactory::CreateGridView(Engine::Transform* parent) {
    Engine::GameObject* obj = Load("Prefab/Play/EmptyView", parent);
    // The component is added here because the empty template is shared with CreateEmpty; the
    // returned grid view still needs its Init, which PlayViewManager calls with the model and the
    // scale.
    return obj ? obj->AddComponent<GridView>() : nullptr;
}

Engine::GameObject* PlayViewFactory::CreateTileView(Engine::Transform* parent) {
    return Load("Prefab/Play/TileView", parent);
}

HighFillView* PlayViewFactory::CreateHighFill(Engine::Transform* parent) {
    Engine::GameObject* obj = Load("Prefab/Play/HighFillView", parent);
    // Here the component comes from the template itself, so the result is also null when the
    // object loads without one.
    return obj ? obj->GetComponent<HighFillView>() : nullptr;
}

Engine::GameObject* PlayViewFactory::CreateHintView(Engine::Transform* parent) {
    return Load("Prefab/Play/HintView", parent);
}

Engine::GameObject* PlayViewFactory::CreateLightningHintView(Engine::Transform* parent) {
    return Load("Prefab/Play/LightningHintView", parent);
}

Engine::GameObject* PlayViewFactory::CreateColorView(Engine::Transform* parent) {
    return Load("Prefab/Play/Element/ColorView", parent);
}

Engine::GameObject* PlayViewFactory::CreateBlankView(Engine::Transform* parent) {
    return Load("Prefab/Play/Element/BlankView", parent);
}

Engine::GameObject* PlayViewFactory::CreateSnagView(Engine::Transform* parent) {
    return Load("Prefab/Play/Element/SnagView", parent);
}

Engine::GameObject* PlayViewFactory::CreateCrossBombView(Engine::Transform* parent) {
    return Load("Prefab/Play/Element/CrossBombView", parent);
}

Engine::GameObject* PlayViewFactory::CreateCountBlockView(Engine::Transform* parent) {
    return Load("Prefab/Play/Element/CountBlockView", parent);
}

BlockPanelView* PlayViewFactory::CreateBlockPanel(Engine::Transform* parent) {
    Engine::GameObject* obj = Load("Prefab/Play/Block/BlockPanelView", parent);
    BlockPanelView* panel = obj ? obj->GetComponent<BlockPanelView>() : nullptr;
    // Init runs before the panel is handed out, so callers must not call it again for setup; a
    // missing panel skips it.
    if (panel) panel->Init();
    return panel;
}

Engine::GameObject* PlayViewFactory::CreateBlock(Engine::Transform* parent) {
    return Load("Prefab/Play/Block/BlockView", parent);
}

Engine::GameObject* PlayViewFactory::CreateBlockTip(Engine::Transform* parent) {
    return Load("Prefab/Play/Block/BlockTipView", parent);
}

}  // namespace Board
