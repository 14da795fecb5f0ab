/*
 * Drives the keyboard input by hand and checks in which frame a press becomes visible. Presses are
 * injected or sent as SDL events between StepFrames calls, and a component on a scene object then
 * records the state of two keys in its Update. One entry in its vectors therefore stands for one
 * stepped frame, which lets a test compare a whole timeline at once.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "tests/fixtures/EngineFixture.h"

using namespace Engine;

namespace {

// Writes, each frame, whether K and L are down.
class KeyWatcher : public Component {
public:
    void Update() override {
        k.push_back(Input::GetKeyDown(KeyCode::K));
        l.push_back(Input::GetKeyDown(KeyCode::L));
    }
    std::vector<bool> k, l;
};

SDL_Event KeyEvent(Uint32 type, SDL_Keycode code, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.repeat = repeat;
    return e;
}

class KeyboardTest : public EngineFixture {};

TEST_F(KeyboardTest, AKeyIsDownForExactlyTheFrameAfterItsPress) {
    auto* watcher = GameObject::Create("Keys")->AddComponent<KeyWatcher>();
    StepFrames(1);
    Input::InjectKeyDown(KeyCode::K);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::K));  // not before the next frame's input phase
    StepFrames(3);
    EXPECT_EQ(watcher->k, std::vector<bool>({false, true, false, false}));
    EXPECT_EQ(watcher->l, std::vector<bool>({false, false, false, false}));
}

// Frame 1 sees L, while the release of K leaves K false. In frame 2 the repeat must not count as a
// new press, so L reads false again.
TEST_F(KeyboardTest, SdlKeyDownsCountButRepeatsReleasesAndUnknownKeysDoNot) {
    auto* watcher = GameObject::Create("Keys")->AddComponent<KeyWatcher>();
    Input::HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_l));
    Input::HandleSdlEvent(KeyEvent(SDL_KEYUP, SDLK_k));
    StepFrames(1);
    Input::HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_l, 1));  // auto-repeat of the held key
    Input::HandleSdlEvent(KeyEvent(SDL_KEYDOWN, SDLK_F13));
    StepFrames(1);
    EXPECT_EQ(watcher->l, std::vector<bool>({true, false}));
    EXPECT_EQ(watcher->k, std::vector<bool>({false, false}));
    EXPECT_EQ(Input::FromSdl(SDLK_a), KeyCode::A);
    EXPECT_EQ(Input::FromSdl(SDLK_z), KeyCode::Z);
    EXPECT_EQ(Input::FromSdl(SDLK_7), KeyCode::Alpha7);
    EXPECT_EQ(Input::FromSdl(SDLK_ESCAPE), KeyCode::Escape);
    EXPECT_EQ(Input::FromSdl(SDLK_F13), KeyCode::None);
}

TEST_F(KeyboardTest, AResetForgetsPendingPresses) {
    Input::InjectKeyDown(KeyCode::K);
    // The watcher is created after the reset, since a reset also empties the scene. The press made
    // before it must not show in frame 1.
    Engine::Reset();
    auto* watcher = GameObject::Create("Keys")->AddComponent<KeyWatcher>();
    StepFrames(1);
    EXPECT_EQ(watcher->k, std::vector<bool>({false}));
}

}  // namespace
