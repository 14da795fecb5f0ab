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
        if (play && play->BlockPanel) {
            play->BlockPanel->HidePlayHintView(view);
        } else {
            Engine::GameObject::Destroy(view->gameObject());
        }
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
    Engine::Transform* t = view->transform();
    t->SetLocalRotation(0.0f);
    t->SetLocalScale({0.8f, 0.8f, t->localScale().z});
    view->HideShadow();
    t->SetParent(_trans, false);
    t->SetLocalPosition({0.0f, 0.0f, 0.0f});
    view->gameObject()->SetActive(true);
    view->SetRenderLayer("UI", 501);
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
