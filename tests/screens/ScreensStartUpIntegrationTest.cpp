// Start-up with the screens: the screen manager is set up in step 7 with the game's page table, the loading
// screen covers the window until step 13 lifts it, and a player who never finished the drag tutorial is sent
// into a game. Then the binary's --ui-dump and --input options.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "control/data/GuideDataManager.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/message/Messager.h"
#include "screens/core/Loading.h"
#include "screens/core/ScreenComponents.h"
#include "screens/core/UIManager.h"
#include "tests/fixtures/ChildProcess.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/TempDataDir.h"

namespace {
namespace fs = std::filesystem;

// Kept at namespace scope because the messager is handed a plain function that cannot capture test
// state. The count outlives a single test, so it is zeroed before subscribing.
int forcedEntries = 0;
void OnForceEnterGame() { ++forcedEntries; }

class ScreensStartUpIntegrationTest : public GameFixture {
protected:
    // The start scene as the program builds it: a root canvas and the loading screen.
    void BuildScene() {
        Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("UIRoot");
        canvas = root->AddComponent<Engine::Canvas>();
        canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
        root->AddComponent<Engine::CanvasScaler>();
        // The screen component types are registered before the template is instantiated, because
        // the tests expect a live UI::Loading instance as soon as BuildScene returns.
        UI::ScreenComponents::Register();
        loading = Engine::TemplateLoader::Instantiate("Prefab/Loading");
    }
    TempDataDir data;
    Engine::Canvas* canvas = nullptr;
    Engine::GameObject* loading = nullptr;
};

TEST_F(ScreensStartUpIntegrationTest, TheLoadingScreenCoversStartUpUntilTheLastStep) {
    BuildScene();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(UI::Loading::Instance, nullptr);
    forcedEntries = 0;
    Message::Messager::Add(Message::MessageCmd::OnForceEnterGame, &OnForceEnterGame);
    auto* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Set before the first frame is stepped, so the canvas is in place when the screen manager is
    // set up; UICanvas is compared with it at the end.
    gm->RootCanvas = canvas;
    bool sawLoadingAtTwelve = false;
    // The hook captures a local by reference, so it is cleared right after the loop. That happens
    // ahead of the next ASSERT, since a failed ASSERT returns at once and would leave the hook
    // pointing at a dead variable.
    GameManager::OnStep = [&](int32_t step, int64_t) {
        if (step == 12 && UI::UIManager::Instance) sawLoadingAtTwelve = UI::UIManager::Instance->IsOpenLoading;
    };
    // At most 600 frames, so a stuck start-up fails instead of hanging. HasInit is asked again
    // after the step because the frame that finishes start-up may also be the one that hides the
    // loading screen.
    for (int i = 0; i < 600 && !gm->HasInit(); ++i) {
        StepFrames(1);
        if (!gm->HasInit()) {
            EXPECT_TRUE(loading->activeSelf());
        }
    }
    GameManager::OnStep = nullptr;
    ASSERT_TRUE(gm->HasInit());
    UI::UIManager* screens = UI::UIManager::Instance;
    ASSERT_NE(screens, nullptr);
    EXPECT_TRUE(sawLoadingAtTwelve);
    EXPECT_FALSE(screens->IsOpenLoading);
    EXPECT_FALSE(loading->activeSelf());
    EXPECT_EQ(screens->UICanvas.Get(), canvas);
    // Every page type from 2 to 29 must have an entry in the table; the streamed number tells
    // which one is absent.
    for (int32_t t = 2; t <= 29; ++t) EXPECT_NE(screens->FindInfo(static_cast<UI::UIType>(t)), nullptr) << t;
    EXPECT_EQ(screens->FindInfo(UI::UIType::Test), nullptr);
    EXPECT_EQ(screens->FindInfo(UI::UIType::PlayPfx)->TemplatePath(), "Prefab/Page/GamePfxUI");
    EXPECT_EQ(screens->FindInfo(UI::UIType::EffectPfx)->Layer, UI::UILayer::Effect);
    // The expectation follows the saved guide state: no forced entry if the drag tutorial was
    // finished, otherwise exactly one.
    EXPECT_EQ(forcedEntries, Data::Guide::GuideDataManager::Instance->HasDragGuided() ? 0 : 1);
    Message::Messager::Remove(Message::MessageCmd::OnForceEnterGame, &OnForceEnterGame);
}

TEST_F(ScreensStartUpIntegrationTest, TheLoadingScreenTakesEveryTouch) {
    BuildScene();
    StepFrames(2);
    Engine::GameObject* hit = Engine::EventSystem::current()->RaycastTopmost({270.0f, 480.0f});
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->name(), "Background");
}

class UiDriveOptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The child is looked up in the working directory. A skip leaves dir empty, yet TearDown
        // still runs, and its error_code overload of remove_all does not throw.
        if (!fs::exists("./blockpuzzle")) GTEST_SKIP() << "blockpuzzle not built in " << fs::current_path();
        // Process id plus test name keeps parallel runs and neighbouring tests out of each other's
        // files.
        dir = fs::temp_directory_path() / ("bp-ui-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // Parsing runs with exceptions off, so a missing or broken dump comes back as a discarded
    // value; callers check is_object() before indexing. The data directory is shared by the dumps
    // of one test, while the file name carries the frame count.
    nlohmann::json Dump(int frames) {
        const std::string file = (dir / ("dump" + std::to_string(frames) + ".json")).string();
        ChildProcess child("blockpuzzle",
                           {"--headless", "--frames", std::to_string(frames), "--data-dir", (dir / "data").string(),
                            "--ui-dump", file},
                           dir);
        EXPECT_EQ(child.Wait(), 0) << child.Stderr();
        std::ifstream in(file);
        return nlohmann::json::parse(in, nullptr, false);
    }
    fs::path dir;
};

TEST_F(UiDriveOptionsTest, TheDumpShowsTheLoadingScreenOpenThenLifted) {
    const nlohmann::json early = Dump(40);
    ASSERT_TRUE(early.is_object());
    EXPECT_EQ(early["isOpenLoading"], true);
    EXPECT_EQ(early["frame"], 40);
    const nlohmann::json late = Dump(120);
    ASSERT_TRUE(late.is_object());
    EXPECT_EQ(late["isOpenLoading"], false);
    EXPECT_EQ(late["input"], true);
    EXPECT_TRUE(late["pages"].is_array());
}

TEST_F(UiDriveOptionsTest, ABadInputLineIsReportedWithItsNumber) {
    struct Case {
        const char* script;
        const char* line;
    };
    const Case cases[] = {
        {"# comment\n3 down 10 10\n4 jump 1 2\n", ":3: unknown step \"jump\""},
        {"0 down 1 1\n", ":1: the frame must be a whole number of at least 1"},
        {"5 click Nowhere.Btn\n", ":1: \"Nowhere\" is no page"},
        {"5 down 1\n", ":1: down needs X and Y"},
        {"\n\n7 click Settings\n", ":3: click needs PAGE.FIELD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const fs::path script = dir / "input.txt";
        // The temporary stream closes at the end of the statement, so the script is fully written
        // before the child starts.
        std::ofstream(script) << c.script;
        ChildProcess child("blockpuzzle", {"--headless", "--frames", "5", "--input", script.string()}, dir);
        EXPECT_EQ(child.Wait(), 2);
        EXPECT_NE(child.Stderr().find(script.string() + c.line), std::string::npos) << child.Stderr();
    }
}

TEST_F(UiDriveOptionsTest, AGoodScriptRuns) {
    const fs::path script = dir / "input.txt";
    std::ofstream(script) << "10 down 270 480\n11 move 280 470\n12 up 280 470\n90 click TopPanel.ShopBtn\n";
    ChildProcess child("blockpuzzle",
                       {"--headless", "--frames", "100", "--data-dir", (dir / "data").string(), "--input",
                        script.string(), "--log", (dir / "log.txt").string()},
                       dir);
    EXPECT_EQ(child.Wait(), 0) << child.Stderr();
    EXPECT_NE(
        ChildProcess::ReadAll(dir / "log.txt").find("[UIInput] line 4: TopPanel.ShopBtn is no button of an open page"),
        std::string::npos);
}

}  // namespace
