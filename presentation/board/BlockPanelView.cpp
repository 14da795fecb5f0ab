/*
 * Keeps one block view per waiting slot in step with the panel model and turns slot touches into
 * requests to the game controller. Init has to run first, since it creates the pools and binds the
 * touches. A view is popped from the pool, held by its slot's reference while it waits, and
 * recycled once the slot is emptied. A lift passes the tap interval and the lifted flag here
 * before the controller is asked, and the release goes back to the controller as a holder drop or
 * a placement attempt. Tweens outlast the calls that start them, so their callbacks check their
 * targets again.
 */
#include "presentation/board/BlockPanelView.h"

#include "control/controller/LogicManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/GuideDataManager.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/util/InputListener.h"
#include "presentation/board/BlockPanelViewDefine.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/PlayViewFactory.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/ElementData.h"
#include "puzzle/model/PlayDataManager.h"
#include "screens/core/UIManager.h"

namespace Board {

using ::Data::Play::WaitBlockType;

namespace {
// The loops over the slots use this list. None is left out, so Slot(type) is not null inside them.
constexpr WaitBlockType kSlotOrder[] = {WaitBlockType::Middle, WaitBlockType::Left, WaitBlockType::Right,
                                        WaitBlockType::Holder};
}  // namespace

// These strings tie the template's fields to the members. _ViewCache may stay unbound; Init and
// PushElementView then use the panel's own transform.
void BlockPanelView::Describe(Engine::FieldBinder<BlockPanelView>& b) {
    b.Field("_middleBlocksPanel", &BlockPanelView::_middleBlocksPanel)
        .Field("_leftBlockPanel", &BlockPanelView::_leftBlockPanel)
        .Field("_rightBlockPanel", &BlockPanelView::_rightBlockPanel)
        .Field("_holderBlockPanel", &BlockPanelView::_holderBlockPanel)
        .Field("_ViewCache", &BlockPanelView::_ViewCache);
}

// Names for the log messages; a type outside the four slots reads None.
const char* BlockPanelView::SlotName(WaitBlockType type) {
    switch (type) {
        case WaitBlockType::Left: return "Left";
        case WaitBlockType::Middle: return "Middle";
        case WaitBlockType::Right: return "Right";
        case WaitBlockType::Holder: return "Holder";
        default: return "None";
    }
}

// Hands out the slot's own reference, so that callers can fill or reset it. A type outside the
// four slots gives null, which has to be ruled out before the dereference.
Engine::Ref<BlockView>* BlockPanelView::Slot(WaitBlockType type) {
    switch (type) {
        case WaitBlockType::Left: return &_leftBlock;
        case WaitBlockType::Middle: return &_middleBlock;
        case WaitBlockType::Right: return &_rightBlock;
        case WaitBlockType::Holder: return &_holderBlock;
        default: return nullptr;
    }
}

// Writable counterpart of RestingPosition: AddBlockView stores through it the local position that
// UseBack later tweens to.
Engine::Vector3* BlockPanelView::OldPos(WaitBlockType type) {
    switch (type) {
        case WaitBlockType::Left: return &_oldLeftPos;
        case WaitBlockType::Middle: return &_oldMiddlePos;
        case WaitBlockType::Right: return &_oldRightPos;
        case WaitBlockType::Holder: return &_oldHolderPos;
        default: return nullptr;
    }
}

BlockView* BlockPanelView::GetSlotView(WaitBlockType type) const {
    switch (type) {
        case WaitBlockType::Left: return LeftBlock();
        case WaitBlockType::Middle: return MiddleBlock();
        case WaitBlockType::Right: return RightBlock();
        case WaitBlockType::Holder: return HolderBlock();
        default: return nullptr;
    }
}

Engine::Transform* BlockPanelView::GetSlotPanel(WaitBlockType type) const {
    switch (type) {
        case WaitBlockType::Left: return _leftBlockPanel;
        case WaitBlockType::Middle: return _middleBlocksPanel;
        case WaitBlockType::Right: return _rightBlockPanel;
        case WaitBlockType::Holder: return _holderBlockPanel;
        default: return nullptr;
    }
}

// Gives the panel position recorded by Init, not a live reading. RestingPosition differs in kind:
// it is the block view's local position inside its slot.
Engine::Vector3 BlockPanelView::SlotPosition(WaitBlockType type) const {
    switch (type) {
        case WaitBlockType::Left: return _leftBlockPos;
        case WaitBlockType::Middle: return _middleBlockPos;
        case WaitBlockType::Right: return _rightBlockPos;
        case WaitBlockType::Holder: return _holderBlockPos;
        default: return {};
    }
}

Engine::Vector3 BlockPanelView::RestingPosition(WaitBlockType type) const {
    switch (type) {
        case WaitBlockType::Left: return _oldLeftPos;
        case WaitBlockType::Middle: return _oldMiddlePos;
        case WaitBlockType::Right: return _oldRightPos;
        case WaitBlockType::Holder: return _oldHolderPos;
        default: return {};
    }
}

// ---- set-up ----

void BlockPanelView::Init() {
    struct Anchor {
        Engine::Transform* panel;
        const char* name;
        Engine::Vector3* pos;
    };
    const Anchor anchors[] = {{_middleBlocksPanel, "GamePlayBlockUse", &_middleBlockPos},
                              {_leftBlockPanel, "GamePlayBlockPreview", &_leftBlockPos},
                              {_rightBlockPanel, "GamePlayBlockNew", &_rightBlockPos},
                              {_holderBlockPanel, "GamePlayBlockHolder", &_holderBlockPos}};
    for (const Anchor& a : anchors) {
        // A slot whose panel is unbound is skipped, and its recorded position keeps its initial
        // value.
        if (!a.panel) continue;
        Engine::Transform* named = UI::UIManager::Instance ? UI::UIManager::Instance->QueryTransform(a.name) : nullptr;
        if (named) {
            const Engine::Vector3 p = named->position();
            // Takes x and y from the anchor, while the panel keeps its own depth.
            a.panel->SetPosition({p.x, p.y, a.panel->position().z});
        } else {
            // Without the play page's anchor the slot keeps its place in the template.
            D::Error("[BlockPanelView] no named position {0}, the slot stays where the template put it",
                     std::string(a.name));
        }
        *a.pos = a.panel->position();
    }
    BindSlot(_middleBlocksPanel, WaitBlockType::Middle);
    BindSlot(_leftBlockPanel, WaitBlockType::Left);
    BindSlot(_rightBlockPanel, WaitBlockType::Right);
    BindSlot(_holderBlockPanel, WaitBlockType::Holder);

    Engine::Transform* cache = _ViewCache ? _ViewCache : transform();
    _blockCache = std::make_unique<Pool::ViewCache<BlockView>>(&PlayViewFactory::CreateBlock, cache, 2);
    _blockCache->Preload();
    _itemViewCache.InitElement(cache, 9, 3, 3, 4, 1);

    // The threshold is set on the shared event system, not on this panel, so an event system has
    // to exist before Init runs.
    Engine::EventSystem::current()->pixelDragThreshold = DragThresholdPixels;
}

// Chooses the five handlers of one slot and adds them to the panel's listener, together with the
// press handler that the slots share. Handlers are added, not replaced, so a second call for the
// same slot would add them twice.
void BlockPanelView::BindSlot(Engine::Transform* panel, WaitBlockType type) {
    Utils::InputListener* listener = panel ? panel->gameObject()->GetComponent<Utils::InputListener>() : nullptr;
    if (!listener) {
        D::Error("[BlockPanelView] the {0} slot has no input listener; it takes no touches",
                 std::string(SlotName(type)));
        return;
    }
    using Handler = void (BlockPanelView::*)(const Engine::PointerEventData&);
    struct Set {
        Handler click, longPress, up, dragStart, drag;
    };
    Set set{};
    switch (type) {
        case WaitBlockType::Middle:
            set = {&BlockPanelView::MiddleBlockOnClick, &BlockPanelView::MiddleBlockOnLongPress,
                   &BlockPanelView::MiddleBlockOnUp, &BlockPanelView::MiddleBlockOnDragStart,
                   &BlockPanelView::MiddleBlockOnDrag};
            break;
        case WaitBlockType::Left:
            set = {&BlockPanelView::LeftBlockOnClick, &BlockPanelView::LeftBlockOnLongPress,
                   &BlockPanelView::LeftBlockOnUp, &BlockPanelView::LeftBlockOnDragStart,
                   &BlockPanelView::LeftBlockOnDrag};
            break;
        case WaitBlockType::Right:
            set = {&BlockPanelView::RightBlockOnClick, &BlockPanelView::RightBlockOnLongPress,
                   &BlockPanelView::RightBlockOnUp, &BlockPanelView::RightBlockOnDragStart,
                   &BlockPanelView::RightBlockOnDrag};
            break;
        // Init passes the four real slots, so what is left for the default case is the holder. A
        // new slot type would need its own case, or its touches would act on the holder's block.
        default:
            set = {&BlockPanelView::HolderBlockOnClick, &BlockPanelView::HolderBlockOnLongPress,
                   &BlockPanelView::HolderBlockOnUp, &BlockPanelView::HolderBlockOnDragStart,
                   &BlockPanelView::HolderBlockOnDrag};
            break;
    }
    // The handlers capture a reference instead of this and look the panel up at each touch, so a
    // touch that arrives after the panel is gone does nothing.
    Engine::Ref<BlockPanelView> self = this;
    auto bind = [self](Handler h) {
        return [self, h](const Engine::PointerEventData& e) {
            if (BlockPanelView* p = self.Get()) (p->*h)(e);
        };
    };
    listener->OnClick.Add(bind(set.click));
    listener->OnLongPress.Add(bind(set.longPress));
    listener->OnUp.Add(bind(set.up));
    listener->OnDragBegin.Add(bind(set.dragStart));
    listener->OnDragging.Add(bind(set.drag));
    listener->OnDown.Add(bind(&BlockPanelView::OnBlockDown));
}

// ---- slot contents ----

void BlockPanelView::AddBlockView(::Data::Play::BlockData* block) {
    if (!block) {
        D::Error("[BlockPanelView] AddBlockView without a block");
        return;
    }
    // The block itself names its slot, so the model has to set WaitType before this call.
    const WaitBlockType type = block->WaitType;
    Engine::Ref<BlockView>* slot = Slot(type);
    Engine::Transform* panel = GetSlotPanel(type);
    if (!slot || !panel) {
        D::Error("[BlockPanelView] block {0} waits in no slot ({1}); no view is made", block->GroupId,
                 std::string(SlotName(type)));
        return;
    }
    // The slot is checked before a view is popped: an occupied slot keeps its view and the pool its count.
    if (*slot) {
        switch (type) {
            case WaitBlockType::Middle: D::Error("[BlockPanelView] 可用区域已经呗占据，无法往可用区域添加block"); break;
            case WaitBlockType::Holder:
                D::Error("[BlockPanelView] Holder区域已经呗占据，无法往预览区域添加block");
                break;
            default: D::Error("[BlockPanelView] 预览区域已经呗占据，无法往预览区域添加block"); break;
        }
        return;
    }
    BlockView* view = _blockCache ? _blockCache->Pop() : nullptr;
    if (!view) {
        D::Error("[BlockPanelView] no block view for block {0}", block->GroupId);
        return;
    }
    view->Init(block, panel);
    view->ResetRenderLayer();
    Engine::Transform* t = view->transform();
    const Engine::Vector3 p = t->localPosition();
    // Only the depth changes here: 0.1 for the middle block, 0.2 for the other three.
    t->SetLocalPosition({p.x, p.y, type == WaitBlockType::Middle ? MiddleViewOffset : LeftViewOffset});
    *slot = view;
    const Engine::Vector3 s = t->localScale();
    // The view starts with no width or height, so the tween that ResetScale begins next shows as
    // growth.
    t->SetLocalScale({0.0f, 0.0f, s.z});
    // The middle block grows to its view's own UseScale, the other three to the shared preview
    // scale. UseBack makes the same choice, so the two have to stay alike for a returned block to
    // regain its slot size.
    ResetScale(view, type == WaitBlockType::Middle ? view->UseScale : BlockPanelViewDefine::PreScaleInPanel);
    *OldPos(type) = t->localPosition();
}

void BlockPanelView::UseBack(::Data::Play::BlockData* block) {
    if (!block) {
        D::Error("[BlockPanelView] UseBack without a block");
        return;
    }
    // The slot comes from the block, not from _dragView, so WaitType must still name the slot the
    // block was lifted from.
    const WaitBlockType type = block->WaitType;
    BlockView* view = GetSlotView(type);
    if (!view) {
        D::Error("[BlockPanelView] UseBack: the {0} slot is empty", std::string(SlotName(type)));
        return;
    }
    Engine::Transform* content = view->Content();
    // Stops the lift of the content, which may still be running when the drop is refused and would
    // work against the move home.
    if (content != view->transform()) Engine::Tweens::Kill(content);
    // Two moves undo the lift: the view returns to its resting place in the slot, and its content
    // sinks from the raised height to 0.
    Engine::Tweens::MoveLocal(view->transform(), RestingPosition(type), 0.15f).SetEase(Engine::Ease::Linear);
    Engine::Tweens::MoveLocalY(content, 0.0f, 0.15f).SetEase(Engine::Ease::Linear);
    ResetScale(view, type == WaitBlockType::Middle ? view->UseScale : BlockPanelViewDefine::PreScaleInPanel);
    view->ResetRenderLayer();
}

void BlockPanelView::UseDone(WaitBlockType type) {
    Engine::Ref<BlockView>* slot = Slot(type);
    if (!slot || !*slot) {
        D::Error("[BlockPanelView] UseDone: the {0} slot is empty", std::string(SlotName(type)));
        return;
    }
    // Tips of the other slots go as well. They come back when a fill check or ShowFillErrorAll
    // runs for those slots.
    HideFillError();
    // The pointer is saved before the reset, and the slot is emptied before the view is recycled,
    // so no slot refers to a view that is already back in the pool.
    BlockView* view = slot->Get();
    slot->Reset();
    Recycle(view);
}

void BlockPanelView::Holder(WaitBlockType type) {
    // None and the holder itself are turned away without a log entry. From here on Slot(type)
    // cannot be null.
    if (type != WaitBlockType::Left && type != WaitBlockType::Middle && type != WaitBlockType::Right) return;
    Engine::Ref<BlockView>* slot = Slot(type);
    if (!*slot) {
        D::Error("[BlockPanelView] Holder: the {0} slot is empty", std::string(SlotName(type)));
        return;
    }
    if (_holderBlock) {
        // The model moves nothing into an occupied holder; the view follows it and loses no view.
        D::Error("[BlockPanelView] Holder: the holder is occupied; the {0} block stays", std::string(SlotName(type)));
        return;
    }
    BlockView* view = slot->Get();
    slot->Reset();
    _holderBlock = view;
    Engine::Transform* t = view->transform();
    Engine::Transform* content = view->Content();
    // Tweens left from the drag or the growth would compete with the moves below, so the view and
    // its content are stopped first.
    Engine::Tweens::Kill(t);
    if (content != t) Engine::Tweens::Kill(content);
    // The new parent is set before the move, because the move's target is local to the holder
    // panel.
    t->SetParent(_holderBlockPanel, true);
    if (!view->gameObject()->activeSelf()) view->gameObject()->SetActive(true);
    Engine::Tweens::MoveLocal(t, {0.0f, 0.0f, LeftViewOffset}, 0.3f);
    if (content != t) Engine::Tweens::MoveLocal(content, {0.0f, 0.0f, LeftViewOffset}, 0.3f);
    // The end value is written down directly. The view is still on its way, so reading its local
    // position here, as AddBlockView does, would store a point in mid-flight.
    _oldHolderPos = {0.0f, 0.0f, LeftViewOffset};
    ResetScale(view, BlockPanelViewDefine::PreScaleInPanel);
    view->ResetRenderLayer();
}

// Takes a view back, whether it came from a slot or from CreatePlayHintView. The tip is hidden and
// the view reloaded before the push, so that the next Pop does not meet the previous block's
// state. The caller clears its own slot reference; null is ignored, which Reload relies on for
// empty slots.
void BlockPanelView::Recycle(BlockView* view) {
    if (!view) return;
    view->HideFillError();
    view->Reload();
    if (_blockCache) _blockCache->Push(view);
}

void BlockPanelView::Reload() {
    HideFillError();
    for (WaitBlockType type : kSlotOrder) {
        Engine::Ref<BlockView>* slot = Slot(type);
        BlockView* view = slot->Get();
        slot->Reset();
        Recycle(view);
    }
}

// Builds views from the loaded model and leaves the model as it is. AddBlockView refuses an
// occupied slot, so old views have to be gone before this runs.
void BlockPanelView::Restore() {
    auto* model = ::Data::Play::PlayDataManager::Instance;
    if (!model || !model->BlockPanel) return;
    for (WaitBlockType type : kSlotOrder) {
        ::Data::Play::BlockData* block = model->BlockPanel->Get(type);
        if (!block) continue;
        AddBlockView(block);
        // Follows AddBlockView because the check needs a view in the slot. ScaleDown repeats it
        // once the growth has ended.
        CheckFillError(type);
    }
}

// Returns at once, while the views are still shrinking. Until the callbacks run the slots stay
// occupied and AddBlockView refuses them, so a caller that refills the panel has to wait for the
// returned time. An empty panel returns the same time.
float BlockPanelView::ClearPanel() {
    for (WaitBlockType type : kSlotOrder) {
        BlockView* view = GetSlotView(type);
        if (!view) continue;
        Engine::Ref<BlockPanelView> self = this;
        Engine::Ref<BlockView> target = view;
        Engine::Tweens::Scale(view->transform(), 0.0f, ScaleTime).OnComplete([self, target, type] {
            BlockPanelView* panel = self.Get();
            BlockView* v = target.Get();
            if (!panel || !v) return;
            // Only while the slot still holds this view: a new game may have refilled it meanwhile.
            Engine::Ref<BlockView>* slot = panel->Slot(type);
            if (slot->Get() != v) return;
            slot->Reset();
            panel->Recycle(v);
        });
    }
    return ScaleTime;
}

// ---- scaling and fill errors ----

void BlockPanelView::ResetScale(BlockView* view, Engine::Vector3 scale) {
    // Tweens a view to its size in a slot and then passes it to ScaleDown. AddBlockView, UseBack
    // and Holder all finish through here, which is how a block that has arrived in a slot gets its
    // shadow and its fill check.
    if (!view) return;
    Engine::Ref<BlockPanelView> self = this;
    Engine::Ref<BlockView> target = view;
    Engine::Tweens::Scale(view->transform(), scale, ScaleTime).SetEase(Engine::Ease::Linear).OnComplete([self, target] {
        if (self && target) self->ScaleDown(target.Get());
    });
    // With IsAlone set, the element views are also brought to full scale. That takes 0.25 s
    // against 0.08 s for the block, so ScaleDown can run before they are done.
    if (view->Data && view->Data->IsAlone) {
        for (ElementView* e : view->ElementViews) {
            if (e)
                Engine::Tweens::Scale(e->transform(), Engine::Vector3(1.0f, 1.0f, 1.0f), 0.25f)
                    .SetEase(Engine::Ease::Linear);
        }
    }
}

// Changes no scale despite its name. It runs when the ResetScale tween completes, announces the
// shadow with the slot and the block's line number, and refreshes the tip.
void BlockPanelView::ScaleDown(BlockView* view) {
    if (!view || !view->Data) return;
    // The grow may end after the panel was cleared (a restart right after a resume): the view's block is gone
    // then, so it is looked for among the waiting blocks by address before it is read.
    auto* model = ::Data::Play::PlayDataManager::Instance;
    if (!model || !model->BlockPanel) return;
    bool waiting = false;
    for (WaitBlockType type : kSlotOrder) waiting = waiting || model->BlockPanel->Get(type) == view->Data;
    if (!waiting) return;
    const WaitBlockType type = view->Data->WaitType;
    Message::Messager::Dispatch<Message::MessageCmd::ShowShadow>(type, view->Data->GetLineNum());
    // CheckFillError can show a tip but not remove one, so an outdated tip has to be hidden first.
    HideFillError(type);
    CheckFillError(type);
}

// Brings a lifted or replayed block to scale 1. Unlike ResetScale it sets no completion callback,
// so no shadow or fill check follows.
void BlockPanelView::FillScale(BlockView* view) {
    if (!view) return;
    Engine::Tweens::Scale(view->transform(), Engine::Vector3(1.0f, 1.0f, 1.0f), ScaleTime)
        .SetEase(Engine::Ease::OutExpo);
}

void BlockPanelView::CheckFillError(WaitBlockType type) {
    auto* model = ::Data::Play::PlayDataManager::Instance;
    if (!model || !GetSlotView(type)) return;
    // Without a guide manager rotation counts as not allowed, and without a game data manager the
    // game counts as not failed.
    const bool canRotate =
        ::Data::Guide::GuideDataManager::Instance && ::Data::Guide::GuideDataManager::Instance->CanRotate();
    const bool failed =
        ::Data::Game::GameDataManager::Instance && ::Data::Game::GameDataManager::Instance->IsFailState();
    // The fail state shows the tip even for a block the model could still use. In the other case
    // nothing changes, so a tip that is already visible stays.
    if (!model->IsBlockCanUse(type, canRotate) || failed) ShowFillError(type);
}

void BlockPanelView::ShowFillError(WaitBlockType type) {
    if (BlockView* view = GetSlotView(type)) view->ShowFillError();
}

void BlockPanelView::HideFillError(WaitBlockType type) {
    if (BlockView* view = GetSlotView(type)) view->HideFillError();
}

void BlockPanelView::HideFillError() {
    for (WaitBlockType type : kSlotOrder) HideFillError(type);
}

// Shows the tip on each filled slot without asking the model whether its block fits; empty slots
// are passed over in ShowFillError.
void BlockPanelView::ShowFillErrorAll() {
    for (WaitBlockType type : kSlotOrder) ShowFillError(type);
}

// ---- hint views ----

BlockView* BlockPanelView::CreatePlayHintView(::Data::Play::BlockData* block) {
    // Borrows from the same pool as the slots but stores the view in no slot, so Reload and
    // ClearPanel do not reach it. The caller keeps the pointer and returns it through
    // HidePlayHintView. Null when no view is to be had.
    BlockView* view = _blockCache ? _blockCache->Pop() : nullptr;
    if (!view) return nullptr;
    view->Init(block, _middleBlocksPanel);
    view->ResetRenderLayer();
    view->ShowShadow();
    return view;
}

void BlockPanelView::HidePlayHintView(BlockView* view) { Recycle(view); }

// ---- element views ----

ElementView* BlockPanelView::CreateElementView(::Data::Play::ElementData* element, Engine::Transform* parent) {
    if (!element) return nullptr;
    ElementView* view = _itemViewCache.PopElement(element->Type);
    if (!view) return nullptr;
    // A null parent leaves the view under the parent it had in the pool.
    if (parent) view->transform()->SetParent(parent, true);
    view->Init(element);
    return view;
}

void BlockPanelView::PushElementView(ElementView* view) {
    if (!view) return;
    // Moved under the cache before the push, so a pooled element view does not remain a child of
    // the block view it served.
    view->transform()->SetParent(_ViewCache ? _ViewCache : transform(), true);
    // By the view's own kind: a placed block's elements may already be gone from the model.
    _itemViewCache.PushElement(ItemViewCache::KindOf(view), view);
}

// ---- touches ----

Engine::Vector3 BlockPanelView::PointerWorld(const Engine::PointerEventData& e) {
    // The drag distance and the position of a lifted view both use this conversion, so DragRange
    // is compared with world units, not pixels.
    return Engine::ScreenSpace::ScreenToWorld(e.Position, Engine::Camera::main());
}

void BlockPanelView::OnBlockDown(const Engine::PointerEventData&) {
    // Single touch: a press while a block counts as lifted means its release was lost (the slot was inactive
    // when it came); without this every later drag would be refused.
    if (_isDragging) _isDragging = false;
}

void BlockPanelView::OnBlockClick(const Engine::PointerEventData& e, BlockView* view) {
    if (_isDragging) return;
    const float now = Engine::Time::time();
    // A refused tap does not renew the interval. With taps at 10.00, 10.10 and 10.16 s, the second
    // comes 0.10 s after the first and is dropped; the third is measured from 10.00 again, 0.16 s,
    // and counts.
    if (now - _clickTime < ClickInterval) return;
    _clickTime = now;
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->DoBlockOnClick(e, view);
}

// Sets the origin from which OnBlockDrag measures how far the pointer has gone.
void BlockPanelView::OnBlockDragBegin(const Engine::PointerEventData& e) { _startPos = PointerWorld(e); }

void BlockPanelView::OnBlockDrag(const Engine::PointerEventData& e, BlockView* view) {
    // Once a block is lifted the distance no longer matters, and each drag event goes to the
    // controller.
    if (_isDragging) {
        if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->DoUseBlockOnDrag(e);
        return;
    }
    const Engine::Vector3 p = PointerWorld(e);
    const float dx = p.x - _startPos.x;
    const float dy = p.y - _startPos.y;
    // Squares are compared, so the limit is 0.0225. A move of 0.10 by 0.10 gives 0.0200 and waits;
    // 0.10 by 0.12 gives 0.0244 and asks for the lift. After a refusal the flag and the origin are
    // unchanged, so the next drag event can ask again.
    if (dx * dx + dy * dy >= DragRange * DragRange) StartBlock(e, view);
}

bool BlockPanelView::StartBlock(const Engine::PointerEventData& e, BlockView* view) {
    // A recent tap also holds back a lift: after a tap accepted at 5.00 s, a start at 5.10 s is
    // refused without asking the controller.
    if (Engine::Time::time() - _clickTime < ClickInterval) return false;
    if (_isDragging) return false;
    // The game controller decides (false for a null view, an ended game, a tutorial that forbids it, a playback
    // or a held lock); without it no drag starts.
    ++_dragStartRequests;
    const bool accepted = Logic::LogicManager::Instance && Logic::LogicManager::Instance->DoUseBlockOnDragStart(e, view);
    if (!accepted) return false;
    LiftBlock(e, view);
    return true;
}

void BlockPanelView::LiftBlock(const Engine::PointerEventData& e, BlockView* view) {
    if (!view || !view->Data) return;
    // Stays set after the release, since EndBlock still reads it once the flag is cleared.
    // IsDragging tells whether the view is lifted now.
    _dragView = view;
    // Counterpart of the ShowShadow message that ScaleDown sends once the block is settled in a
    // slot again.
    Message::Messager::Dispatch<Message::MessageCmd::HideShadow>(view->Data->WaitType);
    FillScale(view);
    const Engine::Vector3 p = PointerWorld(e);
    Engine::Transform* t = view->transform();
    t->SetPosition({p.x, p.y, t->position().z});
    view->SetRenderLayer("UI", LiftedOrder);
    // The lift is half the block's height plus UpDis, so a Range.Y of 4 raises the content by 2 +
    // UpDis. Taller blocks rise further and stay visible above the finger.
    Engine::Tweens::MoveLocalY(view->Content(),
                               static_cast<float>(view->Data->Range.Y) * 0.5f + BlockPanelViewDefine::UpDis, ScaleTime)
        .SetEase(Engine::Ease::OutExpo);
    // From the next drag event on, OnBlockDrag follows the pointer instead of measuring the
    // distance.
    _isDragging = true;
}

bool BlockPanelView::IsHolderDrop(const BlockView* view) const {
    if (!view || !view->Data || !_holderBlockPanel) return false;
    // Measured from the raised content, which is what the player sees, and not from the view's own
    // position.
    const Engine::Vector3 local = _holderBlockPanel->InverseTransformPoint(view->Content()->position());
    // The limit applies to the squared distance, so the reach is about 1.22. An offset of 1.0 by
    // 0.7 gives 1.49 and passes; 1.0 by 0.8 gives 1.64 and fails.
    if (local.x * local.x + local.y * local.y > HolderDropRange) return false;
    if (view->Data->IsHolder()) return false;
    auto* model = ::Data::Play::PlayDataManager::Instance;
    // A missing model does not stop the drop here, whereas a missing guide manager does in the
    // last line.
    if (model && model->BlockPanel && model->BlockPanel->HolderBlockCanUse()) return false;
    auto* guide = ::Data::Guide::GuideDataManager::Instance;
    return guide && guide->HasDragGuided();
}

void BlockPanelView::EndBlock(const Engine::PointerEventData* e) {
    // A release with no lifted block, as after a plain tap, stops here. So does a release that
    // follows a pause, which keeps one drag from ending twice.
    if (!_isDragging) return;
    // Cleared first: the controller's answer (UseDone, UseBack, Holder) works on the slots.
    _isDragging = false;
    Logic::LogicManager* logic = Logic::LogicManager::Instance;
    if (!logic) return;
    if (IsHolderDrop(_dragView.Get())) {
        // The event is null when a pause ended the drag, so both controller calls receive it as a
        // pointer.
        logic->DoBlockDragInHolder(e);
    } else {
        logic->DoUseBlockOnDragEnd(e, false);
    }
}

void BlockPanelView::OnApplicationPause(bool) {
    // Paused or resumed mid-drag: the drag ends as a release.
    EndBlock(nullptr);
}

// ---- record playback ----

Engine::Tween BlockPanelView::ReplayMoveUse(BlockView* view, Engine::Vector3 target, float time,
                                            std::function<void()> callback) {
    // Without a view the result is an empty tween and the callback does not run, so a playback
    // step that waits for the callback needs a filled slot.
    if (!view) {
        D::Error("[BlockPanelView] ReplayMoveUse without a block view");
        return {};
    }
    FillScale(view);
    return Engine::Tweens::Move(view->transform(), target, time)
        .SetEase(Engine::Ease::Linear)
        .OnComplete([callback = std::move(callback)] {
            if (callback) callback();
        });
}

void BlockPanelView::DragBlock(WaitBlockType type) {
    BlockView* view = GetSlotView(type);
    if (!view || !view->Data) {
        D::Error("[BlockPanelView] DragBlock: the {0} slot is empty", std::string(SlotName(type)));
        return;
    }
    // Imitates the look of a lift for playback: full scale and raised content. The view is not
    // moved to a pointer, the render layer stays, and _isDragging is not set, so a release does
    // not end it.
    FillScale(view);
    // A third of the live lift's extra height, over the same half height as the live drag.
    Engine::Tweens::MoveLocalY(
        view->Content(), static_cast<float>(view->Data->Range.Y) * 0.5f + BlockPanelViewDefine::UpDis / 3.0f, ScaleTime)
        .SetEase(Engine::Ease::OutExpo);
}

}  // namespace Board
