#include "presentation/effects/RotateGuidePfx.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/model/BlockData.h"

namespace Pfx {

void RotateGuidePfx::Describe(Engine::FieldBinder<RotateGuidePfx>& b) { b.Field("_trans", &RotateGuidePfx::_trans); }

void RotateGuidePfx::ReleaseCopy() {
    // The view came from the panel's pool: it goes back there, never destroyed under the panel's feet.
    Board::PlayViewManager* play = Board::PlayViewManager::Instance;
    if (Board::BlockView* view = _view.Get()) {
        if (play && play->BlockPanel && !play->BlockPanel->IsDestroying()) play->BlockPanel->HidePlayHintView(view);
    }
    _view.Reset();
    _data.reset();
}

void RotateGuidePfx::OnShow(PfxDataBase*) {
    ReleaseCopy();
    Board::PlayViewManager* play = Board::PlayViewManager::Instance;
    Board::BlockView* use = play ? play->GetUseBlock() : nullptr;
    // With the middle slot empty there is nothing to turn.
    if (!use || !use->Data || !play->BlockPanel || !_trans) return;
    _data = Board::PlayViewManager::CopyUseBlock(*use->Data);
    if (!_data) return;
    Board::BlockView* view = play->BlockPanel->CreatePlayHintView(_data.get());
    if (!view) {
        _data.reset();
        return;
    }
    _view = view;
    view->transform()->SetLocalRotation(0.0f);
    view->HideShadow();
    view->gameObject()->SetActive(true);
    view->SetRenderLayer("UI", 501);
    Follow();
}

void RotateGuidePfx::Follow() {
    // The copy stays in the panel's hierarchy (a pooled view must never die with the effect's object) and is
    // kept on the guide's node at 0.8 of its scale, as if it were its child.
    Board::BlockView* view = _view.Get();
    if (!view || !_trans) return;
    Engine::Transform* t = view->transform();
    const Engine::Vector3 g = _trans->position();
    t->SetPosition({g.x, g.y, g.z});
    const Engine::Vector3 want = _trans->lossyScale();
    const Engine::Vector3 parent = t->parent() ? t->parent()->lossyScale() : Engine::Vector3{1.0f, 1.0f, 1.0f};
    t->SetLocalScale({0.8f * want.x / (parent.x != 0.0f ? parent.x : 1.0f),
                      0.8f * want.y / (parent.y != 0.0f ? parent.y : 1.0f), t->localScale().z});
}

void RotateGuidePfx::LateUpdate() { Follow(); }

void RotateGuidePfx::OnDisable() {
    // Pooled by its page: the copy leaves the screen with it.
    ReleaseCopy();
}

void RotateGuidePfx::Update() {
    if (!gameObject()->activeInHierarchy()) return;
    _timer += Engine::Time::deltaTime();
    if (_timer < _tarTimer) return;
    _timer = 0.0f;
    Board::BlockView* view = _view.Get();
    if (!view || !_data) return;
    _data->Rotate(Data::Play::RotateReason::PreRotate);
    view->Rotate(true, false);
}

void RotateGuidePfx::OnDestroy() { ReleaseCopy(); }

}  // namespace Pfx
