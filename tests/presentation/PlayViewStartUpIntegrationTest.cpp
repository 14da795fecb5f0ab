// Start-up makes the play view at step 12: the facade over the model's grid, the board built from the
// templates, taps on the board reported as cells.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Loop.h"
#include "engine/scene/GameObject.h"
#include "framework/app/GameManager.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/Configs.h"
#include "framework/message/Messager.h"
#include "framework/random/RandomDataManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/store/StoreManager.h"
#include "platform/game/DeviceDefine.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/model/PlayDataManager.h"
#include "tests/fixtures/GameFixture.h"
#include "tests/fixtures/TempDataDir.h"

namespace {

// The real start-up creates every manager: the game fixture releases them all afterwards, so that later tests
// in the same process do not meet managers over a released saved state.
class PlayViewStartUpTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        Platform::DeviceDefine::Release();
        GameManager::OnStep = [this](int32_t step, int64_t) {
            existedBefore.push_back(Board::PlayViewManager::Instance != nullptr);
            (void)step;
        };
    }
    void TearDown() override {
        Engine::Reset();
        GameManager::OnStep = nullptr;
        Data::Random::RandomDataManager::Release();
        Data::Play::PlayDataManager::Release();
        Sound::VibrateManager::Release();
        Store::StoreManager::Release();
        Config::ConfigManager::Release();
        Config::Configs::Release();
        Platform::DeviceDefine::Release();
        GameFixture::TearDown();
    }
public:
    void OnClick(Data::Play::CellPos cell) { clicks.push_back(cell); }

protected:
    TempDataDir data;
    std::vector<bool> existedBefore;  // whether the facade existed when each step began
    std::vector<Data::Play::CellPos> clicks;
};

TEST_F(PlayViewStartUpTest, StepTwelveCreatesThePlayViewOverTheModelsGrid) {
    Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    StepFrames(120);
    ASSERT_EQ(existedBefore.size(), 14u);
    EXPECT_FALSE(existedBefore[12]);
    EXPECT_TRUE(existedBefore[13]);

    Board::PlayViewManager* facade = Board::PlayViewManager::Instance;
    ASSERT_NE(facade, nullptr);
    ASSERT_NE(facade->GridView, nullptr);
    EXPECT_NE(facade->GridView->Tile(), nullptr);

    Message::Messager::Add(Message::MessageCmd::OnClickGridView, this, &PlayViewStartUpTest::OnClick);
    Message::Messager::Dispatch(Message::MessageCmd::OnTap, facade->GetCellPos(1, 2));
    Message::Messager::Remove(Message::MessageCmd::OnClickGridView, this, &PlayViewStartUpTest::OnClick);
    EXPECT_EQ(clicks, (std::vector<Data::Play::CellPos>{{1, 2}}));
}

}  // namespace
