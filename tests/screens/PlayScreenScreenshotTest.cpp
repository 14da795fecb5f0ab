#include <filesystem>
#include <string>

#include "engine/render/Render.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "framework/config/ConfCommon.h"
#include "framework/message/Messager.h"
#include "framework/store/GameData.h"
#include "framework/store/LevelData.h"
#include "framework/store/PropsData.h"
#include "screens/bindings/MainPanelUI.h"
#include "tests/fixtures/PlayPagesFixture.h"

namespace {

using Message::MessageCmd;
using Message::Messager;

class PlayScreenScreenshotTest : public PlayPagesFixture {
protected:
    // Draws the frame at 540×960 into screenshots/<name>.png; the frame's pixel under a window point.
    Engine::Color Shot(const std::string& name, float px, float py) {
        Engine::SoftwareRenderBackend frame;
        Engine::Render::DrawFrame(frame, Engine::Render::BuildFrame(540, 960));
        std::filesystem::create_directories("screenshots");
        EXPECT_TRUE(frame.SavePng("screenshots/" + name + ".png"));
        return frame.GetPixel(static_cast<int>(px), static_cast<int>(py));
    }
};

// Everything the panel can show at once: the prop buttons, the bomb-star meter, a score under the best score,
// the slot shadows and the holder hint. Written for looking at; the test checks that the frame is drawn.
TEST_F(PlayScreenScreenshotTest, PlayScreenWithEveryPanelPartShown) {
    const_cast<Config::ConfCommon*>(Config::ConfCommon::Get(0))->DyeingProgress = 9;
    Store().Props->HammerUnlock = true;
    Store().Props->DyeUnlock = true;
    Store().Level->BestScore = 5260;
    Store().Level->CurScore = 1234;
    Store().Game->Floor = 12;
    Store().Game->BombStars = 4;
    Messager::Dispatch<MessageCmd::OnHammerUnlock>();
    Messager::Dispatch<MessageCmd::OnBombStarUnlock>();
    Messager::Dispatch<MessageCmd::OnScoreChange>();
    Messager::Dispatch<MessageCmd::OnBestScoreChange>();
    Messager::Dispatch<MessageCmd::OnFloorNumChange>();
    for (int i = 0; i < 4; ++i) Messager::Dispatch<MessageCmd::OnBombStarNumChange>();
    Messager::Dispatch<MessageCmd::ShowShadow>(Data::Play::WaitBlockType::Left, 4);
    Messager::Dispatch<MessageCmd::ShowShadow>(Data::Play::WaitBlockType::Middle, 3);
    Messager::Dispatch<MessageCmd::ShowShadow>(Data::Play::WaitBlockType::Right, 2);
    Messager::Dispatch<MessageCmd::OnRotateAnimation>();
    Messager::Dispatch<MessageCmd::OnElimHintShow>();
    Messager::Dispatch<MessageCmd::OnHolderHintShow>();
    Seconds(4.0f);
    const Engine::Color background = Shot("PlayScreenFull", 20.0f, 300.0f);
    EXPECT_GT(background.b, 0.1f) << "the background picture is drawn behind the board";
}

}  // namespace
