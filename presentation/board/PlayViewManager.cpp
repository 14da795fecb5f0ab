#include "presentation/board/PlayViewManager.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/util/GameDefine.h"
#include "platform/game/DeviceDefine.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewFactory.h"
#include "puzzle/model/PlayDataManager.h"

namespace Board {

float PlayViewManager::BoardScale() {
    if (Platform::DeviceDefine::IsLowAspectRatio()) return 1.0f;
    return std::min(Utils::GameDefine::GetMatchWidthScale(), 1.0f);
}

void PlayViewManager::Awake() {
    Instance = this;
    const float scale = BoardScale();
    const Engine::Vector3 s = transform()->localScale();
    transform()->SetLocalScale({scale, scale, s.z});

    GridView = PlayViewFactory::CreateGridView(transform());
    auto* model = ::Data::Play::PlayDataManager::Instance;
    if (GridView && model && model->GridData) {
        GridView->Init(model->GridData.get(), scale);
    } else {
        D::Error("[PlayViewManager] the board view cannot be built: {0}", GridView ? "no puzzle model" : "no grid view");
    }
    Message::Messager::Add(Message::MessageCmd::OnTap, this, &PlayViewManager::OnTap);
}

void PlayViewManager::OnDestroy() {
    Message::Messager::Remove(Message::MessageCmd::OnTap, this, &PlayViewManager::OnTap);
    if (Instance == this) Instance = nullptr;
}

Engine::Vector3 PlayViewManager::GetCellPos(int32_t x, int32_t y) const {
    return GridView ? GridView->GetWorldPosFromPoint(x, y) : Engine::Vector3{};
}

void PlayViewManager::Reload() {
    if (GridView) GridView->Reload();
}

void PlayViewManager::Restore() {
    if (GridView) GridView->Restore();
}

void PlayViewManager::OnTap(Engine::Vector3 worldPos) {
    const ::Data::Play::CellPos cell = GridView ? GridView->GetTargetPoint(worldPos) : ::Data::Play::CellPos{-1, -1};
    Message::Messager::Dispatch(Message::MessageCmd::OnClickGridView, cell);
}

}  // namespace Board
