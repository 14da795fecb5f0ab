#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/util/BaseBehaviour.h"
#include "presentation/board/HolderId.h"
#include "presentation/board/ItemViewCache.h"
#include "puzzle/model/CellPos.h"
#include "puzzle/model/Direction.h"
#include "puzzle/model/OrderedMap.h"

namespace Engine {
class Animation;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace Engine
namespace Data::Play {
class CellData;
class ElementData;
class GridData;
}  // namespace Data::Play

namespace Board {

class BlockView;
class ElementView;
class HighFillView;
class TileView;

// The board on screen: the tile background, one element view per element of the grid model, the landing
// preview, play-hint, lightning-area and select overlays, the high-fill warning, and the conversion between
// cells and world positions. Its local space has one unit per cell: cell (x, y) is the local point (x, y).
// Overlays are made once per cell at Init and only moved afterwards (parked at local y HidePosition).
class GridView : public Utils::BaseBehaviour {
public:
    static constexpr float HidePosition = 10000.0f;
    static constexpr Engine::Color HintEnableColor{1.0f, 1.0f, 1.0f, 0.3f};
    static constexpr const char* CenterName = "GamePlayGridCenter";
    static constexpr const char* LightningHintClip = "ColorBombHint";

    // World position of the named screen position "GamePlayGridCenter", read at Init.
    Engine::Vector2 CenterPos;

    // Binds the grid, places the board so that the middle of its cells lies on the centre, and builds the
    // tile, overlays, high-fill warning and element pools.
    void Init(::Data::Play::GridData* gridData, float scale);
    Engine::Transform* GetHolder(HolderId holderId);
    // A new game: every element view recycled, warning off, tile animation paused.
    void Reload();
    // After a saved game was loaded: a view for every element, warning and tile animation as the board says.
    void Restore();

    void AddElement(::Data::Play::ElementData* element);
    ElementView* GetElement(::Data::Play::ElementData* element) const;
    void RemoveElement(::Data::Play::ElementData* element);
    void RecycleElement(::Data::Play::ElementType type, ElementView* view);
    size_t ElementViewCount() const { return _elementViews.Count(); }

    // The cell under a world point, or (-1, -1) off the board.
    ::Data::Play::CellPos GetTargetPoint(Engine::Vector3 worldPos) const;
    // The cell under the block view's first element view ((-1, -1) when it has none).
    void GetTargetFillPoint(const BlockView* blockView, int32_t& x, int32_t& y) const;
    Engine::Vector3 GetWorldPosFromPoint(int32_t x, int32_t y) const;

    void SetHighFillEffect(bool isActive);
    void SetHighFillAnim(bool isActive);
    Engine::GameObject* GetSpike() const;

    // Landing preview of one element, or of a whole block, `offset` steps from its cell along direction.
    void ShowHint(int32_t startX, int32_t startY, int32_t offset, ElementView* elementView,
                  const ::Data::Play::Direction& direction);
    void ShowHint(int32_t startX, int32_t startY, int32_t offset, const BlockView* blockView,
                  const ::Data::Play::Direction& direction);
    void HideHint();

    void ShowPlayHint(int32_t startX, int32_t startY, ElementView* elementView);
    void ShowPlayHint(int32_t startX, int32_t startY, const BlockView* blockView);
    void HidePlayHint();

    // The outline of a lightning's reach around (startX, startY), the cell itself included.
    void ShowLightningHint(int32_t startX, int32_t startY);
    void ShowLightningHint(::Data::Play::CellData* cell, int32_t id);
    void HideLightningHint();

    void ShowSelectEffect(const std::vector<::Data::Play::ElementData*>& elements);
    void HideSelectEffect();

    static int32_t GetViewId(bool up, bool right, bool down, bool left);
    // The outline ids of the cells (shared list, valid until the next call).
    const std::vector<int32_t>& GetViewId(const std::vector<::Data::Play::CellData*>& cells);
    bool GetGridCell(int32_t x, int32_t y) const;

    // For tests and the effects that read them.
    TileView* Tile() const { return _tileView; }
    HighFillView* HighFill() const { return _highFill; }
    Engine::SpriteRenderer* HighFillRender() const { return _highFillRender; }
    Engine::SpriteRenderer* HintSprite(int32_t x, int32_t y) const;
    Engine::SpriteRenderer* PlayHintSprite(int32_t x, int32_t y) const;
    Engine::SpriteRenderer* LightningHintSprite(int32_t x, int32_t y) const;
    const std::vector<Engine::SpriteRenderer*>& ShowingHint() const { return _showingHint; }
    const std::vector<Engine::SpriteRenderer*>& ShowingPlayHint() const { return _showingPlayHint; }
    const std::vector<Engine::SpriteRenderer*>& ShowingLightningHint() const { return _showingLightningHint; }
    const std::vector<ElementView*>& ShowingSelect() const { return _showingSelect; }
    ItemViewCache& ViewCache() { return _itemViewCache; }

private:
    using SpriteGrid = std::vector<std::vector<Engine::SpriteRenderer*>>;

    void InitTile();
    void InitHint();
    void InitHighFill();
    void InitElement();
    void InitPlayHint();
    void InitLightningHint();
    // One overlay per cell in the holder, parked, its first sprite on "UI" at order.
    void BuildOverlay(HolderId holder, bool lightning, int32_t order, SpriteGrid& sprites);
    static Engine::SpriteRenderer* At(const SpriteGrid& grid, int32_t x, int32_t y);
    Engine::Transform* OverlayObject(Engine::SpriteRenderer* sprite) const;
    void Park(Engine::SpriteRenderer* sprite);
    void MoveTo(Engine::SpriteRenderer* sprite, int32_t x, int32_t y);

    ::Data::Play::GridData* _gridData = nullptr;
    ItemViewCache _itemViewCache;
    std::map<int32_t, Engine::Transform*> _holders;
    TileView* _tileView = nullptr;
    HighFillView* _highFill = nullptr;
    Engine::SpriteRenderer* _highFillRender = nullptr;
    Engine::Animation* _highFillAnim = nullptr;
    SpriteGrid _gridHint;
    std::vector<Engine::SpriteRenderer*> _showingHint;
    ::Data::Play::OrderedMap<::Data::Play::ElementData*, ElementView*> _elementViews;
    std::vector<ElementView*> _showingSelect;
    SpriteGrid _gridPlayHint;
    std::vector<Engine::SpriteRenderer*> _showingPlayHint;
    SpriteGrid _gridLightningHint;
    std::vector<std::vector<Engine::Animation*>> _gridLightningHintAnim;
    std::vector<Engine::SpriteRenderer*> _showingLightningHint;
    std::vector<Engine::Animation*> _showingLightningHintAnim;
    std::vector<::Data::Play::CellData*> _container;
    std::vector<int32_t> _resIdList;
    std::vector<std::vector<bool>> _boolGrid;
    // The overlay object of each overlay sprite (the sprite may sit on a child of it).
    std::map<const Engine::SpriteRenderer*, Engine::Transform*> _overlayObjects;
};

}  // namespace Board
