#include "presentation/board/PlayViewManager.h"

#include <algorithm>

#include "engine/scene/Transform.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/util/GameDefine.h"
#include "platform/game/DeviceDefine.h"
#include "presentation/board/BlockPanelView.h"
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
    BlockPanel = PlayViewFactory::CreateBlockPanel(transform());
    if (!BlockPanel) D::Error("[PlayViewManager] the block panel cannot be built; no waiting blocks are shown");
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
    if (BlockPanel) BlockPanel->Reload();
}

void PlayViewManager::Restore() {
    if (GridView) GridView->Restore();
    if (BlockPanel) BlockPanel->Restore();
}

void PlayViewManager::AddBlockView(::Data::Play::BlockData* data) {
    if (BlockPanel) BlockPanel->AddBlockView(data);
}

BlockView* PlayViewManager::GetUseBlock() const { return BlockPanel ? BlockPanel->MiddleBlock() : nullptr; }
BlockView* PlayViewManager::GetPreBlock() const { return BlockPanel ? BlockPanel->LeftBlock() : nullptr; }
BlockView* PlayViewManager::GetNextBlock() const { return BlockPanel ? BlockPanel->RightBlock() : nullptr; }

void PlayViewManager::UseBack(::Data::Play::BlockData* data) {
    if (BlockPanel) BlockPanel->UseBack(data);
}

void PlayViewManager::UseDone(::Data::Play::WaitBlockType type) {
    if (BlockPanel) BlockPanel->UseDone(type);
}

ElementView* PlayViewManager::CreateElementView(::Data::Play::ElementData* data, Engine::Transform* parent) {
    return BlockPanel ? BlockPanel->CreateElementView(data, parent) : nullptr;
}

void PlayViewManager::PushElementView(ElementView* view) {
    if (BlockPanel) BlockPanel->PushElementView(view);
}

void PlayViewManager::OnTap(Engine::Vector3 worldPos) {
    const ::Data::Play::CellPos cell = GridView ? GridView->GetTargetPoint(worldPos) : ::Data::Play::CellPos{-1, -1};
    Message::Messager::Dispatch(Message::MessageCmd::OnClickGridView, cell);
}

}  // namespace Board
