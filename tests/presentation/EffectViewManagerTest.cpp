/*
 * Exercises the two queues behind the props display: a change is either shown at once, held in a
 * reward queue until a view message names its reason, or held in a board queue until
 * DealBlockPropsChange hands one out with a position. The fixture builds the singleton before a
 * test body and releases it afterwards, while a recorder member collects what was shown. Tests
 * feed changes in through AddPropsChangeDes, trigger a release, and then compare the recorder's
 * list with the queue sizes and the captured log text.
 */
#include <gtest/gtest.h>

#include "framework/message/Messager.h"
#include "presentation/effects/EffectViewManager.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PropsChangeRecorder.h"

namespace {
using Config::PropsType;
using Pfx::EffectViewManager;
using Pfx::PropsChangeDes;
using Pfx::PropsChangeReason;

// These checks pin the payload of the three messages at compile time, so a changed signature stops
// the build here. The grid variant carries a world position in addition to the change itself.
static_assert(Message::MessageAccepts<Message::MessageCmd::OnPropsCountChange, PropsChangeDes>);
static_assert(Message::MessageAccepts<Message::MessageCmd::OnPropsChangeFromGrid, PropsChangeDes, Engine::Vector3>);
static_assert(Message::MessageAccepts<Message::MessageCmd::OnPropsCountChangeView, PropsChangeReason>);

class EffectViewManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        EffectViewManager::Create();
        evm = EffectViewManager::Instance;
    }
    void TearDown() override { EffectViewManager::Release(); }
    static PropsChangeDes Des(PropsType type, int32_t from, int32_t to, PropsChangeReason reason) {
        return PropsChangeDes(type, from, to, reason);
    }

    EffectViewManager* evm = nullptr;
    PropsChangeRecorder recorder;
};

TEST_F(EffectViewManagerTest, NormalIsShownAtOnceAndAnUnknownReasonIsDropped) {
    evm->AddPropsChangeDes(Des(PropsType::Hammer, 2, 3, PropsChangeReason::Normal));
    ASSERT_EQ(recorder.heard.size(), 1u);
    EXPECT_EQ(recorder.heard[0].des, Des(PropsType::Hammer, 2, 3, PropsChangeReason::Normal));
    EXPECT_FALSE(recorder.heard[0].fromGrid);
    // The casts produce two reasons the manager does not know. Neither change may be shown or
    // parked in a queue, so the count stays at the 1 left by the Hammer change.
    evm->AddPropsChangeDes(Des(PropsType::Coin, 0, 5, static_cast<PropsChangeReason>(4)));
    evm->AddPropsChangeDes(Des(PropsType::Coin, 0, 5, static_cast<PropsChangeReason>(-1)));
    EXPECT_EQ(recorder.heard.size(), 1u);
    EXPECT_TRUE(evm->PropsChangeQueue().empty());
    EXPECT_TRUE(evm->BlockPropsChange().empty());
}

TEST_F(EffectViewManagerTest, RewardChangesWaitForTheirPageAndAreReleasedByReasonInOrder) {
    LogCapture log;
    evm->AddPropsChangeDes(Des(PropsType::Coin, 0, 100, PropsChangeReason::ShopGift));
    evm->AddPropsChangeDes(Des(PropsType::Hammer, 1, 4, PropsChangeReason::ShopGift));
    evm->AddPropsChangeDes(Des(PropsType::Dye, 1, 2, PropsChangeReason::QuestionReward));
    EXPECT_TRUE(recorder.heard.empty());

    // The questionnaire's release comes too early: the head is a gift; nothing moves.
    Message::Messager::Dispatch(Message::MessageCmd::OnPropsCountChangeView, PropsChangeReason::QuestionReward);
    EXPECT_TRUE(recorder.heard.empty());
    // The logged text names the reason that is due next, which is 2 for the ShopGift entry at the
    // head.
    EXPECT_TRUE(log.Contains("接下来应该做的表现是2"));
    EXPECT_EQ(evm->PropsChangeQueue().size(), 3u);

    // One message releases the whole run of matching entries at the head: Coin and Hammer leave in
    // the order they were added, and Dye stays because its reason differs, so 3 - 2 = 1 remains.
    Message::Messager::Dispatch(Message::MessageCmd::OnPropsCountChangeView, PropsChangeReason::ShopGift);
    ASSERT_EQ(recorder.heard.size(), 2u);
    EXPECT_EQ(recorder.heard[0].des.PType, PropsType::Coin);
    EXPECT_EQ(recorder.heard[1].des.PType, PropsType::Hammer);
    ASSERT_EQ(evm->PropsChangeQueue().size(), 1u);

    Message::Messager::Dispatch(Message::MessageCmd::OnPropsCountChangeView, PropsChangeReason::QuestionReward);
    ASSERT_EQ(recorder.heard.size(), 3u);
    EXPECT_EQ(recorder.heard[2].des.PType, PropsType::Dye);

    Message::Messager::Dispatch(Message::MessageCmd::OnPropsCountChangeView, PropsChangeReason::ShopGift);
    EXPECT_TRUE(log.Contains("表现列表却为空"));
    EXPECT_EQ(recorder.heard.size(), 3u);
}

TEST_F(EffectViewManagerTest, BoardChangesAreReleasedOnePerEliminatedElement) {
    LogCapture log;
    // The steps 0 to 1, 1 to 2 and 2 to 3 differ in NewNum, which lets the loop below tell which
    // entry was released.
    for (int32_t i = 0; i < 3; ++i) evm->AddPropsChangeDes(Des(PropsType::Coin, i, i + 1, PropsChangeReason::BlockEliminate));
    EXPECT_TRUE(recorder.heard.empty());
    for (int32_t i = 0; i < 3; ++i) {
        // A single call frees a single entry, oldest first. With i = 1 the recorder holds two
        // entries and the newest is the change to 2, at position (1, 2, 0).
        evm->DealBlockPropsChange(PropsChangeReason::BlockEliminate, Engine::Vector3(1.0f * i, 2.0f, 0.0f));
        ASSERT_EQ(recorder.heard.size(), static_cast<size_t>(i + 1));
        EXPECT_TRUE(recorder.heard.back().fromGrid);
        EXPECT_EQ(recorder.heard.back().des.NewNum, i + 1);
        EXPECT_EQ(recorder.heard.back().pos, Engine::Vector3(1.0f * i, 2.0f, 0.0f));
    }
    evm->DealBlockPropsChange(PropsChangeReason::BlockEliminate, Engine::Vector3());
    EXPECT_EQ(recorder.heard.size(), 3u);
    EXPECT_TRUE(log.Contains("表现时机不对,Reason：3, 表现列表却为空"));
    // Board and reward queues are separate: a reward release never takes a board change.
    evm->AddPropsChangeDes(Des(PropsType::Coin, 3, 4, PropsChangeReason::BlockEliminate));
    Message::Messager::Dispatch(Message::MessageCmd::OnPropsCountChangeView, PropsChangeReason::BlockEliminate);
    EXPECT_EQ(evm->BlockPropsChange().size(), 1u);
    EXPECT_EQ(recorder.heard.size(), 3u);
}

TEST_F(EffectViewManagerTest, ReleaseUnsubscribes) {
    evm->AddPropsChangeDes(Des(PropsType::Coin, 0, 1, PropsChangeReason::ShopGift));
    // The manager goes away with a gift still pending. A subscription left behind would let the
    // next dispatch reach a released object.
    EffectViewManager::Release();
    Message::Messager::Dispatch(Message::MessageCmd::OnPropsCountChangeView, PropsChangeReason::ShopGift);
    EXPECT_TRUE(recorder.heard.empty());
    EffectViewManager::Create();
    // A count of 1 means the new instance did not join a stale subscription. It also leaves an
    // instance for TearDown to release.
    EXPECT_EQ(Message::Messager::Count(Message::MessageCmd::OnPropsCountChangeView), 1);
}

}  // namespace
