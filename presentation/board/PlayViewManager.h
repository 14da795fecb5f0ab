#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "framework/util/BaseBehaviour.h"
#include "puzzle/model/PlayEnums.h"

namespace Engine {
class Transform;
}
namespace Data::Play {
class BlockData;
class ElementData;
}  // namespace Data::Play

namespace Board {

class BlockPanelView;
class BlockView;
class ElementView;
class GridView;

// The single entry to the board presentation: the component of the play view. It sets the board's scale for
// the screen, creates and owns the grid view and the block panel, forwards the panel's operations, and turns
// taps on the board into cell clicks.
class PlayViewManager : public Utils::BaseBehaviour {
public:
    // The facade, set at creation and cleared when it is destroyed.
    static inline PlayViewManager* Instance = nullptr;

    // The board view it created.
    Board::GridView* GridView = nullptr;
    // The block panel view it created.
    BlockPanelView* BlockPanel = nullptr;

    // World position of grid cell (x, y).
    Engine::Vector3 GetCellPos(int32_t x, int32_t y) const;
    // A new game: the board and the panel emptied.
    void Reload();
    // After a saved game was loaded: the board and the panel rebuilt from the model.
    void Restore();

    // ---- the block panel ----
    // The view of a block just put into its panel slot.
    void AddBlockView(::Data::Play::BlockData* data);
    // The block views of the Middle, Left and Right slots (null when empty).
    BlockView* GetUseBlock() const;
    BlockView* GetPreBlock() const;
    BlockView* GetNextBlock() const;
    // A refused block flies back to its slot.
    void UseBack(::Data::Play::BlockData* data);
    // A placed block's view leaves its slot.
    void UseDone(::Data::Play::WaitBlockType type);
    // An element view from the panel's pools, under parent, bound to the element.
    ElementView* CreateElementView(::Data::Play::ElementData* data, Engine::Transform* parent);
    // Back into the panel's pools.
    void PushElementView(ElementView* view);
    // The scale given to the board: 1 on short screens, else the width match capped at 1.
    static float BoardScale();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTap(Engine::Vector3 worldPos);
};

}  // namespace Board
