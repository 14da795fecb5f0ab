#pragma once
#include <deque>
#include <memory>

#include "engine/math/Vector3.h"
#include "presentation/effects/PfxInfo.h"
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

    // The new-best effect is due: the score sets it when a game first passes the best score.
    void SetPlayBreakRecord(bool flag) { _playBreakRecord = flag; }
    bool playBreakRecord() const { return _playBreakRecord; }
    // At a round's end: plays the new-best effect when it is due, and clears the flag either way.
    void CheckPlayBreakRecord();
    // Shows the new-best effect over the board's centre (1 s later after a combo of 2 or more); nothing while
    // the score is below the configured showing score.
    void BreakRecord();
    // The new-best effect's request last shown (empty before), for tests.
    const PfxInfoRef& BreakRecordInfo() const { return _breakRecordInfo; }

    // Waiting changes, for the pages that show a count before its release and for tests.
    const std::deque<PropsChangeDes>& PropsChangeQueue() const { return _propsChangeQueue; }
    const std::deque<PropsChangeDes>& BlockPropsChange() const { return _blockPropsChange; }

private:
    std::deque<PropsChangeDes> _propsChangeQueue;
    std::deque<PropsChangeDes> _blockPropsChange;
    bool _playBreakRecord = false;
    PfxInfoRef _breakRecordInfo;

    static inline std::unique_ptr<EffectViewManager> _owned;
};

}  // namespace Pfx
