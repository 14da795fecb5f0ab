// The effect runtime on a driven clock: when a shown request's object becomes active, when its callback fires,
// when it is done and recycled; stale handles; the request and payload pools.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "presentation/effects/BlackPfxData.h"
#include "presentation/effects/DragBlackPfxData.h"
#include "presentation/effects/EffectSender.h"
#include "presentation/effects/MsgPfxData.h"
#include "presentation/effects/PfxDefine.h"
#include "presentation/effects/ScoreTipPfxData.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PfxFixture.h"

namespace {

using Engine::Vector3;
using Pfx::PfxInfoFactory;
using Pfx::PfxInfoRef;

// Adds a request builder and callback bookkeeping to the fixture, so a test can count callbacks
// and see which transform the last one received.
class PfxRuntimeTest : public PfxFixture {
protected:
    // Builds a pooled request with origin (1, 2, 0) and no parent of its own. The default zero
    // target means no movement, and the default delayDestroy of -1 means no extra wait before the
    // object is taken down.
    PfxInfoRef Pop(const std::string& path, float duration, float delay = 0.0f, float delayDestroy = -1.0f,
                   bool fadeIn = false, bool fadeOut = false, bool loop = false, Vector3 target = {}) {
        return PfxInfoFactory::Pop(
            path, Vector3(1.0f, 2.0f, 0.0f), target, nullptr, duration, delay, delayDestroy,
            [this](Engine::Transform* t) {
                // Counting rather than setting a flag lets a test tell a repeated callback from a
                // single one.
                ++callbacks;
                callbackObject = t;
            },
            true, loop, false, fadeIn, fadeOut);
    }

    // Runs over all requests made through Pop in one test, so a test that loops over cases has to
    // reset it.
    int callbacks = 0;
    Engine::Transform* callbackObject = nullptr;
};

// Frame numbers: 0 is the moment of ShowEffect, n the n-th 0.25 s frame after it.
struct ShowCase {
    const char* name;
    const char* path;
    float delay;
    // Switches the fade in and the fade out together.
    bool fade;
    // Seconds between the finish and Done; the table expects -1 and 0 to behave alike.
    float delayDestroy;
    int activeAt;    // first frame the object is active
    int callbackAt;  // the frame whose per-frame pass calls back
    int doneAt;      // the frame at whose end Done is set
    int recycledAt;  // the frame whose per-frame pass takes it down
};

// Shows each case, steps frame by frame and records the first frame at which each of four events
// is seen. For the fading case, 0.5 s in, 1 s of life and 0.5 s out make 2 s, so Done comes at
// frame 8 and the takedown at 9. Its callback belongs to the finish at 1.5 s (frame 6), so it
// arrives in frame 7, before the fade out is over. A 0.3 s destroy delay needs two 0.25 s frames,
// which moves Done from 4 to 6 but leaves the callback at 5.
TEST_F(PfxRuntimeTest, ShowSequenceTimesActivationCallbackDoneAndRecycling) {
    const std::vector<ShowCase> cases = {
        // 1 s lifetime: finished and done after 4 frames, called back and taken down in the next.
        {"no delay", "Prefab/Fx/Plain", 0.0f, false, -1.0f, 0, 5, 4, 5},
        {"half second delay", "Prefab/Fx/Plain", 0.5f, false, -1.0f, 2, 7, 6, 7},
        // Fades wait 0.5 s in and 0.5 s out when the object carries a canvas group...
        {"fade with group", "Prefab/Fx/Faded", 0.0f, true, -1.0f, 0, 7, 8, 9},
        // ...and are skipped without one.
        {"fade without group", "Prefab/Fx/Plain", 0.0f, true, -1.0f, 0, 5, 4, 5},
        {"destroy delay 0.3 s", "Prefab/Fx/Plain", 0.0f, false, 0.3f, 0, 5, 6, 7},
        {"destroy delay 0 is none", "Prefab/Fx/Plain", 0.0f, false, 0.0f, 0, 5, 4, 5},
    };
    for (const ShowCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter carries over from the previous case, and the sampling below looks for
        // exactly 1.
        callbacks = 0;
        PfxInfoRef info = Pop(c.path, 1.0f, c.delay, c.delayDestroy, c.fade, c.fade);
        manager->ShowEffect(info, nullptr, false);
        // Held for the whole case, because once the effect is taken down GetEffect can no longer
        // supply the object for the checks after the loop.
        Engine::Ref<Engine::GameObject> obj = manager->GetEffect(info, false);
        ASSERT_TRUE(obj);
        std::optional<int> active, called, done, recycled;
        // Frame 0 is sampled before any time passes, which catches an object active at once.
        // Twelve frames leave room after the slowest case, which ends at 9.
        for (int frame = 0; frame <= 12; ++frame) {
            if (frame > 0) Frames(1);
            // Each optional is filled only while empty, so it keeps the first frame; an event that
            // never happens stays empty and fails its comparison.
            if (!active && obj->activeSelf() && manager->GetEffect(info, false)) active = frame;
            if (!called && callbacks == 1) called = frame;
            // The handle is tested before it is dereferenced, since it turns false once its
            // request is reused.
            if (!done && info && info->Done) done = frame;
            if (!recycled && page->ShownCount() == 0) recycled = frame;
        }
        EXPECT_EQ(active, c.activeAt);
        EXPECT_EQ(called, c.callbackAt);
        EXPECT_EQ(callbacks, 1) << "a finished request calls back exactly once";
        EXPECT_EQ(callbackObject, obj->transform());
        EXPECT_EQ(done, c.doneAt);
        EXPECT_EQ(recycled, c.recycledAt);
        EXPECT_FALSE(obj->activeSelf()) << "pooled objects are parked inactive";
        EXPECT_EQ(page->PooledObjectCount(c.path), 1u);
        EXPECT_TRUE(info->Done) << "a holder still sees that its effect is gone";
        // Still 1 after several cases, because every case takes the same request out of the pool
        // and gives it back.
        EXPECT_EQ(PfxInfoFactory::Count(), 1u);
        // The next show of the same path reuses that object and request.
        PfxInfoRef next = Pop(c.path, 1.0f);
        // Both handles point at the same storage; the old one is refused although the address is
        // unchanged.
        EXPECT_EQ(next.Shared(), info.Shared());
        EXPECT_FALSE(info) << "the old handle no longer reaches the request";
        manager->ShowEffect(next, nullptr, false);
        EXPECT_EQ(manager->GetEffect(next, false), obj.Get());
        // A 1 s effect without fades is down after 5 frames. The page has to be empty here, as the
        // next case reads an empty page as its own recycling.
        Frames(6);
        ASSERT_EQ(page->ShownCount(), 0u);
    }
}

// Samples the alpha along 0.5 s in, 1 s of life and 0.5 s out: 0 at the show, partial at 0.25 s,
// full at 0.75 s and falling again at 1.75 s.
TEST_F(PfxRuntimeTest, FadesDriveTheGroupAlpha) {
    PfxInfoRef info = Pop("Prefab/Fx/Faded", 1.0f, 0.0f, -1.0f, true, true);
    manager->ShowEffect(info, nullptr, false);
    auto* group = manager->GetEffect(info, false)->GetComponent<Engine::CanvasGroup>();
    // The alpha is already 0 before the first frame, so the object doesn't flash at full strength.
    EXPECT_FLOAT_EQ(group->alpha(), 0.0f);
    Frames(1);
    EXPECT_GT(group->alpha(), 0.0f);
    EXPECT_LT(group->alpha(), 1.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(group->alpha(), 1.0f);
    Frames(4);  // finished at frame 6, fading out
    EXPECT_LT(group->alpha(), 1.0f);
}

// Twenty frames are five whole 1 s rounds with no finish and no callback. Two more frames put the
// object between origin x 1 and target x 5, which holds only if a new round starts from the origin
// again.
TEST_F(PfxRuntimeTest, ALoopingRequestStaysUntilRemovedAndMovesFromItsOriginEachRound) {
    PfxInfoRef info = Pop("Prefab/Fx/Plain", 1.0f, 0.0f, -1.0f, false, false, true, Vector3(5.0f, 2.0f, 0.0f));
    manager->ShowEffect(info, nullptr, false);
    Engine::GameObject* obj = manager->GetEffect(info, false);
    Frames(20);
    EXPECT_EQ(callbacks, 0);
    EXPECT_FALSE(info->Finish);
    EXPECT_EQ(page->ShownCount(), 1u);
    Frames(2);  // half way through a round
    EXPECT_GT(obj->transform()->position().x, 1.0f);
    EXPECT_LT(obj->transform()->position().x, 5.0f);
    // Removal is what ends a looping request; without a fade, the next frame both calls back and
    // takes it down.
    manager->RemoveEffect(info, nullptr, false);
    Frames(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(page->ShownCount(), 0u);
}

// The whole vector decides whether an effect moves: (0, 0, 5) has zero x and y but still counts as
// a target, so that object travels from (1, 2) to (0, 0).
TEST_F(PfxRuntimeTest, AZeroTargetStaysAndAnyOtherTargetMovesAtDepthTen) {
    PfxInfoRef still = Pop("Prefab/Fx/Plain", 1.0f);
    PfxInfoRef deep = Pop("Prefab/Fx/Plain", 1.0f, 0.0f, -1.0f, false, false, false, Vector3(0.0f, 0.0f, 5.0f));
    manager->ShowEffect(still, nullptr, false);
    manager->ShowEffect(deep, nullptr, false);
    Engine::GameObject* a = manager->GetEffect(still, false);
    Engine::GameObject* b = manager->GetEffect(deep, false);
    EXPECT_EQ(a->transform()->position(), Vector3(1.0f, 2.0f, 10.0f)) << "shown at the origin, depth 10";
    Frames(4);
    EXPECT_EQ(a->transform()->position(), Vector3(1.0f, 2.0f, 10.0f));
    EXPECT_EQ(b->transform()->position(), Vector3(0.0f, 0.0f, 10.0f));
    // The depth is written into the request itself, so its holder reads 10 where 5 was passed.
    EXPECT_EQ(deep->TargetPos, Vector3(0.0f, 0.0f, 10.0f));
}

// Request and object both go from A to B, so A's handle differs from B's only in what it remembers
// of its own use. Calls through it must not reach B.
TEST_F(PfxRuntimeTest, AStaleHandleLeavesTheEffectThatReusedItsRequestAndObjectAlone) {
    PfxInfoRef a = Pop("Prefab/Fx/Plain", 1.0f);
    manager->ShowEffect(a, nullptr, false);
    Engine::GameObject* objA = manager->GetEffect(a, false);
    // Four frames of life and one for the takedown, which puts both the request and the object
    // back in their pools.
    Frames(5);
    ASSERT_EQ(page->ShownCount(), 0u);

    // A separate counter, since the fixture's already holds A's callback.
    int bCallbacks = 0;
    PfxInfoRef b = PfxInfoFactory::Pop("Prefab/Fx/Plain", Vector3(), Vector3(), nullptr, 1.0f, 0.0f, -1.0f,
                                       [&](Engine::Transform*) { ++bCallbacks; });
    // The test proves something only if B really got A's request, and the object check below
    // serves the same purpose.
    ASSERT_EQ(b.Shared(), a.Shared());
    manager->ShowEffect(b, nullptr, false);
    ASSERT_EQ(manager->GetEffect(b, false), objA);

    manager->RemoveEffect(a, nullptr, false);
    manager->EffectHide(a, false);
    EXPECT_EQ(manager->GetEffect(a, false), nullptr);
    // Gives a wrongly accepted removal a frame in which to show itself.
    Frames(1);
    EXPECT_TRUE(objA->activeSelf());
    EXPECT_FALSE(b->Finish) << "B runs on untouched";
    // The fifth frame since B was shown, the usual callback frame for a 1 s effect.
    Frames(4);
    EXPECT_EQ(bCallbacks, 1);
}

// The 0.5 s delay would activate the object in frame 2, and the removal comes after frame 1. The
// request still runs its ending: one callback, and the object goes back to the pool without its
// behaviour being shown.
TEST_F(PfxRuntimeTest, ARemovalDuringTheDelayMeansTheObjectNeverShows) {
    PfxInfoRef info = Pop("Prefab/Fx/Plain", 1.0f, 0.5f);
    manager->ShowEffect(info, nullptr, false);
    Engine::GameObject* obj = manager->GetEffect(info, false);
    auto* behaviour = obj->GetComponent<RecordingPfx>();
    Frames(1);
    manager->RemoveEffect(info, nullptr, false);
    // Eight frames reach well past the delay, so a late activation would be caught.
    for (int i = 0; i < 8; ++i) {
        Frames(1);
        EXPECT_FALSE(obj->activeSelf());
    }
    EXPECT_EQ(behaviour->shows, 0);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(page->ShownCount(), 0u);
    EXPECT_EQ(page->PooledObjectCount("Prefab/Fx/Plain"), 1u);
}

// The 10 s lifetime rules out a natural end. Two frames cover the 0.5 s fade and set Done; the
// callback and the takedown follow together in the third.
TEST_F(PfxRuntimeTest, ARemovalWithAFadeTakesHalfASecond) {
    PfxInfoRef info = Pop("Prefab/Fx/Faded", 10.0f, 0.0f, -1.0f, false, true);
    manager->ShowEffect(info, nullptr, false);
    manager->RemoveEffect(info, nullptr, false);
    Frames(2);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(info->Done);
    Frames(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(page->ShownCount(), 0u);
}

// Without an object the timing stays the same: 0.5 s of delay and 1 s of life are 6 frames, and
// the callback comes in the seventh.
TEST_F(PfxRuntimeTest, APathThatLoadsNothingStillWaitsCallsBackWithNoObjectAndIsRecycled) {
    LogCapture log;
    PfxInfoRef info = Pop("Prefab/Fx/Missing", 1.0f, 0.5f);
    manager->ShowEffect(info, nullptr, false);
    EXPECT_EQ(manager->GetEffect(info, false), nullptr);
    // A non-null marker that is never dereferenced. Without it, the null check below would pass
    // even if the callback had not stored anything.
    callbackObject = reinterpret_cast<Engine::Transform*>(1);
    Frames(6);
    EXPECT_EQ(callbacks, 0);
    Frames(1);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(callbackObject, nullptr);
    EXPECT_EQ(page->ShownCount(), 0u);
    EXPECT_EQ(PfxInfoFactory::Count(), 1u);
}

// The final false keeps the request out of the pool. A 0.5 s life ends at frame 2 and the takedown
// follows in frame 3, so four frames are enough.
TEST_F(PfxRuntimeTest, ARequestOutsideThePoolLivesWhileHeldAndItsObjectIsDestroyed) {
    PfxInfoRef info =
        PfxInfoFactory::Pop("Prefab/Fx/Plain", Vector3(), Vector3(), nullptr, 0.5f, 0.0f, -1.0f, nullptr, false);
    EXPECT_FALSE(info->IsFromPool);
    manager->ShowEffect(info, nullptr, false);
    // This reference turns false when the object is destroyed, which a raw pointer could not
    // report.
    Engine::Ref<Engine::GameObject> obj = manager->GetEffect(info, false);
    Frames(4);
    EXPECT_FALSE(obj) << "destroyed, not pooled";
    EXPECT_EQ(PfxInfoFactory::Count(), 0u);
    ASSERT_TRUE(info) << "the caller's handle keeps the request";
    EXPECT_TRUE(info->Done);
}

// Follows one payload from its pool to the behaviour and back. The object must already be active
// when the behaviour receives it.
TEST_F(PfxRuntimeTest, ShowingPassesThePayloadAndRecyclesIt) {
    auto data = Pfx::PfxDataFactory::Pop<Pfx::MsgPfxData>();
    data->Msg = "hello";
    PfxInfoRef info = Pop("Prefab/Fx/Plain", 0.5f);
    manager->ShowEffect(info, data, true);
    auto* behaviour = manager->GetEffect(info, true)->GetComponent<RecordingPfx>();
    EXPECT_EQ(behaviour->shows, 1);
    EXPECT_EQ(behaviour->lastData, data.get());
    EXPECT_TRUE(behaviour->activeAtShow);
    Frames(3);
    // Counted before the next Pop, which takes the payload out again.
    EXPECT_EQ(Pfx::PfxDataFactory::Count<Pfx::MsgPfxData>(), 1u);
    // This Pop also runs the reset that the next line checks; the message is read through the old
    // pointer because both point at the same payload.
    EXPECT_EQ(Pfx::PfxDataFactory::Pop<Pfx::MsgPfxData>(), data);
    EXPECT_TRUE(data->Msg.empty()) << "DataReset on reuse";
}

// The second request names another parent, but the object comes from the pool and stays under the
// default parent. The parent in a request therefore can't be relied on for a reused object.
TEST_F(PfxRuntimeTest, APooledObjectKeepsItsFirstParent) {
    Engine::GameObject* other = Engine::GameObject::Create("Other");
    PfxInfoRef first = Pop("Prefab/Fx/Plain", 0.5f);
    manager->ShowEffect(first, nullptr, false);
    Engine::GameObject* obj = manager->GetEffect(first, false);
    EXPECT_EQ(obj->transform()->parent(), manager->DefaultParent());
    Frames(3);
    PfxInfoRef second = PfxInfoFactory::Pop("Prefab/Fx/Plain", Vector3(), Vector3(), other->transform(), 0.5f, 0, -1);
    manager->ShowEffect(second, nullptr, false);
    EXPECT_EQ(manager->GetEffect(second, false), obj);
    EXPECT_EQ(obj->transform()->parent(), manager->DefaultParent());
}

// Ids grow with every Pop, not with every new request: c reuses a's storage, older than b's, and
// still gets a higher id than b.
TEST_F(PfxRuntimeTest, RequestsTakeIncreasingIdsAlsoWhenReused) {
    PfxInfoRef a = Pop("Prefab/Fx/Plain", 1.0f);
    PfxInfoRef b = Pop("Prefab/Fx/Plain", 1.0f);
    EXPECT_GT(b.Id(), a.Id());
    // Returned by hand without being shown. b stays out, so the next Pop can only reuse a's
    // request.
    PfxInfoFactory::Push(a.Shared());
    PfxInfoRef c = Pop("Prefab/Fx/Plain", 1.0f);
    EXPECT_EQ(c.Shared(), a.Shared());
    EXPECT_GT(c.Id(), b.Id());
    EXPECT_FALSE(a);
    EXPECT_TRUE(a.IsGone());
}

// The two starting states differ on purpose: BlockAlpha is 0 on a new payload and 50 on a reused
// one, so the value tells which path ran.
TEST_F(PfxRuntimeTest, PayloadsRunInitWhenNewAndDataResetWhenReused) {
    auto drag = Pfx::PfxDataFactory::Pop<Pfx::DragBlackPfxData>();
    EXPECT_EQ(drag->BlockAlpha, 0);
    // Dirties a field so that the reset on reuse can be seen.
    drag->RectX = 7;
    Pfx::PfxDataFactory::Push(drag);
    auto again = Pfx::PfxDataFactory::Pop<Pfx::DragBlackPfxData>();
    EXPECT_EQ(again, drag);
    EXPECT_EQ(again->BlockAlpha, 50);
    EXPECT_EQ(again->RectX, 0);

    auto black = Pfx::PfxDataFactory::Pop<Pfx::BlackPfxData>();
    // Room for three entries is reserved up front on a new payload.
    EXPECT_GE(black->X.capacity(), 3u);
    black->Count = 2;
    black->X = {1, 2};
    Pfx::PfxDataFactory::Push(black);
    // Pushing null is accepted, and the Pops after it still work.
    Pfx::PfxDataFactory::Push(nullptr);
    auto tip = Pfx::PfxDataFactory::Pop<Pfx::ScoreTipPfxData>();
    // black is waiting in the pool at this moment, so a pool shared between types could have
    // handed it out here.
    EXPECT_NE(static_cast<void*>(tip.get()), static_cast<void*>(black.get())) << "pooled by run-time type";
    auto reused = Pfx::PfxDataFactory::Pop<Pfx::BlackPfxData>();
    EXPECT_EQ(reused->Count, 0);
    EXPECT_TRUE(reused->X.empty());
}

// An empty handle is accepted by all three calls: nothing is shown, nothing is removed and the
// lookup gives null.
TEST_F(PfxRuntimeTest, ANullRequestOrAMissingPageDoesNothing) {
    manager->ShowEffect(PfxInfoRef(), nullptr, true);
    manager->RemoveEffect(PfxInfoRef(), nullptr, true);
    EXPECT_EQ(manager->GetEffect(PfxInfoRef(), true), nullptr);
    EXPECT_EQ(page->ShownCount(), 0u);
}

// Two requests use the same sender object in turn, and each must find only its own end handler
// there.
TEST_F(PfxRuntimeTest, TheRequestsEventsAreHookedWhileShownAndUnhookedWhenTakenDown) {
    int ends = 0;
    // The last argument is the end handler; the two null arguments before it leave the other
    // handlers unset.
    PfxInfoRef info = PfxInfoFactory::Pop("Prefab/Fx/Sender", Vector3(), Vector3(), nullptr, 2.0f, 0.0f, -1.0f, nullptr,
                                          true, false, false, false, false, Engine::Ease::Linear, nullptr, nullptr,
                                          Pfx::MakeAction([&] { ++ends; }));
    manager->ShowEffect(info, nullptr, false);
    auto* sender = manager->GetEffect(info, false)->GetComponent<Pfx::EffectSender>();
    EXPECT_EQ(sender->EndEvent.Count(), 1u);
    sender->End();
    sender->End();
    EXPECT_EQ(ends, 1) << "an event is called once, then cleared";
    // Popped while the first request is still in use, so it is a separate request. Adding 10
    // instead of 1 lets the total show which handler ran: 11 is one call of each.
    PfxInfoRef other = PfxInfoFactory::Pop("Prefab/Fx/Sender", Vector3(), Vector3(), nullptr, 2.0f, 0.0f, -1.0f,
                                           nullptr, true, false, false, false, false, Engine::Ease::Linear, nullptr,
                                           nullptr, Pfx::MakeAction([&] { ends += 10; }));
    // The object has to be back in the pool before the next show, or the second request would get
    // a different sender.
    manager->RemoveEffect(info, nullptr, false);
    Frames(1);
    manager->ShowEffect(other, nullptr, false);
    EXPECT_EQ(manager->GetEffect(other, false)->GetComponent<Pfx::EffectSender>(), sender);
    EXPECT_EQ(sender->EndEvent.Count(), 1u);
    sender->End();
    EXPECT_EQ(ends, 11);
}

TEST(PfxDefineTest, FortyTwoKindsFollowThePathRule) {
    const auto& paths = Pfx::PfxDefine::PfxPath();
    EXPECT_EQ(paths.size(), 42u);
    // count() gives 0 or 1 per key, so a zero sum means that none of the three is in the map.
    EXPECT_EQ(paths.count(0) + paths.count(100) + paths.count(200), 0u);
    // The paths can't be derived from the type names: MatchCrossBomb shares the MatchSnag prefab,
    // BombCreatePfx uses RocketCreatePfx, and some paths lack the Play folder.
    const std::vector<std::pair<Pfx::PfxType, std::string>> expect = {
        {Pfx::PfxType::PlayCombo2, "Prefab/Pfx/Play/PlayCombo2"},
        {Pfx::PfxType::PropsElimGroup, "Prefab/Pfx/Play/PropsElimGroup"},
        {Pfx::PfxType::FlyStarArrived, "Prefab/Pfx/StarEndRing"},
        {Pfx::PfxType::ColorChangeG, "Prefab/Pfx/Play/ColorChangeG"},
        {Pfx::PfxType::ColorBombFlyB, "Prefab/Pfx/ColorBombFlyB"},
        {Pfx::PfxType::Coin, "Prefab/Pfx/CoinPfx"},
        {Pfx::PfxType::MatchSnag, "Prefab/Pfx/Play/MatchSnag"},
        {Pfx::PfxType::MatchCrossBomb, "Prefab/Pfx/Play/MatchSnag"},
        {Pfx::PfxType::GameGoal, "Prefab/Pfx/Play/GameGoal"},
        {Pfx::PfxType::TipsMatchColor2, "Prefab/Pfx/TipsMatchColor2"},
        {Pfx::PfxType::TipRotate, "Prefab/Pfx/TipsRotate"},
        {Pfx::PfxType::BombCreatePfx, "Prefab/Pfx/Play/RocketCreatePfx"},
        {Pfx::PfxType::BombTipArrowPfx, "Prefab/Pfx/Play/TipsArrow"},
    };
    for (const auto& [type, path] : expect) {
        // Stops the test before the next line would dereference a null path.
        ASSERT_NE(Pfx::PfxDefine::GetPath(type), nullptr) << Pfx::PfxTypeName(type);
        EXPECT_EQ(*Pfx::PfxDefine::GetPath(type), path);
    }
    // A kind without a path gives null rather than an empty string, so callers have to check
    // before dereferencing.
    EXPECT_EQ(Pfx::PfxDefine::GetPath(Pfx::PfxType::Anim), nullptr);
}

}  // namespace

namespace {

// Lifetimes of 1, 0.5 and 1.5 s are taken down in frames 5, 3 and 7. The one shown second goes
// first, so its removal must not disturb the entries on either side of it.
TEST_F(PfxRuntimeTest, TakingOneEffectDownLeavesTheOthersShowing) {
    std::vector<PfxInfoRef> infos;
    for (float duration : {1.0f, 0.5f, 1.5f}) {
        infos.push_back(Pop("Prefab/Fx/Plain", duration));
        manager->ShowEffect(infos.back(), nullptr, false);
    }
    Frames(3);  // the middle one is taken down
    EXPECT_EQ(page->ShownCount(), 2u);
    EXPECT_NE(manager->GetEffect(infos[0], false), nullptr);
    EXPECT_EQ(manager->GetEffect(infos[1], false), nullptr);
    EXPECT_NE(manager->GetEffect(infos[2], false), nullptr);
    // Five frames in total, the takedown frame of the 1 s effect.
    Frames(2);
    EXPECT_EQ(page->ShownCount(), 1u);
    EXPECT_NE(manager->GetEffect(infos[2], false), nullptr);
    Frames(2);
    EXPECT_EQ(page->ShownCount(), 0u);
    // One callback per request, all counted by the same fixture counter.
    EXPECT_EQ(callbacks, 3);
}

}  // namespace
