/*
 * Keeps the visible board in step with the grid model and turns world points into cells and back.
 * Init positions the board, then builds the holders, overlays and view pool that the other methods
 * use. Element views are popped from the pool by AddElement, found through a map keyed by element
 * pointer, and pushed back by RemoveElement or Reload. The hint methods follow one pattern: Show
 * moves a prebuilt overlay sprite onto a cell and records it in a list, and the matching Hide
 * parks what that list holds and empties it. They therefore need Init to have run with a grid.
 */
#include "presentation/board/GridView.h"

#include <cmath>

#include "engine/anim/Animation.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/tween/Tweens.h"
#include "framework/log/D.h"
#include "framework/resource/ResManager.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ColorView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/HighFillView.h"
#include "presentation/board/PlayViewDefine.h"
#include "presentation/board/PlayViewFactory.h"
#include "presentation/board/TileView.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/ElementData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayDataDefine.h"
#include "screens/core/UIManager.h"

namespace Board {

using ::Data::Play::CellData;
using ::Data::Play::CellPos;
using ::Data::Play::ElementData;

void GridView::Init(::Data::Play::GridData* gridData, float scale) {
    _gridData = gridData;
    if (!_gridData) {
        D::Error("[GridView] Init without a grid");
        return;
    }
    const int32_t xSpan = _gridData->XSpan;
    const int32_t ySpan = _gridData->YSpan;
    // Scratch marks for GetViewId, indexed [x][y] like the overlay grids; all false between calls.
    _boolGrid.assign(static_cast<size_t>(xSpan), std::vector<bool>(static_cast<size_t>(ySpan), false));
    _showingHint.reserve(25);
    _showingPlayHint.reserve(25);
    _showingLightningHint.reserve(25);
    _showingLightningHintAnim.reserve(25);
    _showingSelect.reserve(25);
    _container.reserve(13);
    _resIdList.reserve(4);

    Engine::Transform* center = UI::UIManager::Instance ? UI::UIManager::Instance->QueryTransform(CenterName) : nullptr;
    if (center) {
        const Engine::Vector3 p = center->position();
        CenterPos = {p.x, p.y};
    } else {
        // Without the play page's anchor the board still draws, centred on the world origin.
        D::Error("[GridView] no named position {0}, the board is anchored at the world origin", std::string(CenterName));
        CenterPos = {0.0f, 0.0f};
    }
    const float z = transform()->position().z;
    // Cell centres lie on whole local units, so the middle of a span is half a cell short of span
    // / 2. With 8 columns and scale 1 the origin goes 3.5 left of the centre, which puts column 0
    // at -3.5 and column 7 at +3.5. The transform's own scale is not changed here, so the scale
    // passed in has to match it.
    transform()->SetPosition({CenterPos.x - (static_cast<float>(xSpan) * 0.5f - 0.5f) * scale,
                              CenterPos.y - (static_cast<float>(ySpan) * 0.5f - 0.5f) * scale, z});
    // The board must be in place by now: the tile and the high-fill warning are children given
    // world positions, and moving the board later would carry them off the centre.
    InitTile();
    InitHint();
    InitHighFill();
    InitElement();
    InitPlayHint();
    InitLightningHint();
}

// Holders are made on first request and reused afterwards, so two overlays naming the same id
// share one parent. The id doubles as the local z, which makes its numeric value part of the depth
// layout.
Engine::Transform* GridView::GetHolder(HolderId holderId) {
    const int32_t key = static_cast<int32_t>(holderId);
    auto it = _holders.find(key);
    if (it != _holders.end()) return it->second;
    Engine::GameObject* obj = PlayViewFactory::CreateEmpty(transform());
    if (!obj) obj = Engine::GameObject::Create("Holder", transform());
    obj->SetName("Holder" + std::to_string(key));
    obj->transform()->SetLocalPosition({0.0f, 0.0f, static_cast<float>(key)});
    _holders[key] = obj->transform();
    return obj->transform();
}

void GridView::InitTile() {
    Engine::GameObject* obj = PlayViewFactory::CreateTileView(GetHolder(HolderId::Tile));
    _tileView = obj ? obj->GetComponent<TileView>() : nullptr;
    if (!_tileView) return;
    const float z = obj->transform()->position().z;
    obj->transform()->SetPosition({CenterPos.x, CenterPos.y, z});
    _tileView->SetLayerOrder("UI", 199);
    _tileView->PlayAnim(false);
}

// Negative indices are rejected before the cast to size_t, which would turn them into huge values.
// Null means either off the board or a cell whose overlay could not be made, and callers treat
// both alike.
Engine::SpriteRenderer* GridView::At(const SpriteGrid& grid, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= grid.size()) return nullptr;
    const auto& column = grid[static_cast<size_t>(x)];
    return static_cast<size_t>(y) < column.size() ? column[static_cast<size_t>(y)] : nullptr;
}

Engine::Transform* GridView::OverlayObject(Engine::SpriteRenderer* sprite) const {
    // The overlay object itself moves; its sprite may sit on a child.
    auto it = _overlayObjects.find(sprite);
    // A sprite that was never registered falls back to its own transform. The pointer must not be
    // null here; Park and MoveTo check it first.
    return it != _overlayObjects.end() ? it->second : sprite->transform();
}

// Hides an overlay by moving it far away instead of deactivating it, keeping x and z.
void GridView::Park(Engine::SpriteRenderer* sprite) {
    if (!sprite) return;
    Engine::Transform* t = OverlayObject(sprite);
    const Engine::Vector3 p = t->localPosition();
    t->SetLocalPosition({p.x, HidePosition, p.z});
}

void GridView::MoveTo(Engine::SpriteRenderer* sprite, int32_t x, int32_t y) {
    if (!sprite) return;
    Engine::Transform* t = OverlayObject(sprite);
    const Engine::Vector3 p = t->localPosition();
    // Cell coordinates serve directly as local ones, since a cell is one local unit wide. The z
    // stays, so the overlay keeps its depth.
    t->SetLocalPosition({static_cast<float>(x), static_cast<float>(y), p.z});
}

void GridView::BuildOverlay(HolderId holder, bool lightning, int32_t order, SpriteGrid& sprites) {
    const int32_t xSpan = _gridData->XSpan;
    const int32_t ySpan = _gridData->YSpan;
    Engine::Transform* parent = GetHolder(holder);
    sprites.assign(static_cast<size_t>(xSpan), std::vector<Engine::SpriteRenderer*>(static_cast<size_t>(ySpan), nullptr));
    // Sized before the loop, which writes to it by index. It has the same spans as the sprite
    // grid, and ShowLightningHint relies on that.
    if (lightning)
        _gridLightningHintAnim.assign(static_cast<size_t>(xSpan),
                                      std::vector<Engine::Animation*>(static_cast<size_t>(ySpan), nullptr));
    for (int32_t x = 0; x < xSpan; ++x) {
        for (int32_t y = 0; y < ySpan; ++y) {
            Engine::GameObject* obj = lightning ? PlayViewFactory::CreateLightningHintView(parent)
                                                : PlayViewFactory::CreateHintView(parent);
            // The slot stays null when creation fails, so the show methods skip that cell and the
            // rest of the board still works.
            if (!obj) continue;
            obj->transform()->SetLocalPosition({0.0f, HidePosition, 0.0f});
            Engine::SpriteRenderer* sprite = obj->GetComponentInChildren<Engine::SpriteRenderer>(true);
            if (sprite) {
                sprite->SetSortingLayerName("UI");
                sprite->SetSortingOrder(order);
            }
            sprites[static_cast<size_t>(x)][static_cast<size_t>(y)] = sprite;
            if (sprite) _overlayObjects[sprite] = obj->transform();
            if (lightning)
                _gridLightningHintAnim[static_cast<size_t>(x)][static_cast<size_t>(y)] =
                    obj->GetComponentInChildren<Engine::Animation>(true);
        }
    }
}

void GridView::InitHint() {
    BuildOverlay(HolderId::Hint, false, 200, _gridHint);
    // The faint tint, alpha 0.3, is set once here; ShowHint swaps only the sprite and depends on
    // it.
    for (auto& column : _gridHint)
        for (Engine::SpriteRenderer* sprite : column)
            if (sprite) sprite->SetColor(HintEnableColor);
}

void GridView::InitHighFill() {
    _highFill = PlayViewFactory::CreateHighFill(GetHolder(HolderId::HighFill));
    if (!_highFill) return;
    Engine::Transform* t = _highFill->transform();
    t->SetPosition({CenterPos.x, CenterPos.y, t->position().z});
    _highFillRender = _highFill->gameObject()->GetComponentInChildren<Engine::SpriteRenderer>(true);
    if (_highFillRender) {
        _highFillRender->SetSortingLayerName("UI");
        _highFillRender->SetSortingOrder(200);
    }
    _highFillAnim = _highFill->gameObject()->GetComponentInChildren<Engine::Animation>(true);
    // Runs after the renderer and animation are looked up, because it uses both. With a renderer
    // the warning disappears after the 0.3 s fade, without one at once.
    SetHighFillEffect(false);
}

void GridView::InitElement() {
    // Room for one view per cell. The clamp keeps a negative count from becoming a huge size_t.
    _elementViews.Reserve(static_cast<size_t>(std::max(::Data::Play::PlayDataDefine::CellCount, 0)));
    _itemViewCache.InitElement(GetHolder(HolderId::Element), ::Data::Play::PlayDataDefine::CellCount, 10, 10, 4, 1);
}

void GridView::InitPlayHint() { BuildOverlay(HolderId::Effect, false, 200, _gridPlayHint); }

// Shares the Effect holder with the play hints, but order 205 draws above their 200.
void GridView::InitLightningHint() { BuildOverlay(HolderId::Effect, true, 205, _gridLightningHint); }


void GridView::Reload() {
    // The views are copied out so that the map can be emptied before any view is reset or pooled.
    std::vector<ElementView*> views;
    views.reserve(_elementViews.Count());
    for (const auto& entry : _elementViews) views.push_back(entry.second);
    _elementViews.Clear();
    for (ElementView* view : views) {
        if (!view) continue;
        // Unbound first, so that resetting the view reads nothing of an element that may be gone.
        view->Clear();
        view->Reload();
        // The kind is asked of the view, because the element was unbound above and may no longer
        // exist.
        _itemViewCache.PushElement(ItemViewCache::KindOf(view), view);
    }
    SetHighFillEffect(false);
    if (_tileView) _tileView->PlayAnim(false);
}

// Only adds views, so those of the previous game have to be recycled with Reload first.
void GridView::Restore() {
    if (!_gridData) return;
    for (const auto& column : _gridData->GridCells) {
        for (const auto& cell : column) {
            if (cell->Element) AddElement(cell->Element);
        }
    }
    SetHighFillEffect(_gridData->IsHighFillState());
    if (_tileView) _tileView->PlayAnim(_gridData->IsHighFillAnimState());
}

void GridView::AddElement(ElementData* element) {
    if (!element) return;
    // Popped by element type; RemoveElement pushes the view back under the same type.
    ElementView* view = _itemViewCache.PopElement(element->Type);
    if (!view) {
        // A kind without a view (or a template that failed to load) maps nothing, so no null view is kept.
        D::Error("[GridView] no view for element type {0} at ({1}, {2})", static_cast<int32_t>(element->Type),
                 element->PosX, element->PosY);
        return;
    }
    view->Init(element);
    if (ElementView** existing = _elementViews.Find(element)) {
        *existing = view;
    } else {
        _elementViews.Add(element, view);
    }
}

ElementView* GridView::GetElement(ElementData* element) const {
    ElementView* const* found = _elementViews.Find(element);
    return found ? *found : nullptr;
}

void GridView::RemoveElement(ElementData* element) {
    ElementView* view = nullptr;
    // An unmapped element ends here, and so does null, which AddElement never maps. Past this line
    // the element is read for its type, so it must still be alive when it is removed.
    if (!_elementViews.Remove(element, &view)) return;
    RecycleElement(element->Type, view);
}

// The type must be the kind the view was popped as, or the pool would later hand it out for
// another kind. Here the view is reset while still bound, the reverse of Reload, so the element
// has to be valid.
void GridView::RecycleElement(::Data::Play::ElementType type, ElementView* view) {
    if (view) {
        view->Reload();
        view->Clear();
    }
    _itemViewCache.PushElement(type, view);
}

CellPos GridView::GetTargetPoint(Engine::Vector3 worldPos) const {
    const Engine::Vector3 local = transform()->InverseTransformPoint(worldPos);
    // Adding 0.5 and flooring picks the nearest cell centre: 2.4 gives 2 and 2.5 gives 3. Floor
    // matters below zero: local x -0.6 becomes -0.1 and then -1, off the board, where a plain cast
    // would give column 0.
    const int32_t x = static_cast<int32_t>(std::floor(local.x + 0.5f));
    const int32_t y = static_cast<int32_t>(std::floor(local.y + 0.5f));
    if (!_gridData || !_gridData->GetCellAt(x, y)) return {-1, -1};
    return {x, y};
}

void GridView::GetTargetFillPoint(const BlockView* blockView, int32_t& x, int32_t& y) const {
    x = -1;
    y = -1;
    if (!blockView || blockView->ElementViews.empty() || !blockView->ElementViews.front()) return;
    const CellPos p = GetTargetPoint(blockView->ElementViews.front()->transform()->position());
    x = p.X;
    y = p.Y;
}

// The inverse of GetTargetPoint for a cell's centre, on the board's own plane. The cell is not
// range-checked, so points beyond the edge can be computed too.
Engine::Vector3 GridView::GetWorldPosFromPoint(int32_t x, int32_t y) const {
    return transform()->TransformPoint({static_cast<float>(x), static_cast<float>(y), 0.0f});
}

void GridView::SetHighFillEffect(bool isActive) {
    if (!_highFill) return;
    // A fade-out still running would hide the warning when it completes, even if it has been
    // switched on again meanwhile, so it is stopped first.
    if (_highFillRender) Engine::Tweens::Kill(_highFillRender);
    Engine::GameObject* obj = _highFill->gameObject();
    if (isActive) {
        if (!obj->activeSelf()) obj->SetActive(true);
        if (_highFillAnim) _highFillAnim->Play();
        // One tip per column, switched on or off by whether the model marks that column.
        for (int32_t x = 0; _gridData && x < _gridData->XSpan; ++x) _highFill->SetTips(x, _gridData->IsErrorMarkFill(x));
        return;
    }
    if (_highFillAnim) _highFillAnim->Stop();
    // The fade outlives this call, so the callback holds a Ref and does nothing if the view is
    // destroyed before it ends.
    Engine::Ref<HighFillView> view = _highFill;
    auto hide = [view] {
        if (!view) return;
        view->HideTips();
        view->gameObject()->SetActive(false);
    };
    if (!_highFillRender) {
        hide();
        return;
    }
    // Tips and object stay active until the fade is over; hiding them now would cut it short.
    Engine::TweenShortcuts::FadeSprite(_highFillRender, 0.0f, 0.3f).OnComplete(hide);
}

void GridView::SetHighFillAnim(bool isActive) {
    if (_tileView) _tileView->PlayAnim(isActive);
}

Engine::GameObject* GridView::GetSpike() const { return _tileView ? _tileView->GetSpike() : nullptr; }

void GridView::ShowHint(int32_t startX, int32_t startY, int32_t offset, ElementView* elementView,
                        const ::Data::Play::Direction& direction) {
    if (!_gridData || !elementView || !elementView->Data) return;
    const ElementData* element = elementView->Data;
    // Element positions count from the block's origin. With start (3, 2) and an element at (1, 0)
    // the base cell is (4, 2), and the offset steps go on from there. A target off the board shows
    // nothing.
    CellData* cell = _gridData->GetCellAt(startX + element->PosX, startY + element->PosY, offset, direction);
    if (!cell) return;
    Engine::SpriteRenderer* sprite = At(_gridHint, cell->PosX(), cell->PosY());
    if (!sprite) return;
    auto* colorView = dynamic_cast<ColorView*>(elementView);
    const std::string name = colorView ? colorView->GetColorSpriteName() : elementView->GetSpriteName();
    if (!name.empty()) {
        Resource::ResManager::LoadPlaySprite(sprite, name);
    } else if (elementView->Renderer()) {
        // Kinds drawn by their template's own sprite preview with that sprite.
        sprite->SetSprite(elementView->Renderer()->sprite());
    }
    MoveTo(sprite, cell->PosX(), cell->PosY());
    // Earlier previews are not removed here, so a moving preview needs HideHint before each new
    // one.
    _showingHint.push_back(sprite);
}

void GridView::ShowHint(int32_t startX, int32_t startY, int32_t offset, const BlockView* blockView,
                        const ::Data::Play::Direction& direction) {
    if (!blockView || !blockView->Data) return;
    for (const auto& element : blockView->Data->Elements)
        ShowHint(startX, startY, offset, blockView->GetElementView(element.get()), direction);
}

void GridView::HideHint() {
    if (_showingHint.empty()) return;
    for (Engine::SpriteRenderer* sprite : _showingHint) Park(sprite);
    _showingHint.clear();
}

void GridView::ShowPlayHint(int32_t startX, int32_t startY, ElementView* elementView) {
    if (!_gridData || !elementView || !elementView->Data) return;
    const ElementData* element = elementView->Data;
    CellData* cell = _gridData->GetCellAt(startX + element->PosX, startY + element->PosY);
    if (!cell) return;
    Engine::SpriteRenderer* sprite = At(_gridPlayHint, cell->PosX(), cell->PosY());
    if (!sprite) return;
    Resource::ResManager::LoadPlaySprite(sprite, "hint_" + PlayViewDefine::GetSpriteId(element->ViewId));
    MoveTo(sprite, cell->PosX(), cell->PosY());
    sprite->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    _showingPlayHint.push_back(sprite);
    // The blink below never ends by itself. Showing the same cell again without this would leave
    // two endless tweens driving one sprite.
    Engine::Tweens::Kill(sprite);
    sprite->SetColor(PlayViewDefine::FadeColor2);
    Engine::TweenShortcuts::FadeSprite(sprite, 1.0f, 0.6f)
        .SetLoops(-1, Engine::LoopType::Yoyo)
        .SetEase(Engine::Ease::InOutQuart);
}

void GridView::ShowPlayHint(int32_t startX, int32_t startY, const BlockView* blockView) {
    if (!blockView || !blockView->Data) return;
    for (const auto& element : blockView->Data->Elements)
        ShowPlayHint(startX, startY, blockView->GetElementView(element.get()));
}

void GridView::HidePlayHint() {
    for (Engine::SpriteRenderer* sprite : _showingPlayHint) {
        // Parking alone would leave the endless blink running on a sprite out of sight.
        Engine::Tweens::Kill(sprite);
        sprite->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        Park(sprite);
    }
    _showingPlayHint.clear();
}

void GridView::ShowLightningHint(int32_t startX, int32_t startY) {
    if (!_gridData) return;
    // A reused buffer, so the cells of the previous call have to go first.
    _container.clear();
    _gridData->GetElementsForLightning(startX, startY, ::Data::Play::GridData::CellFilter{}, _container, true);
    const std::vector<int32_t>& ids = GetViewId(_container);
    // Both lists run in parallel: ids[i] is the outline for _container[i].
    for (size_t i = 0; i < _container.size() && i < ids.size(); ++i) ShowLightningHint(_container[i], ids[i]);
}

void GridView::ShowLightningHint(CellData* cell, int32_t id) {
    if (!cell) return;
    Engine::SpriteRenderer* sprite = At(_gridLightningHint, cell->PosX(), cell->PosY());
    if (!sprite) return;
    Resource::ResManager::LoadPlaySprite(sprite, "hint_" + PlayViewDefine::GetSpriteId(id));
    MoveTo(sprite, cell->PosX(), cell->PosY());
    sprite->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    // Indexed without a check because At has just found a sprite at this cell, and both grids have
    // the same spans.
    Engine::Animation* anim = _gridLightningHintAnim[static_cast<size_t>(cell->PosX())][static_cast<size_t>(cell->PosY())];
    if (anim) {
        // Overlays are reused, so the clip is rewound; otherwise cells shown together could pulse
        // out of step.
        anim->SetTime(LightningHintClip, 0.0f);
        anim->Play(LightningHintClip);
        _showingLightningHintAnim.push_back(anim);
    }
    _showingLightningHint.push_back(sprite);
}

void GridView::HideLightningHint() {
    if (_showingLightningHint.empty() && _showingLightningHintAnim.empty()) return;
    for (Engine::SpriteRenderer* sprite : _showingLightningHint) {
        sprite->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
        Park(sprite);
    }
    _showingLightningHint.clear();
    for (Engine::Animation* anim : _showingLightningHintAnim) anim->Stop();
    _showingLightningHintAnim.clear();
}

void GridView::ShowSelectEffect(const std::vector<ElementData*>& elements) {
    for (ElementData* element : elements) {
        ElementView* view = GetElement(element);
        // Elements without a view are skipped. The views are remembered, so HideSelectEffect needs
        // no element list.
        if (!view) continue;
        view->ShowAffect();
        _showingSelect.push_back(view);
    }
}

void GridView::HideSelectEffect() {
    for (ElementView* view : _showingSelect) view->HideAffect();
    _showingSelect.clear();
}

// Packs the four neighbours into one number from 0 to 15: up 8, right 4, down 2, left 1. Up and
// left together give 9, and a cell without neighbours gives 0.
int32_t GridView::GetViewId(bool up, bool right, bool down, bool left) {
    return (up ? 8 : 0) + (right ? 4 : 0) + (down ? 2 : 0) + (left ? 1 : 0);
}

// Marks all the cells first and only then reads neighbours, since a single pass would miss cells
// later in the list. For (2, 3), (2, 4) and (3, 3) the ids are 12 (up and right), 2 (down) and 1
// (left).
const std::vector<int32_t>& GridView::GetViewId(const std::vector<CellData*>& cells) {
    _resIdList.clear();
    if (cells.empty()) return _resIdList;
    // A lone cell has no neighbours in the set, so its id is 0 and the marks are not needed.
    if (cells.size() == 1) {
        _resIdList.push_back(0);
        return _resIdList;
    }
    for (CellData* cell : cells) {
        if (!cell || cell->PosX() < 0 || cell->PosY() < 0) continue;
        const auto x = static_cast<size_t>(cell->PosX());
        const auto y = static_cast<size_t>(cell->PosY());
        if (x < _boolGrid.size() && y < _boolGrid[x].size()) _boolGrid[x][y] = true;
    }
    for (CellData* cell : cells) {
        if (!cell) {
            // Keeps the ids aligned with the cells by index.
            _resIdList.push_back(0);
            continue;
        }
        const int32_t x = cell->PosX();
        const int32_t y = cell->PosY();
        _resIdList.push_back(GetViewId(GetGridCell(x, y + 1), GetGridCell(x + 1, y), GetGridCell(x, y - 1),
                                       GetGridCell(x - 1, y)));
    }
    // Marks left behind would count as neighbours in the next call.
    for (auto& column : _boolGrid) column.assign(column.size(), false);
    return _resIdList;
}

// Off-board positions count as not in the set, so cells on the rim can ask for x - 1 or y + 1
// without checking.
bool GridView::GetGridCell(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || static_cast<size_t>(x) >= _boolGrid.size()) return false;
    const auto& column = _boolGrid[static_cast<size_t>(x)];
    return static_cast<size_t>(y) < column.size() && column[static_cast<size_t>(y)];
}

// These three return the overlay of a cell whether it is showing or parked, and null off the
// board.
Engine::SpriteRenderer* GridView::HintSprite(int32_t x, int32_t y) const { return At(_gridHint, x, y); }
Engine::SpriteRenderer* GridView::PlayHintSprite(int32_t x, int32_t y) const { return At(_gridPlayHint, x, y); }
Engine::SpriteRenderer* GridView::LightningHintSprite(int32_t x, int32_t y) const {
    return At(_gridLightningHint, x, y);
}

}  // namespace Board
