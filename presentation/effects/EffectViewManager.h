#pragma once
#include <deque>
#include <memory>

#include "engine/math/Vector3.h"
#include "presentation/effects/PropsChangeDes.h"
#include "presentation/effects/PropsChangeReason.h"

namespace Pfx {

// Times when a changed prop or coin count reaches the pages, so that a counter rises when the player sees
// where the change came from: plain changes at once, reward changes when their reward page releases them,
// coins from the board when the eliminated element's effect gets there.
class EffectViewManager {
public:
    static inline EffectViewManager* Instance = nullptr;

    // Constructs Instance and runs Init (subscribes to OnPropsCountChangeView).
    static void Create();
    // Unsubscribes and drops Instance.
    static void Release();
    void Init();

    // Takes one count change: Normal is dispatched as OnPropsCountChange now, QuestionReward and ShopGift wait
    // for their page, BlockEliminate waits for the board; any other reason is dropped.
    void AddPropsChangeDes(const PropsChangeDes& des);
    // Releases the next board change (exactly one) as OnPropsChangeFromGrid from startPos, when the queue's head
    // has this reason; otherwise logs and keeps the queue.
    void DealBlockPropsChange(PropsChangeReason reason, const Engine::Vector3& startPos);
    // Handler of OnPropsCountChangeView: releases the head and every following change of the same reason, when
    // the head has this reason; otherwise logs and keeps the queue.
    void DealPropsChangeDes(PropsChangeReason reason);

    // Waiting changes, for the pages that show a count before its release and for tests.
    const std::deque<PropsChangeDes>& PropsChangeQueue() const { return _propsChangeQueue; }
    const std::deque<PropsChangeDes>& BlockPropsChange() const { return _blockPropsChange; }

private:
    std::deque<PropsChangeDes> _propsChangeQueue;
    std::deque<PropsChangeDes> _blockPropsChange;

    static inline std::unique_ptr<EffectViewManager> _owned;
};

}  // namespace Pfx
