#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/input/PointerEventData.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/template/FieldBinder.h"
#include "engine/tween/Tween.h"
#include "framework/pool/ViewCache.h"
#include "framework/util/BaseBehaviour.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ItemViewCache.h"
#include "puzzle/model/PlayEnums.h"

namespace Engine {
class Transform;
}
namespace Data::Play {
class BlockData;
class ElementData;
}  // namespace Data::Play
namespace Utils {
class InputListener;
}

namespace Board {

class ElementView;

// The four waiting-block slots under the board (left = preview, middle = in use, right = next, holder) and the
// touches on them: a tap asks for a turn, a long press or a drag lifts the block over the finger, the release
// drops it into the holder or asks for a placement. It also grows blocks into their slots, sends them home,
// shows the fill-error tips of blocks that fit nowhere, and lends block views to the hints.
//
// The game controller (LogicManager) answers the touches (drag start, follow, drop, tap); without it no drag
// starts and a tap only records its time. Every slot operation on an empty slot logs and does nothing.
class BlockPanelView : public Utils::BaseBehaviour {
public:
    static constexpr float LeftViewOffset = 0.2f;    // local depth of a block in the left, right and holder slots
    static constexpr float MiddleViewOffset = 0.1f;  // local depth of the middle slot's block
    static constexpr float DragRange = 0.15f;        // world units a drag must cover before it lifts the block
    static constexpr float ClickInterval = 0.15f;    // seconds between accepted taps (and a tap and a lift)
    static constexpr int32_t DragThresholdPixels = 9;
    static constexpr int32_t LiftedOrder = 300;
    static constexpr float HolderDropRange = 1.5f;  // squared holder-local distance of a drop into the holder
    static constexpr float ScaleTime = 0.08f;

    static void Describe(Engine::FieldBinder<BlockPanelView>& b);

    BlockView* LeftBlock() const { return _leftBlock.Get(); }
    BlockView* MiddleBlock() const { return _middleBlock.Get(); }
    BlockView* RightBlock() const { return _rightBlock.Get(); }
    BlockView* HolderBlock() const { return _holderBlock.Get(); }
    // The block view of a slot (null for None or an empty slot).
    BlockView* GetSlotView(::Data::Play::WaitBlockType type) const;
    // The slot's panel (the parent of its block view).
    Engine::Transform* GetSlotPanel(::Data::Play::WaitBlockType type) const;

    // Once, from the factory: slots to their named screen positions, the touch handlers, the pools, and the
    // drag threshold of 9 pixels.
    void Init();

    // ---- slot contents ----
    // A view for the block in the slot its WaitType names, growing in from scale 0.
    void AddBlockView(::Data::Play::BlockData* block);
    // The slot's dragged block flies home after a refused drop.
    void UseBack(::Data::Play::BlockData* block);
    // After a placement: every tip hidden, the slot's view recycled and the slot emptied.
    void UseDone(::Data::Play::WaitBlockType type);
    // The block of the left, middle or right slot moves into the holder (the model has moved it).
    void Holder(::Data::Play::WaitBlockType type);
    // New game: tips hidden, every slot's view recycled.
    void Reload();
    // After a saved game was loaded: a view and a fill check for every block of the panel model.
    void Restore();
    // Every slot's view shrinks to 0 and is recycled; returns the time that takes (0.08 s).
    float ClearPanel();

    // ---- scaling and fill errors ----
    void ResetScale(BlockView* view, Engine::Vector3 scale);
    void ScaleDown(BlockView* view);
    void FillScale(BlockView* view);
    void CheckFillError(::Data::Play::WaitBlockType type);
    void ShowFillError(::Data::Play::WaitBlockType type);
    void HideFillError(::Data::Play::WaitBlockType type);
    void HideFillError();
    void ShowFillErrorAll();

    // ---- hint views ----
    BlockView* CreatePlayHintView(::Data::Play::BlockData* block);
    void HidePlayHintView(BlockView* view);

    // ---- element views of block views ----
    ElementView* CreateElementView(::Data::Play::ElementData* element, Engine::Transform* parent);
    void PushElementView(ElementView* view);

    // ---- touch handlers, five per slot ----
    void MiddleBlockOnClick(const Engine::PointerEventData& e) { OnBlockClick(e, MiddleBlock()); }
    void MiddleBlockOnLongPress(const Engine::PointerEventData& e) { StartBlock(e, MiddleBlock()); }
    void MiddleBlockOnUp(const Engine::PointerEventData& e) { EndBlock(&e); }
    void MiddleBlockOnDragStart(const Engine::PointerEventData& e) { OnBlockDragBegin(e); }
    void MiddleBlockOnDrag(const Engine::PointerEventData& e) { OnBlockDrag(e, MiddleBlock()); }
    void LeftBlockOnClick(const Engine::PointerEventData& e) { OnBlockClick(e, LeftBlock()); }
    void LeftBlockOnLongPress(const Engine::PointerEventData& e) { StartBlock(e, LeftBlock()); }
    void LeftBlockOnUp(const Engine::PointerEventData& e) { EndBlock(&e); }
    void LeftBlockOnDragStart(const Engine::PointerEventData& e) { OnBlockDragBegin(e); }
    void LeftBlockOnDrag(const Engine::PointerEventData& e) { OnBlockDrag(e, LeftBlock()); }
    void RightBlockOnClick(const Engine::PointerEventData& e) { OnBlockClick(e, RightBlock()); }
    void RightBlockOnLongPress(const Engine::PointerEventData& e) { StartBlock(e, RightBlock()); }
    void RightBlockOnUp(const Engine::PointerEventData& e) { EndBlock(&e); }
    void RightBlockOnDragStart(const Engine::PointerEventData& e) { OnBlockDragBegin(e); }
    void RightBlockOnDrag(const Engine::PointerEventData& e) { OnBlockDrag(e, RightBlock()); }
    void HolderBlockOnClick(const Engine::PointerEventData& e) { OnBlockClick(e, HolderBlock()); }
    void HolderBlockOnLongPress(const Engine::PointerEventData& e) { StartBlock(e, HolderBlock()); }
    void HolderBlockOnUp(const Engine::PointerEventData& e) { EndBlock(&e); }
    void HolderBlockOnDragStart(const Engine::PointerEventData& e) { OnBlockDragBegin(e); }
    void HolderBlockOnDrag(const Engine::PointerEventData& e) { OnBlockDrag(e, HolderBlock()); }
    // A new press on any slot: a lifted flag left by a release that never arrived is dropped.
    void OnBlockDown(const Engine::PointerEventData& e);

    // A drag start: refused within ClickInterval of the last tap, while a block is lifted, or when the game
    // controller refuses. True when the block was lifted.
    bool StartBlock(const Engine::PointerEventData& e, BlockView* view);
    // What an accepted drag start does: the view at the pointer at full size, drawn at 300 and up, its
    // content lifted over the finger.
    void LiftBlock(const Engine::PointerEventData& e, BlockView* view);
    // The release (or a pause, with no event) of a lifted block: holder drop or placement attempt.
    void EndBlock(const Engine::PointerEventData* e);
    // Whether releasing the lifted view now drops it into the holder.
    bool IsHolderDrop(const BlockView* view) const;

    // ---- record playback ----
    Engine::Tween ReplayMoveUse(BlockView* view, Engine::Vector3 target, float time, std::function<void()> callback);
    void DragBlock(::Data::Play::WaitBlockType type);

    // State, for the controller and tests.
    bool IsDragging() const { return _isDragging; }
    BlockView* DragView() const { return _dragView.Get(); }
    float ClickTime() const { return _clickTime; }
    // Drag starts that passed the panel's own checks (tap interval, no block lifted) and were put to the game
    // controller.
    int32_t DragStartRequests() const { return _dragStartRequests; }
    Engine::Vector3 SlotPosition(::Data::Play::WaitBlockType type) const;
    Engine::Vector3 RestingPosition(::Data::Play::WaitBlockType type) const;
    size_t PooledBlockCount() const { return _blockCache ? _blockCache->Count() : 0; }
    ItemViewCache& ViewCache() { return _itemViewCache; }

protected:
    void OnApplicationPause(bool paused) override;

private:
    void OnBlockClick(const Engine::PointerEventData& e, BlockView* view);
    void OnBlockDragBegin(const Engine::PointerEventData& e);
    void OnBlockDrag(const Engine::PointerEventData& e, BlockView* view);
    void BindSlot(Engine::Transform* panel, ::Data::Play::WaitBlockType type);
    Engine::Ref<BlockView>* Slot(::Data::Play::WaitBlockType type);
    Engine::Vector3* OldPos(::Data::Play::WaitBlockType type);
    // Reloads the view and hands it back to the pool.
    void Recycle(BlockView* view);
    static Engine::Vector3 PointerWorld(const Engine::PointerEventData& e);
    static const char* SlotName(::Data::Play::WaitBlockType type);

    Engine::Transform* _middleBlocksPanel = nullptr;
    Engine::Transform* _leftBlockPanel = nullptr;
    Engine::Transform* _rightBlockPanel = nullptr;
    Engine::Transform* _holderBlockPanel = nullptr;
    Engine::Transform* _ViewCache = nullptr;

    Engine::Ref<BlockView> _leftBlock;
    Engine::Ref<BlockView> _middleBlock;
    Engine::Ref<BlockView> _rightBlock;
    Engine::Ref<BlockView> _holderBlock;
    Engine::Vector3 _leftBlockPos;
    Engine::Vector3 _middleBlockPos;
    Engine::Vector3 _rightBlockPos;
    Engine::Vector3 _holderBlockPos;

    std::unique_ptr<Pool::ViewCache<BlockView>> _blockCache;
    ItemViewCache _itemViewCache;

    Engine::Ref<BlockView> _dragView;
    bool _isDragging = false;
    // Time of the last accepted tap; far in the past at first, so the first tap of a run always counts.
    float _clickTime = -1000.0f;
    Engine::Vector3 _startPos;
    int32_t _dragStartRequests = 0;
    Engine::Vector3 _oldMiddlePos;
    Engine::Vector3 _oldLeftPos;
    Engine::Vector3 _oldRightPos;
    Engine::Vector3 _oldHolderPos;
};

}  // namespace Board
