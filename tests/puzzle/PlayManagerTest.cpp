#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/DelayedTasks.h"
#include "framework/store/PlayData.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/engine/PlayManager.h"
#include "control/data/GameDataManager.h"
#include "puzzle/engine/states/GoUpState.h"
#include "tests/fixtures/AsciiBoard.h"
#include "tests/fixtures/DrawRecorder.h"
#include "tests/fixtures/TurnFixture.h"

namespace {

using Logic::Play::BasePlayCmd;
using Logic::Play::PlayManager;
using Logic::Play::RoundState;
using Data::Play::WaitBlockType;

// A command that logs each of its steps (its name and the frame) and finishes when told.
class ProbeCmd : public BasePlayCmd {
public:
    ProbeCmd(std::string name, std::vector<std::string>* log) : _name(std::move(name)), _log(log) {}

    int32_t Steps = 0;
    int64_t FirstStepFrame = -1;
    bool FinishOnNextStep = false;
    // Queued on the engine during this command's first step.
    std::shared_ptr<BasePlayCmd> QueueOnStep;

    void OnUpdate() override {
        ++Steps;
        if (FirstStepFrame < 0) FirstStepFrame = Engine::Time::frameCount();
        if (_log) _log->push_back(_name);
        if (QueueOnStep) {
            PlayManager::Instance->AddCmd(QueueOnStep);
            QueueOnStep.reset();
        }
        if (FinishOnNextStep) Done();
    }
    // Starts a delayed task that this command owns.
    void StartDelay(int32_t ms, bool* ran) {
        Track(Engine::Delay(ms, Guard(this, [ran](ProbeCmd*) { *ran = true; })));
    }

private:
    std::string _name;
    std::vector<std::string>* _log;
};

std::shared_ptr<ProbeCmd> Probe(const std::string& name, std::vector<std::string>* log = nullptr) {
    return std::make_shared<ProbeCmd>(name, log);
}

std::vector<std::string> Names(const std::vector<Logic::Play::PlayCmdPtr>& cmds,
                               const std::vector<std::shared_ptr<ProbeCmd>>& all, const std::vector<std::string>& names) {
    std::vector<std::string> out;
    for (const auto& c : cmds) {
        for (size_t i = 0; i < all.size(); ++i) {
            if (c == all[i]) out.push_back(names[i]);
        }
    }
    return out;
}

class PlayManagerTest : public TurnFixture {
protected:
    PlayManager& E() { return W().Play(); }
};

TEST_F(PlayManagerTest, TheRunningListStepsLastFirstAndAFinishedCommandSwapsWithTheLastUnfinished) {
    struct Case {
        std::vector<std::string> finishing;
        std::vector<std::string> left;
    };
    const Case cases[] = {{{"B"}, {"A", "D", "C"}}, {{"B", "D"}, {"A", "C"}}, {{}, {"A", "B", "C", "D"}},
                          {{"A", "B", "C", "D"}, {}}, {{"D"}, {"A", "B", "C"}}, {{"A"}, {"D", "B", "C"}}};
    const std::vector<std::string> names = {"A", "B", "C", "D"};
    for (const Case& c : cases) {
        std::vector<std::string> log;
        std::vector<std::shared_ptr<ProbeCmd>> all;
        for (const auto& n : names) {
            all.push_back(Probe(n, &log));
            E().AddCmd(all.back());
        }
        E().UpdateCmds();  // they join
        EXPECT_TRUE(log.empty());
        for (size_t i = 0; i < names.size(); ++i) {
            for (const auto& f : c.finishing) {
                if (f == names[i]) all[i]->FinishOnNextStep = true;
            }
        }
        E().UpdateCmds();
        EXPECT_EQ(log, (std::vector<std::string>{"D", "C", "B", "A"}));
        EXPECT_EQ(Names(E().RunningCmds(), all, names), c.left);
        E().ReloadCmds();
    }
}

TEST_F(PlayManagerTest, ACommandDoneInItsInitGetsExactlyOneStep) {
    auto cmd = Probe("A");
    cmd->Done();
    E().AddCmd(cmd);
    E().AddCmd(nullptr);  // ignored
    EXPECT_TRUE(E().HasCmds());
    E().UpdateCmds();
    EXPECT_EQ(cmd->Steps, 0);
    E().UpdateCmds();
    EXPECT_EQ(cmd->Steps, 1);
    EXPECT_FALSE(E().HasCmds());
    E().UpdateCmds();
    EXPECT_EQ(cmd->Steps, 1);
}

TEST_F(PlayManagerTest, JoinAndFirstStepFramesDependOnWhenACommandWasQueued) {
    W().EmptyGame(1);
    // Queued between frames, with a turn running: joins in the next frame, first steps in the one after.
    auto between = Probe("between");
    E().AddCmd(between);
    E().SwitchState(RoundState::Idle);
    const int64_t f0 = W().Frame();
    W().Step();
    EXPECT_EQ(between->Steps, 0);
    EXPECT_EQ(E().RunningCmds().size(), 1u);
    W().Step();
    EXPECT_EQ(between->FirstStepFrame, f0 + 2);

    // Queued by a command's step in frame F: joins at the end of that update and first steps in F + 1.
    auto child = Probe("child");
    auto parent = Probe("parent");
    parent->QueueOnStep = child;
    E().AddCmd(parent);
    W().Step();  // parent joins
    W().Step();  // parent's first step queues child
    const int64_t f1 = W().Frame();
    EXPECT_EQ(parent->FirstStepFrame, f1);
    W().Step();
    EXPECT_EQ(child->FirstStepFrame, f1 + 1);

    // Queued while no turn runs: waits, then joins in the first update of the next turn.
    between->Done();
    parent->Done();
    child->Done();
    W().RunTurn();
    ASSERT_FALSE(E().IsRunning);
    auto waiting = Probe("waiting");
    E().AddCmd(waiting);
    W().Step(5);
    EXPECT_EQ(waiting->Steps, 0);
    EXPECT_EQ(E().QueuedCmds().size(), 1u);
    E().SwitchState(RoundState::Idle);
    const int64_t f2 = W().Frame();
    W().Step(2);
    EXPECT_EQ(waiting->FirstStepFrame, f2 + 2);
    waiting->Done();
    W().RunTurn();
}

TEST_F(PlayManagerTest, ACommandQueuedByAStatesEnterJoinsNextFrameAndStepsTheFrameAfter) {
    W().EmptyGame(2);
    // A lone element in the air: Idle finds no command in frame F, AutoMove's Enter queues the slide.
    AsciiBoard::Fill(W().Grid(), {". . . . . . . .", ". . . . . . . .", ". . . . . . . .", ". . . . . . . .",
                                  ". . . . . . . .", ". . . R . . . .", ". . . . . . . .", ". . . . . . . .",
                                  ". . . . . . . .", ". . . . . . . ."});
    E().SwitchState(RoundState::Idle);
    W().Step();  // frame F: Idle -> AutoMove, the slide is queued
    EXPECT_EQ(E().CurState(), RoundState::AutoMove);
    EXPECT_EQ(E().QueuedCmds().size(), 1u);
    EXPECT_TRUE(E().RunningCmds().empty());
    W().Step();  // F + 1: it joins
    EXPECT_TRUE(E().QueuedCmds().empty());
    EXPECT_EQ(E().RunningCmds().size(), 1u);
    W().RunTurn();
    EXPECT_EQ(W().Board().back(), ". . . R . . . .");
}

TEST_F(PlayManagerTest, SwitchingToTheCurrentStateCallsNothing) {
    W().EmptyGame(3);
    E().SwitchState(RoundState::None);
    EXPECT_FALSE(E().IsRunning);
    // BombStar's entry queues a command; entering it again without leaving must not queue another.
    E().SetGenerateOn(false);
    E().SwitchState(RoundState::Info);
    EXPECT_EQ(E().CurState(), RoundState::BombStar);  // Info passes on at once without a deal
    ASSERT_EQ(E().QueuedCmds().size(), 1u);
    E().SwitchState(RoundState::BombStar);
    EXPECT_EQ(E().QueuedCmds().size(), 1u) << "no second lightning-flag command";
    E().Reload();
    EXPECT_FALSE(E().IsRunning);
    EXPECT_TRUE(E().IsGameEnd);
}

TEST_F(PlayManagerTest, ADealDrawsItsOwnTagsAroundTheGeneratorsDraws) {
    const std::vector<std::string> own = {"StarPos", "GenerateGenType", "FirstGeneratePos", "UpdateGeneratePos"};
    for (int32_t num : {3, 2, 1}) {
        W().EmptyGame(77);
        DrawRecorder draws;
        E().GenerateManyBlock(false, num, 0, 0);
        std::vector<std::string> tags = draws.Tags();
        ASSERT_GE(tags.size(), 3u);
        EXPECT_EQ(tags.front(), "StarPos");
        EXPECT_EQ(tags[tags.size() - 2], "FirstGeneratePos");
        EXPECT_EQ(tags.back(), "UpdateGeneratePos");
        std::vector<std::string> mine;
        for (const auto& t : tags) {
            if (std::find(own.begin(), own.end(), t) != own.end()) mine.push_back(t);
        }
        if (num == 3) {
            EXPECT_EQ(tags[1], "GenerateGenType") << "drawn before the first block is generated";
            EXPECT_EQ(mine, own);
        } else {
            EXPECT_EQ(mine, (std::vector<std::string>{"StarPos", "FirstGeneratePos", "UpdateGeneratePos"}));
        }
        EXPECT_EQ(W().Panel().GetNeedNum(), 3 - num);
    }
    // Nothing to deal: no draw at all.
    DrawRecorder none;
    E().GenerateManyBlock(true, 0, 0, 0);
    EXPECT_TRUE(none.draws.empty());
}

TEST_F(PlayManagerTest, RefillIsGatedByThePanelThePlacementFlagAndTheTutorial) {
    W().NewGame(5);
    ASSERT_EQ(W().Panel().GetNeedNum(), 0);
    E().SetGenerateOn(true);
    EXPECT_FALSE(E().CanFillBlockPanel()) << "the slots are full";
    W().Model().BlockDone(WaitBlockType::Left);
    W().Model().BlockDone(WaitBlockType::Middle);
    EXPECT_FALSE(E().CanFillBlockPanel()) << "the right slot still holds a block";
    W().Model().BlockDone(WaitBlockType::Right);
    EXPECT_TRUE(E().CanFillBlockPanel());
    E().SetCloseGenerate(true);
    E().FillBlockPanel();
    EXPECT_EQ(W().Panel().GetNeedNum(), 3) << "dealing closed";
    E().SetCloseGenerate(false);
    E().SetGenerateOn(false);
    E().FillBlockPanel();
    EXPECT_EQ(W().Panel().GetNeedNum(), 3) << "no block placed since the last deal";
    E().ForceFillBlockPanel();
    EXPECT_EQ(W().Panel().GetNeedNum(), 0) << "forced deals regardless";
    EXPECT_FALSE(E()._isCanGenerate);

    // Two empty slots: two calls of the controller's deal, the first deals both.
    W().Model().BlockDone(WaitBlockType::Left);
    W().Model().BlockDone(WaitBlockType::Right);
    DrawRecorder draws;
    E().FullUpBlockPanel();
    EXPECT_EQ(W().Panel().GetNeedNum(), 0);
    const auto tags = draws.Tags();
    EXPECT_EQ(std::count(tags.begin(), tags.end(), "StarPos"), 1) << "the second call finds no empty slot";
}

TEST_F(PlayManagerTest, CombosCountOnlyWhileOpenAndSaveWhileOverOnlyMarksTheGameEmpty) {
    W().NewGame(6);
    E().AddCombo();
    E().AddCombo();
    EXPECT_EQ(E().GetCombo(), 2);
    EXPECT_EQ(Store::StoreRoot::Inst->Game->Combos, 2) << "kept in the saved game record";
    E().SetCanAddCombo(false);
    E().AddCombo();
    EXPECT_EQ(E().GetCombo(), 2);
    E().ReloadCombo();
    EXPECT_EQ(E().GetCombo(), 0);
    E().SetCanAddCombo(true);

    E().Save(false);
    EXPECT_TRUE(E().CanRestore()) << "a game in progress is saved";
    E().SetGameEnd(true);
    E().Save(false);
    EXPECT_FALSE(E().CanRestore()) << "over: only marked empty";
}

TEST_F(PlayManagerTest, ReloadStopsWhatTheDroppedCommandsStarted) {
    W().EmptyGame(7);
    bool ran = false;
    auto cmd = Probe("A");
    cmd->StartDelay(50, &ran);
    E().AddCmd(cmd);
    E().SwitchState(RoundState::Idle);
    W().Step();
    E().Reload();
    EXPECT_TRUE(cmd->IsStopped());
    EXPECT_FALSE(E().HasCmds());
    W().Step(30);
    EXPECT_FALSE(ran) << "the cleared game's delay never runs";

    // A callback that outlives its command does nothing.
    bool late = false;
    {
        auto gone = Probe("B");
        gone->StartDelay(10, &late);
    }
    W().Step(10);
    EXPECT_FALSE(late);
}

}  // namespace

namespace {

// Every level deals the one-element shape in one colour, so every generated block looks like every other.
class PlayManagerSameBlocksTest : public TurnFixture {
protected:
    void Configure(ConfigBuilder& config) override {
        for (const auto& row : config.Rows("levelup")) {
            const int id = row["ID"].get<int>();
            for (const char* column : {"ShapesA", "ShapesB", "ShapesC"}) config.Set("levelup", id, column, {1});
            for (const char* column : {"ShapeWeightsA", "ShapeWeightsB", "ShapeWeightsC"})
                config.Set("levelup", id, column, {100});
            config.Set("levelup", id, "ColorNum", 1);
        }
    }
};

TEST_F(PlayManagerSameBlocksTest, ASlotIsGeneratedAtMostElevenTimesAndTheEleventhIsAccepted) {
    W().EmptyGame(21);
    // Count the generator's calls by the blocks it numbers: each generated block takes one group id.
    const int32_t before = W().Model().GetGroupId();
    W().Play().GenerateManyBlock(false, 3, 0, 0);
    const int32_t after = W().Model().GetGroupId();
    EXPECT_EQ(W().Panel().GetNeedNum(), 0);
    // Index 2 once, index 1 and index 0 eleven times each (ten refusals, then accepted); the last id read here.
    EXPECT_EQ(after - before - 1, 1 + 11 + 11);
}

}  // namespace
