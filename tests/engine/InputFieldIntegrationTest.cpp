/*
 * Types the same text into an input field by two routes and expects the same result. The first
 * runs the window backend under SDL's dummy driver and pushes SDL events from a frame hook; the
 * second has no window and injects pointer, text and key input between manual steps. Both build
 * the same scene, click the field's centre to focus it, and end the edit with an Enter key. The
 * engine is reset before and after each test because scene, hooks and input are global.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/backend/WindowBackend.h"
#include "engine/core/Hooks.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/Render.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "tests/fixtures/WidgetGallery.h"
#include "tests/fixtures/WindowEvents.h"

using namespace Engine;

namespace {

using WindowEvents::CentreFraction;
using WindowEvents::PushMouse;

// A camera, a camera-space root canvas scaled from 1080×1920 and a page with one input field.
InputField* BuildScene() {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->transform()->SetPosition({0, 0, -10});
    cam->AddComponent<Camera>();
    GameObject* rootObject = GameObject::CreateWith<RectTransform>("UIRoot");
    rootObject->AddComponent<Canvas>()->SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    rootObject->AddComponent<CanvasScaler>();
    GameObject* page = GameObject::CreateWith<RectTransform>("Page", rootObject->transform());
    static_cast<RectTransform*>(page->transform())->Stretch();
    auto* pageCanvas = page->AddComponent<Canvas>();
    pageCanvas->SetOverrideSorting(true);
    pageCanvas->SetSortingLayerName("UI");
    page->AddComponent<GraphicRaycaster>();
    return WidgetGallery::Input("Name", page->transform(), {0, 300}, "Your name");
}

void PushText(const char* utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event is zeroed first and one byte is held back, so the text stays terminated even when
    // strncpy fills the array. Longer text would be cut there, possibly inside a UTF-8 character,
    // so keep the pieces short.
    std::strncpy(e.text.text, utf8, sizeof(e.text.text) - 1);
    SDL_PushEvent(&e);
}

void PushKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.state = SDL_PRESSED;
    // Only the key code is filled in; the scancode and modifiers stay zero, so a field that reads
    // those would not see a real key here.
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

}  // namespace

class InputFieldIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::Reset(); }
    void TearDown() override { Engine::Reset(); }
};

// The player clicks the field and types "  word " in a window (SDL's dummy video driver), in pieces as the
// keyboard sends them, with a mistake taken back by Backspace, then Enter.
TEST_F(InputFieldIntegrationTest, TypingInAWindow) {
    // SDL reads the driver names when its subsystems start, so both must be set before Run opens
    // the window.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Render::Install();
    InputField* field = BuildScene();
    std::vector<std::string> ends;
    field->onEndEdit().AddListener([&](std::string s) { ends.push_back(s); });
    bool focusedBeforeEnter = false;
    std::string typed;
    // The hook plays the script by frame number and captures locals by reference, so it must not
    // run after this test body has ended.
    Hooks::Add(HookPhase::PostUpdate, 0, [&] {
        const int64_t f = Time::frameCount();
        int w = 0, h = 0;
        SDL_GetWindowSize(WindowBackend::Window(), &w, &h);
        const Vector2 fr = CentreFraction(field);
        const int x = static_cast<int>(fr.x * static_cast<float>(w));
        // The fraction counts from the bottom while window y counts from the top. A centre at 0.75
        // in a window 640 high gives y = 0.25 × 640 = 160.
        const int y = static_cast<int>((1.0f - fr.y) * static_cast<float>(h));
        if (f == 3) {
            PushMouse(SDL_MOUSEMOTION, x, y);
            PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
        }
        if (f == 4) PushMouse(SDL_MOUSEBUTTONUP, x, y);
        // The pieces build up as "  w", then "  worx", then "  wor" after Backspace, and "  word "
        // at frame 8. The spaces at both ends must survive.
        if (f == 6) {
            PushText(" ");
            PushText(" w");
        }
        if (f == 7) {
            PushText("orx");
            PushKey(SDLK_BACKSPACE);
        }
        if (f == 8) PushText("d ");
        if (f == 10) {
            // Focus and text are sampled before Enter is queued, because Enter takes the focus
            // away.
            focusedBeforeEnter = field->isFocused();
            typed = field->text();
            PushKey(SDLK_RETURN);
        }
    });
    RunOptions options;
    options.Frames = 14;
    bool focusedAtEnd = true;
    // The field is read from the callback while the scene still stands. Starting from true makes
    // the later check fail if the callback is never called.
    options.AfterLastFrame = [&] { focusedAtEnd = field->isFocused(); };
    ASSERT_EQ(WindowBackend::Run(options), 0) << "no window under the dummy driver";
    EXPECT_TRUE(focusedBeforeEnter);
    EXPECT_EQ(typed, "  word ");
    EXPECT_FALSE(focusedAtEnd);
    EXPECT_EQ(ends, std::vector<std::string>{"  word "});
}

// The same typing headless, by injection at 1080×1920: the same text.
TEST_F(InputFieldIntegrationTest, InjectedTypingHeadless) {
    InputField* field = BuildScene();
    Engine::Step(1.0f / 60.0f);
    const Vector2 fr = CentreFraction(field);
    // Injected points have y running upward, so the fraction is used as it is, without the flip of
    // the window test.
    const Vector2 p{fr.x * static_cast<float>(Screen::Width()), fr.y * static_cast<float>(Screen::Height())};
    EventSystem::InjectPointerDown(p);
    Engine::Step(1.0f / 60.0f);
    EventSystem::InjectPointerUp(p);
    Engine::Step(1.0f / 60.0f);
    ASSERT_TRUE(field->isFocused());
    // Text and keys go in together before one step, so Backspace must keep its place in the queue:
    // applied last, it would remove the final space and leave the x.
    for (const char* piece : {" ", " w", "orx"}) InputField::InjectText(piece);
    InputField::InjectKey(SDLK_BACKSPACE);
    InputField::InjectText("d ");
    Engine::Step(1.0f / 60.0f);
    EXPECT_EQ(field->text(), "  word ");
    InputField::InjectKey(SDLK_KP_ENTER);
    Engine::Step(1.0f / 60.0f);
    EXPECT_FALSE(field->isFocused());
}
