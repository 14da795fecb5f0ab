#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "engine/backend/WindowBackend.h"
#include "engine/core/Hooks.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Render.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/fixtures/WindowEvents.h"

using namespace Engine;

namespace {

using WindowEvents::CentreFraction;
using WindowEvents::PushMouse;

// What a run saw: clicks of each of the two buttons.
struct Clicks {
    int play = 0;
    int quit = 0;
};

// The scene both runs share: a camera, a camera-space root canvas scaled from 1080×1920, a page with two buttons
// side by side low on the screen. Returns the "Play" button.
Button* BuildScene(Clicks& clicks) {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    GameObject* rootObject = GameObject::CreateWith<RectTransform>("UIRoot");
    auto* canvas = rootObject->AddComponent<Canvas>();
    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    rootObject->AddComponent<CanvasScaler>();
    GameObject* page = GameObject::CreateWith<RectTransform>("Page", rootObject->transform());
    static_cast<RectTransform*>(page->transform())->Stretch();
    auto* pageCanvas = page->AddComponent<Canvas>();
    pageCanvas->SetOverrideSorting(true);
    pageCanvas->SetSortingLayerName("UI");
    pageCanvas->SetSortingOrder(100);
    page->AddComponent<GraphicRaycaster>();
    Button* buttons[2] = {};
    const char* names[] = {"Play", "Quit"};
    for (int i = 0; i < 2; ++i) {
        GameObject* o = GameObject::CreateWith<RectTransform>(names[i], page->transform());
        auto* r = static_cast<RectTransform*>(o->transform());
        r->SetSizeDelta({400, 160});
        r->SetAnchoredPosition({i == 0 ? -220.0f : 220.0f, -600});
        o->AddComponent<Image>()->SetColor(i == 0 ? Color::green() : Color::red());
        buttons[i] = o->AddComponent<Button>();
    }
    buttons[0]->onClick().AddListener([&clicks] { ++clicks.play; });
    buttons[1]->onClick().AddListener([&clicks] { ++clicks.quit; });
    return buttons[0];
}

}  // namespace

class ButtonClickIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

// The player clicks Play with the mouse in a 540×960 window (SDL's dummy video driver: no display needed).
TEST_F(ButtonClickIntegrationTest, MouseClickInAWindow) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Render::Install();
    Clicks clicks;
    Button* play = BuildScene(clicks);
    Vector2 fraction;
    // Frame 3: the mouse moves over the button and presses; frame 5: it lets go. Events pushed in a frame are
    // polled by the next one, as if the player had made them.
    Hooks::Add(HookPhase::PostUpdate, 0, [&] {
        const int64_t f = Time::frameCount();
        int w = 0, h = 0;
        SDL_GetWindowSize(WindowBackend::Window(), &w, &h);
        if (f == 3) {
            fraction = CentreFraction(play);
            const int x = static_cast<int>(fraction.x * static_cast<float>(w));
            const int y = static_cast<int>((1.0f - fraction.y) * static_cast<float>(h));
            PushMouse(SDL_MOUSEMOTION, x, y);
            PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        }
        if (f == 5) {
            const int x = static_cast<int>(fraction.x * static_cast<float>(w));
            const int y = static_cast<int>((1.0f - fraction.y) * static_cast<float>(h));
            PushMouse(SDL_MOUSEBUTTONUP, x, y);
        }
    });
    RunOptions options;
    options.Frames = 10;
    int width = 0, height = 0;
    options.AfterLastFrame = [&] {
        width = Screen::Width();
        height = Screen::Height();
    };
    ASSERT_EQ(WindowBackend::Run(options), 0) << "no window under the dummy driver";
    EXPECT_EQ(width, 540);
    EXPECT_EQ(height, 960);
    EXPECT_EQ(clicks.play, 1);
    EXPECT_EQ(clicks.quit, 0);
    EXPECT_GT(Render::FramesDrawn(), 0u);
    // The button sits where the headless run finds it: the same fraction of the screen.
    EXPECT_NEAR(fraction.x, 0.5f - 220.0f / 1080.0f, 1e-3f);
    EXPECT_NEAR(fraction.y, 0.5f - 600.0f / 1920.0f, 1e-3f);
}

// The same button clicked through injected pointer events headless at 1080×1920: the same result.
TEST_F(ButtonClickIntegrationTest, InjectedClickHeadless) {
    Clicks clicks;
    Button* play = BuildScene(clicks);
    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(Screen::Width(), 1080);
    const Vector2 fraction = CentreFraction(play);
    EXPECT_NEAR(fraction.x, 0.5f - 220.0f / 1080.0f, 1e-3f);
    EXPECT_NEAR(fraction.y, 0.5f - 600.0f / 1920.0f, 1e-3f);
    const Vector2 p{fraction.x * 1080.0f, fraction.y * 1920.0f};
    EventSystem::InjectPointerMove(p);
    EventSystem::InjectPointerDown(p);
    Engine::Step(1.0f / 60.0f);
    EventSystem::InjectPointerUp(p);
    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(clicks.play, 1);
    EXPECT_EQ(clicks.quit, 0);
}
