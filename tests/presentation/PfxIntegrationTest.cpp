// Effects on both pages with the shipped templates: bursts in the board's cells and on the pages, a combo
// banner and a star flight; four seconds later every object, request and payload is back in its pool and
// nothing is left showing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Loop.h"
#include "framework/resource/ResManager.h"
#include "presentation/board/GridView.h"
#include "presentation/effects/EffectComponents.h"
#include "presentation/effects/GamePfxPage.h"
#include "presentation/effects/MsgPfxData.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxDefine.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "presentation/effects/PfxManager.h"
#include "tests/fixtures/BoardFixture.h"
#include "tests/fixtures/LogCapture.h"

namespace {

using Engine::Vector3;
using Pfx::PfxType;

// Active effect objects directly below a node (the board's holder also keeps overlays of its own).
int ActiveBelow(Engine::Transform* node) {
    int n = 0;
    for (Engine::Transform* child : node->children()) {
        const std::string& name = child->gameObject()->name();
        const bool effect = name.rfind("Match", 0) == 0 || name.rfind("Color", 0) == 0 ||
                            name.rfind("PlayCombo", 0) == 0 || name == "StarFly" || name == "StarEndRing";
        if (effect && child->gameObject()->activeSelf()) ++n;
    }
    return n;
}

class PfxIntegrationTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        manager = Engine::GameObject::Create("Root")->AddComponent<Pfx::PfxManager>();
    }
    Pfx::PfxManager* manager = nullptr;
};

TEST_F(PfxIntegrationTest, EverythingShownIsBackInItsPoolsAfterFourSeconds) {
    Engine::Transform* holder = grid->GetHolder(Board::HolderId::Effect);
    std::vector<Pfx::PfxInfoRef> shown;
    int calledBack = 0;
    for (int i = 0; i < 6; ++i) {
        const PfxType type = i % 2 ? PfxType::MatchBlue : PfxType::MatchYellow;
        const Vector3 at = grid->transform()->TransformPoint(Vector3(static_cast<float>(i), 4.0f, 0.0f));
        auto info = Pfx::PfxInfoFactory::Pop(
            *Pfx::PfxDefine::GetPath(type), at, Vector3(), holder, 1.6f, 0.0f, -1.0f,
            [&](Engine::Transform*) { ++calledBack; }, true, false, false, true, true);
        manager->ShowEffect(info, nullptr, i < 3);
        shown.push_back(info);
    }
    // One on each page without a parent (the page's content), one with a payload.
    auto data = Pfx::PfxDataFactory::Pop<Pfx::MsgPfxData>();
    data->Msg = "hint";
    for (bool play : {true, false}) {
        auto info = Pfx::PfxInfoFactory::Pop(*Pfx::PfxDefine::GetPath(PfxType::ColorBombG), Vector3(0.0f, 1.0f, 0.0f),
                                             Vector3(), nullptr, 1.0f, 0.2f, 0.5f, nullptr);
        manager->ShowEffect(info, play ? data : nullptr, play);
        shown.push_back(info);
    }
    manager->PlayComboPfx(4);
    manager->FlyStar(Vector3(-3.0f, -6.0f, 0.0f), Vector3(3.0f, 7.0f, 0.0f), false);
    StepFrames(15);  // past the 0.2 s delay
    EXPECT_GT(ActiveBelow(holder), 0);
    EXPECT_GT(ActiveBelow(manager->PlayParent()), 0);
    EXPECT_GT(ActiveBelow(manager->DefaultParent()), 0);

    StepFrames(225);  // four seconds in all
    for (bool play : {true, false}) {
        EXPECT_EQ(manager->GetPage(play)->ShownCount(), 0u);
    }
    EXPECT_EQ(calledBack, 6);
    EXPECT_EQ(ActiveBelow(holder), 0);
    EXPECT_EQ(ActiveBelow(manager->PlayParent()), 0);
    EXPECT_EQ(ActiveBelow(manager->DefaultParent()), 0);
    EXPECT_EQ(manager->PlayingAnimCount(), 0);
    EXPECT_EQ(manager->CachedSenderCount(), 2u) << "the banner and the star's arrival ring";
    // Eight requests plus the star's: all back; the payload too.
    EXPECT_EQ(Pfx::PfxInfoFactory::Count(), shown.size() + 1);
    EXPECT_EQ(Pfx::PfxDataFactory::TotalCount(), 1u);
    for (const auto& info : shown) EXPECT_TRUE(info.IsGone());
    // Pooled per path on the page that showed them.
    EXPECT_EQ(manager->GetPage(true)->PooledObjectCount(*Pfx::PfxDefine::GetPath(PfxType::MatchYellow)), 2u);
    EXPECT_EQ(manager->GetPage(false)->PooledObjectCount(Pfx::PfxManager::StarFlyPath), 1u);
}

TEST_F(PfxIntegrationTest, EveryShippedEffectTemplateLoads) {
    Pfx::EffectComponents::Register();
    LogCapture log;
    std::vector<std::string> paths = {Pfx::PfxManager::StarFlyPath};
    for (int v : {101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116,
                  117, 118, 119, 120, 201, 202, 204, 205, 206, 207, 208, 209, 210, 220, 221, 222})
        paths.push_back(*Pfx::PfxDefine::GetPath(static_cast<PfxType>(v)));
    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        Engine::GameObject* obj = Resource::ResManager::Load<Engine::GameObject>(path, nullptr);
        ASSERT_NE(obj, nullptr);
        Engine::GameObject::Destroy(obj);
    }
    StepFrames(1);
    for (const auto& line : log.lines) EXPECT_EQ(line.text.find("[Template]"), std::string::npos) << line.text;
}

}  // namespace

#include "screens/core/UIManager.h"
#include "screens/core/UIType.h"
#include "tests/fixtures/GameFixture.h"

namespace {

class PfxStartUpTest : public GameFixture {};

TEST_F(PfxStartUpTest, StartUpOpensBothEffectPagesThroughTheScreenManager) {
    StartGame();
    Pfx::PfxManager* pfx = Pfx::PfxManager::Instance;
    ASSERT_NE(pfx, nullptr);
    UI::UIManager* screens = UI::UIManager::Instance;
    ASSERT_NE(screens, nullptr);
    EXPECT_EQ(pfx->GetPage(true), screens->GetPage<Pfx::GamePfxPage>(UI::UIType::PlayPfx));
    EXPECT_EQ(pfx->GetPage(false), screens->GetPage<Pfx::GamePfxPage>(UI::UIType::EffectPfx));
    ASSERT_NE(pfx->GetPage(true), pfx->GetPage(false));
    EXPECT_TRUE(pfx->GetPage(true)->IsOpening);
    EXPECT_FALSE(pfx->GetPage(true)->IsShowAnim);
    EXPECT_EQ(pfx->PlayParent()->gameObject()->name(), "Content");
    // An effect shown on the open page is driven by the screen manager's per-frame pass.
    auto info = Pfx::PfxInfoFactory::Pop(*Pfx::PfxDefine::GetPath(PfxType::MatchRed), Vector3(), Vector3(), nullptr,
                                         0.5f, 0.0f, -1.0f);
    pfx->ShowEffect(info, nullptr, true);
    EXPECT_EQ(pfx->GetPage(true)->ShownCount(), 1u);
    StepFrames(40);
    EXPECT_EQ(pfx->GetPage(true)->ShownCount(), 0u);
}

}  // namespace
