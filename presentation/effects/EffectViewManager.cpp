/*
 * Holds back prop count changes until something on screen releases them, and starts the new-best
 * effect. AddPropsChangeDes sorts changes by reason into immediate dispatch or one of two first-in
 * first-out queues; DealPropsChangeDes empties one by runs of equal reason, DealBlockPropsChange
 * the other one entry at a time. Both release only when the head matches the given reason, so
 * releases must come in the order in which the changes were added. Create must run before use,
 * since it sets Instance and subscribes the handler.
 */
#include "presentation/effects/EffectViewManager.h"

#include "framework/log/D.h"
#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "engine/Log.h"
#include "framework/config/ConfCommon.h"
#include "framework/message/Messager.h"
#include "presentation/effects/PfxDefine.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "presentation/effects/PfxManager.h"
#include "screens/core/UIManager.h"

namespace Pfx {
namespace {
using Message::MessageCmd;
using Message::Messager;

// Logged when a release comes at the wrong time: {0} is the requested reason and {1}, in the
// second text, the reason at the head, both as numbers.
constexpr const char* EmptyQueue = "表现时机不对,Reason：{0}, 表现列表却为空";
constexpr const char* OtherHead = "表现时机不对,Reason：{0}, 接下来应该做的表现是{1}";

int32_t Number(PropsChangeReason reason) { return static_cast<int32_t>(reason); }
}  // namespace

void EffectViewManager::Create() {
    // Releasing first unsubscribes an earlier instance, so a repeated Create leaves a single
    // handler, with empty queues.
    Release();
    _owned = std::make_unique<EffectViewManager>();
    Instance = _owned.get();
    Instance->Init();
}

void EffectViewManager::Release() {
    // The subscription was made with the raw pointer, so it has to go before _owned is reset.
    if (_owned) Messager::Remove(MessageCmd::OnPropsCountChangeView, _owned.get(), &EffectViewManager::DealPropsChangeDes);
    Instance = nullptr;
    _owned.reset();
}

void EffectViewManager::Init() {
    _propsChangeQueue.clear();
    _blockPropsChange.clear();
    Messager::Add(MessageCmd::OnPropsCountChangeView, this, &EffectViewManager::DealPropsChangeDes);
}

void EffectViewManager::CheckPlayBreakRecord() {
    if (!_playBreakRecord) return;
    BreakRecord();
    _playBreakRecord = false;
}

void EffectViewManager::BreakRecord() {
    const Data::Level::LevelDataManager* level = Data::Level::LevelDataManager::Instance;
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    if (!level || !common || level->CurScore() < common->BestScoreShowScore) return;
    PfxManager* pfx = PfxManager::Instance;
    if (!pfx) return;
    if (!UI::UIManager::Instance) {
        Engine::Log::Warning("[EffectViewManager] no screen manager; the new-best effect is skipped");
        return;
    }
    Engine::Transform* center = UI::UIManager::Instance->QueryTransform("GamePlayGridCenter");
    if (!center) return;  // the screen manager logged the missing name
    const Engine::Vector3 at = center->position();
    // Missing game data counts as no combo, so the delay is then 0.
    const Data::Game::GameDataManager* game = Data::Game::GameDataManager::Instance;
    // After a combo the banner plays first.
    const float delay = game && game->Combos() >= 2 ? 1.0f : 0.0f;
    _breakRecordInfo = PfxInfoFactory::Pop(*PfxDefine::GetPath(PfxType::BestScore), Engine::Vector3(at.x, at.y, 0.0f),
                                           Engine::Vector3(), pfx->PlayParent(), 2.5f, delay, -1.0f, nullptr, true,
                                           false, false, true, true, Engine::Ease::Linear);
    pfx->ShowEffect(_breakRecordInfo, nullptr, false);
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
    // Copied before pop_front, as a reference to the head would dangle; popping before the
    // dispatch lets a listener see the queue already without this change.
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
    // With QuestionReward, QuestionReward, ShopGift queued, releasing QuestionReward takes the
    // first two; a later QuestionReward behind the ShopGift would wait for its own release.
    while (!_propsChangeQueue.empty() && _propsChangeQueue.front().Reason == reason) {
        released.push_back(_propsChangeQueue.front());
        _propsChangeQueue.pop_front();
    }
    for (const PropsChangeDes& des : released) Messager::Dispatch(MessageCmd::OnPropsCountChange, des);
}

}  // namespace Pfx
