#pragma once
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>

#include "control/controller/LogicManager.h"
#include "control/data/DataManager.h"
#include "control/data/EnvDataManager.h"
#include "engine/core/Screen.h"
#include "engine/platform/Paths.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Render.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/Registry.h"
#include "framework/config/Configs.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/PlayDataDefine.h"
#include "presentation/effects/PfxManager.h"
#include "screens/core/BasePage.h"
#include "screens/core/GamePage.h"
#include "screens/core/ResLoader.h"
#include "screens/core/UIManager.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/ScopedStoreRoot.h"
#include "tests/fixtures/TempContentDir.h"

// A page that only records its openings, standing in for a page that is not part of this test (or not part of
// the game yet): the settings, shop and help pages behind the top bar's buttons.
class StandInPage : public UI::GamePage {
public:
    void Prepare(const UI::PageArgs& args) override {
        GamePage::Prepare(args);
        IsShowAnim = false;
        ++openings;
        lastArgs = args;
    }
    int openings = 0;
    UI::PageArgs lastArgs;
};

// The screens as the game builds them, without the rest of start-up: a 540×960 screen, a main camera, the
// camera-space root canvas (1080×1920 reference), the screen manager with the page table, the shipped
// configuration, a fresh saved state and the data managers. Pages come from the shipped templates.
class PageFixture : public GameFixture {
protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(ConfigBuilder::FromContent().Load());
        store = std::make_unique<ScopedStoreRoot>();
        App::Registry::Create<Data::EnvDataManager>();
        Data::Play::PlayDataDefine::Init();
        Data::DataManager::Create();
        // The turn engine and the game controller, as start-up makes them.
        App::Registry::Create<Logic::Play::PlayManager>();
        controller = App::Registry::AddComponent<Logic::LogicManager>(Engine::GameObject::Create("GameManager"));

        Engine::Screen::SetSize(kWidth, kHeight);
        Engine::GameObject* cam = Engine::GameObject::Create("Main Camera");
        cam->transform()->SetPosition({0, 0, -10});
        camera = cam->AddComponent<Engine::Camera>();
        camera->SetBackgroundColor(Engine::Color(0.18f, 0.22f, 0.32f, 1.0f));
        Engine::GameObject* rootObject = Engine::GameObject::CreateWith<Engine::RectTransform>("UIRoot");
        rootCanvas = rootObject->AddComponent<Engine::Canvas>();
        rootCanvas->SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
        rootCanvas->SetSortingLayerName("UI");
        rootObject->AddComponent<Engine::CanvasScaler>()->SetReferenceResolution({1080, 1920});
        screens = rootObject->AddComponent<UI::UIManager>();
        // The effect pages (the flying coins land through them), as start-up adds them.
        rootObject->AddComponent<Pfx::PfxManager>();
        screens->Init(std::make_unique<UI::Resource::ResLoader>(), rootCanvas);
        // Stand-ins first: the page table keeps the first description of a type.
        if (!standIns.empty()) MakeStandInContent();
        for (const auto& [type, binding] : standIns) {
            screens->AddInfo({type, UI::UILayer::Dialog, UI::Core::UIPageClass::Of<StandInPage>("StandInPage"),
                              UI::Core::UIBindingClass{binding, typeid(void), nullptr}, UI::UIPolicy::Default});
        }
        screens->LoadInfo();
        // Start-up closes the loading screen before a player can touch anything.
        screens->IsOpenLoading = false;
    }

    void TearDown() override {
        Engine::Render::SetBackend(nullptr);
        GameFixture::TearDown();
        store.reset();
        content.reset();
    }

    // A content folder that shows the shipped content (linked, not copied) plus a plain template for each
    // stand-in page.
    void MakeStandInContent() {
        namespace fs = std::filesystem;
        const fs::path shipped = Engine::Paths::ContentDir();
        content = std::make_unique<TempContentDir>();
        const fs::path here = content->Path();
        auto linkAll = [](const fs::path& from, const fs::path& to, const std::vector<std::string>& except) {
            fs::create_directories(to);
            for (const auto& entry : fs::directory_iterator(from)) {
                const std::string name = entry.path().filename().string();
                if (std::find(except.begin(), except.end(), name) != except.end()) continue;
                fs::create_symlink(entry.path(), to / name);
            }
        };
        linkAll(shipped, here, {"Prefab"});
        linkAll(shipped / "Prefab", here / "Prefab", {"Page"});
        linkAll(shipped / "Prefab" / "Page", here / "Prefab" / "Page", {});
        for (const auto& [type, binding] : standIns) {
            content->Write("Prefab/Page/" + binding + ".json",
                           R"({"name": ")" + binding + R"(", "rect": {}, "components": [{"type": "Canvas"},
                {"type": "GraphicRaycaster"}, {"type": "BaseUI", "Canvas": {"ref": ""}, "Raycaster": {"ref": ""}}]})");
        }
    }

    // The stand-in page of a type (made on first use).
    StandInPage* StandIn(UI::UIType type) { return screens->GetPage<StandInPage>(type); }

    template <class T>
    T* Open(UI::UIType type, const UI::PageArgs& args = UI::PageArgs()) {
        screens->OpenPage(type, args);
        return screens->GetPage<T>(type);
    }

    // The screen point (pixels from the bottom-left) of a widget's centre.
    Engine::Vector2 ScreenOf(const Engine::Component* c) const {
        Engine::Vector3 corners[4];
        static_cast<Engine::RectTransform*>(c->gameObject()->transform())->GetWorldCorners(corners);
        const Engine::Vector3 mid{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
        const Engine::Vector3 s = camera->WorldToScreenPoint(mid);
        return {s.x, s.y};
    }
    // A widget's size in window pixels.
    Engine::Vector2 PixelSizeOf(const Engine::Component* c) const {
        Engine::Vector3 corners[4];
        static_cast<Engine::RectTransform*>(c->gameObject()->transform())->GetWorldCorners(corners);
        const Engine::Vector3 a = camera->WorldToScreenPoint(corners[0]);
        const Engine::Vector3 b = camera->WorldToScreenPoint(corners[2]);
        return {b.x - a.x, b.y - a.y};
    }

    // Presses and releases at a widget's centre, one frame each.
    void Click(const Engine::Component* c) {
        const Engine::Vector2 p = ScreenOf(c);
        Engine::EventSystem::InjectPointerDown(p);
        StepFrames(1);
        Engine::EventSystem::InjectPointerUp(p);
        StepFrames(1);
    }

    // Steps the clock by seconds in 1/60 s frames.
    void StepSeconds(float seconds) { StepFrames(static_cast<int64_t>(seconds * 60.0f + 0.5f)); }

    // Draws the screen with the software renderer and writes it to screenshots/<name>.png in the build tree.
    void Shot(const std::string& name) {
        Engine::SoftwareRenderBackend frame;
        Engine::Render::DrawFrame(frame, Engine::Render::BuildFrame(kWidth, kHeight));
        std::filesystem::create_directories("screenshots");
        const std::string path = "screenshots/" + name + ".png";
        EXPECT_TRUE(frame.SavePng(path)) << path;
    }

    // Types opened by stand-in pages, with their binding (template) names; set before SetUp.
    std::vector<std::pair<UI::UIType, std::string>> standIns;
    std::unique_ptr<TempContentDir> content;
    std::unique_ptr<ScopedStoreRoot> store;
    Logic::LogicManager* controller = nullptr;
    Engine::Camera* camera = nullptr;
    Engine::Canvas* rootCanvas = nullptr;
    UI::UIManager* screens = nullptr;
};
