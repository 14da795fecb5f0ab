/*
 * Gives scheduler tests scripted actions whose end they control, and a log of the calls those
 * actions received. Act, Step and Group build the config tree; the registry turns a "TestAction"
 * config into a TestAction, which writes its calls with the frame number. The log pointer and the
 * map of live actions are static, so GuideFixture sets them up and clears them around a test.
 */
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "control/data/GuideDataManager.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/ScopedStoreRoot.h"
#include "tutorial/GuideAction.h"
#include "tutorial/GuideActionRegistry.h"
#include "tutorial/GuideGroupConfig.h"
#include "tutorial/GuideManager.h"

namespace Logic::Guide {
// Reaches the scheduler's private queue flags for the tests.
class GuideManagerTestAccess {
public:
    static void SetRotateGuideQueued(GuideManager& m, bool queued) { m._isRotateGuideQueue = queued; }
    static bool DragGuideQueued(const GuideManager& m) { return m._isDragGuideQueue; }
    static void SetDragGuideQueued(GuideManager& m, bool queued) { m._isDragGuideQueue = queued; }
    static void SetRedTaskGuideQueued(GuideManager& m, bool queued) { m._isRedTaskGuideQueue = queued; }
    static bool RedTaskGuideQueued(const GuideManager& m) { return m._isRedTaskGuideQueue; }
};
}  // namespace Logic::Guide

namespace GuideTest {

// How a test action ends: in its OnStart, after a number of its updates, or when the test says so.
struct TestActionConfig : Logic::Guide::GuideActionConfig {
    // A negative count matches neither the == 0 check in OnStart nor the > 0 check in OnUpdate, so
    // the action runs until Finish is called.
    static constexpr int32_t OnDemand = -1;
    explicit TestActionConfig(int32_t finishAfterUpdates, std::string name = {})
        : GuideActionConfig("TestAction"), FinishAfterUpdates(finishAfterUpdates), Name(std::move(name)) {}
    int32_t FinishAfterUpdates;  // 0: finishes in OnStart
    std::string Name;
};

// Writes "name.Event@frame" for its calls, and can be finished from the test by name.
class TestAction : public Logic::Guide::GuideAction {
public:
    // Not owned. While it is null nothing is written, so the action also works in a fixture that
    // sets no log.
    static inline std::vector<std::string>* Log = nullptr;
    // Holds named actions only; a later action with the same name takes over the entry.
    static inline std::map<std::string, TestAction*> Live;

    ~TestAction() override {
        auto it = Live.find(_name);
        // Erased only if the entry is still this action. If a second "a" was set up before the
        // first one died, the entry belongs to the second and must stay.
        if (it != Live.end() && it->second == this) Live.erase(it);
    }
    void OnInit(std::shared_ptr<const Logic::Guide::GuideActionConfig> config, FinishCallBack finish) override {
        GuideAction::OnInit(config, std::move(finish));
        // A config of another type leaves _typed null and the name empty; such an action writes
        // nothing and does not finish by itself.
        _typed = std::dynamic_pointer_cast<const TestActionConfig>(config);
        _name = _typed ? _typed->Name : std::string();
        if (!_name.empty()) Live[_name] = this;
    }
    void OnStart() override {
        GuideAction::OnStart();
        // Written before OnFinish, so that the Start line comes ahead of anything the finish
        // callback causes to be logged.
        Write("Start");
        if (_typed && _typed->FinishAfterUpdates == 0) OnFinish();
    }
    void OnUpdate() override {
        GuideAction::OnUpdate();
        // A done action that is still updated neither logs nor counts. Act(2, "a") therefore gives
        // two Update lines and finishes in the second.
        if (IsDone()) return;
        Write("Update");
        ++_updates;
        if (_typed && _typed->FinishAfterUpdates > 0 && _updates >= _typed->FinishAfterUpdates) OnFinish();
    }
    void OnRelease() override {
        GuideAction::OnRelease();
        Write("Release");
    }
    void OnBreak() override {
        GuideAction::OnBreak();
        Write("Break");
    }
    // Lets a test raise the action's own forbid.
    void ForbidDragNow() { OnForbidDrag(); }

    static void Finish(const std::string& name) {
        // The assert leaves this function only, so the test goes on after the failure. It also
        // keeps the lookup below from inserting a null entry for an unknown name.
        ASSERT_TRUE(Live.count(name)) << name << " is not alive";
        Live[name]->OnFinish();
    }

private:
    void Write(const char* what) {
        // Lines look like "a.Start@12"; unnamed actions leave no trace.
        if (Log && !_name.empty())
            Log->push_back(_name + "." + what + "@" + std::to_string(Engine::Time::frameCount()));
    }
    std::shared_ptr<const TestActionConfig> _typed;
    std::string _name;
    int32_t _updates = 0;
};

// A step of test actions.
inline Logic::Guide::GuideStepConfig Step(std::vector<std::shared_ptr<const Logic::Guide::GuideActionConfig>> actions,
                                          bool forbidDrag = false, bool forbidRotate = false,
                                          float delayFinish = 0.0f) {
    Logic::Guide::GuideStepConfig step;
    step.Actions = std::move(actions);
    step.IsForbidDrag = forbidDrag;
    step.IsForbidRotate = forbidRotate;
    step.DelayFinish = delayFinish;
    return step;
}

inline std::shared_ptr<const Logic::Guide::GuideActionConfig> Act(int32_t finishAfterUpdates, std::string name = {}) {
    return std::make_shared<TestActionConfig>(finishAfterUpdates, std::move(name));
}

inline std::shared_ptr<Logic::Guide::GuideGroupConfig> Group(std::vector<Logic::Guide::GuideStepConfig> steps,
                                                             bool closeHint = false, float delayNext = 0.0f) {
    // Returned non-const, so that a test can still set fields such as CloseGenerator before it
    // adds the group.
    auto group = std::make_shared<Logic::Guide::GuideGroupConfig>();
    group->Steps = std::move(steps);
    group->CloseHint = closeHint;
    group->DelayNext = delayNext;
    return group;
}

// A fresh saved state, the tutorial record's manager, and the scheduler on a root object; frames of 0.25 s so
// that hold and delay times add up exactly.
class GuideFixture : public EngineFixture {
protected:
    // A power of two, so the sum has no rounding error: four frames make exactly 1.0 s.
    static constexpr float kDt = 0.25f;

    void SetUp() override {
        EngineFixture::SetUp();
        // Clears what an earlier test left in the statics before this test's manager is created.
        Logic::Guide::GuideManager::ResetStatics();
        Logic::Guide::GuideActionRegistry::Register<TestAction>("TestAction");
        TestAction::Log = &log;
        // The store root is in place before the record's manager is created, so that manager
        // starts on the fresh state.
        store = std::make_unique<ScopedStoreRoot>();
        Data::Guide::GuideDataManager::Create();
        guide = Engine::GameObject::Create("GameManager")->AddComponent<Logic::Guide::GuideManager>();
    }
    void TearDown() override {
        // The engine goes first, while the record's manager, the store and the log still exist for
        // whatever the scheduler and its actions do on the way out.
        Engine::Reset();
        Data::Guide::GuideDataManager::Release();
        store.reset();
        // The pointer refers to this fixture's log member and would dangle once the fixture is
        // destroyed.
        TestAction::Log = nullptr;
        TestAction::Live.clear();
        Logic::Guide::GuideActionRegistry::Unregister("TestAction");
        Logic::Guide::GuideManager::ResetStatics();
        EngineFixture::TearDown();
    }

    static void Frames(int64_t n) { StepFrames(n, kDt); }
    // Compares the whole line, frame number included: "a.Start@3" does not match "a.Start@4".
    bool Logged(const std::string& line) const {
        for (const auto& l : log) {
            if (l == line) return true;
        }
        return false;
    }
    int32_t Drag() const { return guide->ForbidDragCount(); }
    int32_t Rotate() const { return guide->ForbidRotateCount(); }
    int32_t Hint() const { return guide->ForbidHintCount(); }

    std::vector<std::string> log;
    std::unique_ptr<ScopedStoreRoot> store;
    // Not owned; the component belongs to the GameManager object made in SetUp.
    Logic::Guide::GuideManager* guide = nullptr;
};

}  // namespace GuideTest
