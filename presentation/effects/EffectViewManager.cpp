#include "presentation/effects/EffectViewManager.h"

#include "framework/log/D.h"
#include "framework/message/Messager.h"

namespace Pfx {
namespace {
using Message::MessageCmd;
using Message::Messager;

constexpr const char* EmptyQueue = "表现时机不对,Reason：{0}, 表现列表却为空";
constexpr const char* OtherHead = "表现时机不对,Reason：{0}, 接下来应该做的表现是{1}";

int32_t Number(PropsChangeReason reason) { return static_cast<int32_t>(reason); }
}  // namespace

void EffectViewManager::Create() {
    Release();
    _owned = std::make_unique<EffectViewManager>();
    Instance = _owned.get();
    Instance->Init();
}

void EffectViewManager::Release() {
    if (_owned) Messager::Remove(MessageCmd::OnPropsCountChangeView, _owned.get(), &EffectViewManager::DealPropsChangeDes);
    Instance = nullptr;
    _owned.reset();
}

void EffectViewManager::Init() {
    _propsChangeQueue.clear();
    _blockPropsChange.clear();
    Messager::Add(MessageCmd::OnPropsCountChangeView, this, &EffectViewManager::DealPropsChangeDes);
}

void EffectViewManager::AddPropsChangeDes(const PropsChangeDes& des) {
    switch (des.Reason) {
        case PropsChangeReason::Normal:
            Messager::Dispatch(MessageCmd::OnPropsCountChange, des);
            break;
        case PropsChangeReason::QuestionReward:
        case PropsChangeReason::ShopGift:
            _propsChangeQueue.push_back(des);
            break;
        case PropsChangeReason::BlockEliminate:
            _blockPropsChange.push_back(des);
            break;
        default:
            break;  // no page ever releases an unknown reason
    }
}

void EffectViewManager::DealBlockPropsChange(PropsChangeReason reason, const Engine::Vector3& startPos) {
    if (_blockPropsChange.empty()) {
        D::Error(EmptyQueue, Number(reason));
        return;
    }
    if (_blockPropsChange.front().Reason != reason) {
        D::Error(OtherHead, Number(reason), Number(_blockPropsChange.front().Reason));
        return;
    }
    const PropsChangeDes des = _blockPropsChange.front();
    _blockPropsChange.pop_front();
    Messager::Dispatch(MessageCmd::OnPropsChangeFromGrid, des, startPos);
}

void EffectViewManager::DealPropsChangeDes(PropsChangeReason reason) {
    if (_propsChangeQueue.empty()) {
        D::Error(EmptyQueue, Number(reason));
        return;
    }
    if (_propsChangeQueue.front().Reason != reason) {
        D::Error(OtherHead, Number(reason), Number(_propsChangeQueue.front().Reason));
        return;
    }
    // Taken off before dispatching, so a listener that queues a new change of this reason does not extend
    // this release.
    std::deque<PropsChangeDes> released;
    while (!_propsChangeQueue.empty() && _propsChangeQueue.front().Reason == reason) {
        released.push_back(_propsChangeQueue.front());
        _propsChangeQueue.pop_front();
    }
    for (const PropsChangeDes& des : released) Messager::Dispatch(MessageCmd::OnPropsCountChange, des);
}

}  // namespace Pfx
