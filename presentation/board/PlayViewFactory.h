#pragma once

namespace Engine {
class GameObject;
class Transform;
}  // namespace Engine

namespace Board {

class BlockPanelView;
class GridView;
class HighFillView;

// Builds the board's views from their templates through the resource manager; each result is null when the
// template cannot be loaded (the resource manager logs why).
class PlayViewFactory {
public:
    // The play view ("Prefab/Play/PlayView"), no parent; its facade sets itself up.
    static void CreatePlayViewManager();
    static Engine::GameObject* CreateEmpty(Engine::Transform* parent);
    // An empty object carrying a new grid view.
    static GridView* CreateGridView(Engine::Transform* parent);
    static Engine::GameObject* CreateTileView(Engine::Transform* parent);
    static HighFillView* CreateHighFill(Engine::Transform* parent);
    static Engine::GameObject* CreateHintView(Engine::Transform* parent);
    static Engine::GameObject* CreateLightningHintView(Engine::Transform* parent);
    static Engine::GameObject* CreateColorView(Engine::Transform* parent);
    static Engine::GameObject* CreateBlankView(Engine::Transform* parent);
    static Engine::GameObject* CreateSnagView(Engine::Transform* parent);
    static Engine::GameObject* CreateCrossBombView(Engine::Transform* parent);
    static Engine::GameObject* CreateCountBlockView(Engine::Transform* parent);
    // The block panel ("Prefab/Play/Block/BlockPanelView"), initialised.
    static BlockPanelView* CreateBlockPanel(Engine::Transform* parent);
    static Engine::GameObject* CreateBlock(Engine::Transform* parent);
    static Engine::GameObject* CreateBlockTip(Engine::Transform* parent);

private:
    static Engine::GameObject* Load(const char* path, Engine::Transform* parent);
};

}  // namespace Board
