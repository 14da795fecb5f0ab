// The screen manager's named positions.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "screens/core/UIManager.h"
#include "tests/fixtures/EngineFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace {

// Works on a bare manager component with no pages: the tests only need the instance pointer and
// the table of named transforms. The scene object owns the manager, so the pointer kept here must
// not be used after that object is destroyed.
class UIManagerTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        manager = Engine::GameObject::Create("UIRoot")->AddComponent<UI::UIManager>();
    }
    Engine::Transform* Anchor(const char* name) { return Engine::GameObject::Create(name)->transform(); }
    UI::UIManager* manager = nullptr;
};

TEST_F(UIManagerTest, InstanceLivesWithTheComponent) {
    EXPECT_EQ(UI::UIManager::Instance, manager);
    Engine::GameObject::Destroy(manager->gameObject());
    StepFrames(1);
    EXPECT_EQ(UI::UIManager::Instance, nullptr);
}

TEST_F(UIManagerTest, NamedPositionsAddQueryRemoveAndClear) {
    LogCapture log;
    Engine::Transform* first = Anchor("A");
    Engine::Transform* second = Anchor("B");
    manager->AddTransform("GamePlayGridCenter", first);
    manager->AddTransform("GamePlayGridCenter", second);
    EXPECT_TRUE(log.Contains("[UIManager] GamePlayGridCenter重复注册Transform，注意是否有命名重复"));
    EXPECT_EQ(manager->QueryTransform("GamePlayGridCenter"), first) << "the earlier entry stays";

    // Drops the duplicate warning, so the next check sees only what the empty query logs.
    log.lines.clear();
    EXPECT_EQ(manager->QueryTransform(""), nullptr);
    EXPECT_TRUE(log.lines.empty()) << "an empty name is silent";
    EXPECT_EQ(manager->QueryTransform("GamePlayBlockUse"), nullptr);
    EXPECT_TRUE(log.Contains("[UIManager] 不存在GamePlayBlockUse对应的UI"));

    manager->RemoveTransform("GamePlayGridCenter");
    // A name that was never added is accepted and changes nothing.
    manager->RemoveTransform("NeverThere");
    EXPECT_EQ(manager->QueryTransform("GamePlayGridCenter"), nullptr);
    manager->AddTransform("GamePlayGridCenter", second);
    EXPECT_EQ(manager->QueryTransform("GamePlayGridCenter"), second);
    // On the game's manager the name empties the named animations only; the base's empties the positions.
    manager->ClearTransform();
    EXPECT_EQ(manager->QueryTransform("GamePlayGridCenter"), second);
    // The base's function is hidden, not overridden, so the static type decides which one runs and
    // the cast is needed to reach it.
    static_cast<UI::Core::AbstractUIManager*>(manager)->ClearTransform();
    EXPECT_EQ(manager->QueryTransform("GamePlayGridCenter"), nullptr);
}

// RemoveTransform is not called here: the entry is left behind by its widget, and the query must
// answer as for an unknown name, with null and the same log text, instead of a dead pointer.
TEST_F(UIManagerTest, ADestroyedWidgetIsNoLongerFound) {
    LogCapture log;
    Engine::Transform* anchor = Anchor("A");
    manager->AddTransform("GamePlayBlockHolder", anchor);
    Engine::GameObject::Destroy(anchor->gameObject());
    StepFrames(1);
    EXPECT_EQ(manager->QueryTransform("GamePlayBlockHolder"), nullptr);
    EXPECT_TRUE(log.Contains("不存在GamePlayBlockHolder"));
}

}  // namespace
