#include <algorithm>
#include <string>
#include <vector>

#include "screens/bindings/GamePlayUI.h"
#include "screens/core/UIDump.h"
#include "screens/core/UIScreenPoint.h"
#include "tests/fixtures/PlayPagesFixture.h"

namespace {

struct Box {
    std::string name;
    float x, y, w, h;  // window pixels, top-left corner
};

bool Overlap(const Box& a, const Box& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

Box FromJson(const std::string& name, const nlohmann::json& rect) {
    return {name, rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
}

Box FromRect(const std::string& name, const Engine::Transform* t) {
    const Engine::Rect r = UI::UIScreenPoint::WindowRectOf(t);
    return {name, r.x, r.y, r.width, r.height};
}

class PlayScreenLayoutIntegrationTest : public PlayPagesFixture {
protected:
    static const nlohmann::json* Text(const nlohmann::json& dump, const std::string& page, const std::string& field) {
        for (const auto& t : dump["bindings"][page]["texts"])
            if (t["field"] == field) return &t;
        return nullptr;
    }
};

TEST_F(PlayScreenLayoutIntegrationTest, DumpListsThePagesAndTheirThirteenNames) {
    const nlohmann::json dump = UI::UIDump::Build();
    bool play = false;
    bool main = false;
    for (const auto& p : dump["pages"]) {
        if (p["type"] == "GamePlay") play = p["opening"] == true && p["order"] == 0;
        if (p["type"] == "MainPanel") main = p["opening"] == true && p["order"] == 100;
    }
    EXPECT_TRUE(play) << dump["pages"].dump();
    EXPECT_TRUE(main) << dump["pages"].dump();
    for (const char* name :
         {"MainPlayPage_RotateArrow", "GamePlayGridCenter", "GamePlayBlockUse", "GamePlayBlockPreview",
          "GamePlayBlockNew", "GamePlayBlockHolder", "GamePlayRound", "GamePlayComboEffect", "MainPanelLeftFlyStar",
          "MainPanelRightFlyStar", "MainPanelMiddleFlyStar", "MainPanelBomb", "MainPanelFlyStar"})
        EXPECT_TRUE(dump["positions"].contains(name)) << name;
}

TEST_F(PlayScreenLayoutIntegrationTest, ScoreFloorAndSlotsLieOnScreenWithoutOverlapping) {
    const nlohmann::json dump = UI::UIDump::Build();
    std::vector<Box> boxes;
    for (const char* field : {"ScoreTextText", "ScoreTxtText", "FloorNumText", "FloorTitleText", "BestScoreTextText"}) {
        const nlohmann::json* t = Text(dump, "MainPanel", field);
        ASSERT_NE(t, nullptr) << field;
        boxes.push_back(FromJson(field, (*t)["rect"]));
    }
    const nlohmann::json* holder = Text(dump, "GamePlay", "HolderTextText");
    ASSERT_NE(holder, nullptr);
    boxes.push_back(FromJson("HolderTextText", (*holder)["rect"]));
    const UI::GamePlayUI& ui = *play->Ui();
    boxes.push_back(FromRect("left slot", ui.NextBlockTrans.Get()));
    boxes.push_back(FromRect("middle slot", ui.CurrentBlockTrans.Get()));
    boxes.push_back(FromRect("right slot", ui.NewBlockTrans.Get()));
    boxes.push_back(FromRect("holder slot", ui.HolderBlockTrans.Get()));
    // The board: x -4..4, y -2.8..7.2 in world units.
    boxes.push_back({"board", 270.0f - 4.0f * 50.0f, 480.0f - 7.2f * 50.0f, 8.0f * 50.0f, 10.0f * 50.0f});

    for (const Box& b : boxes) {
        SCOPED_TRACE(b.name);
        EXPECT_GT(b.w, 0.0f);
        EXPECT_GT(b.h, 0.0f);
        EXPECT_GE(b.x, 0.0f);
        EXPECT_GE(b.y, 0.0f);
        EXPECT_LE(b.x + b.w, 540.0f);
        EXPECT_LE(b.y + b.h, 960.0f);
    }
    for (size_t i = 0; i < boxes.size(); ++i)
        for (size_t j = i + 1; j < boxes.size(); ++j)
            EXPECT_FALSE(Overlap(boxes[i], boxes[j])) << boxes[i].name << " overlaps " << boxes[j].name;

    // The slot row in the lower fifth of the screen, the holder under its label, the score above the board.
    const auto& pos = dump["positions"];
    for (const char* slot : {"GamePlayBlockPreview", "GamePlayBlockUse", "GamePlayBlockNew"})
        EXPECT_GT(pos[slot][1].get<float>(), 960.0f * 0.8f) << slot;
    EXPECT_GT(pos["GamePlayBlockHolder"][1].get<float>(), (*holder)["rect"][1].get<float>());
    EXPECT_LT((*Text(dump, "MainPanel", "ScoreTextText"))["rect"][1].get<float>(), 480.0f - 7.2f * 50.0f);
}

}  // namespace
