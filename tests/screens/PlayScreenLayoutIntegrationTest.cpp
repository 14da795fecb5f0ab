#include <algorithm>
#include <string>
#include <vector>

#include "screens/bindings/GamePlayUI.h"
#include "screens/bindings/MainPanelUI.h"
#include "screens/bindings/TopPanelUI.h"
#include "screens/core/UIDump.h"
#include "screens/core/UIScreenPoint.h"
#include "screens/pages/TopPanelPage.h"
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
    // The plates of the floor and the best score with the caps that stand out of them (the floor's title
    // tile, the trophy): they hold texts of the list above, so they are held only against the top bar, the
    // board and the slots.
    const UI::MainPanelUI& main = *panel->gameObject()->GetComponent<UI::MainPanelUI>();
    std::vector<Box> plates;
    for (const char* path : {"Content/Right/Floor", "Content/Right/Floor/TileBG", "Content/Right/ScorePanel/BestScore",
                             "Content/Right/ScorePanel/BestScore/Trophy"}) {
        Engine::Transform* node = main.transform()->Find(path);
        ASSERT_NE(node, nullptr) << path;
        plates.push_back(FromRect(path, node));
    }
    // The top bar above everything.
    auto* bar = UI::UIManager::Instance->GetPage<UI::TopPanel::TopPanelPage>(UI::UIType::TopPanel);
    ASSERT_NE(bar, nullptr);
    ASSERT_TRUE(bar->IsOpening);
    boxes.push_back(FromRect("top bar", bar->gameObject()->GetComponent<UI::TopPanelUI>()->PanelTrans.Get()));
    // The board from its named centre (50 window pixels a cell): the frame around the ten rows of eight cells,
    // and above it the column warnings of a nearly full board (up to 5.9 cells over the centre).
    const float cx = dump["positions"]["GamePlayGridCenter"][0].get<float>();
    const float cy = dump["positions"]["GamePlayGridCenter"][1].get<float>();
    boxes.push_back({"board", cx - 4.2f * 50.0f, cy - 5.9f * 50.0f, 8.4f * 50.0f, 11.1f * 50.0f});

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
    for (const Box& plate : plates) {
        for (const Box& b : boxes) {
            if (b.name == "top bar" || b.name == "board" || b.name.find("slot") != std::string::npos) {
                EXPECT_FALSE(Overlap(plate, b)) << plate.name << " overlaps " << b.name;
            }
        }
    }

    // The slot row below the board, with room for a block three cells high (0.7 of a cell each, centred on its
    // slot) between the board's frame and the holder's label; the holder under its label; the score above the
    // board.
    const auto& pos = dump["positions"];
    const float halfTall = 1.5f * 0.7f * 50.0f;
    for (const char* slot : {"GamePlayBlockPreview", "GamePlayBlockUse", "GamePlayBlockNew"}) {
        EXPECT_GT(pos[slot][1].get<float>() - halfTall, cy + 5.2f * 50.0f) << slot;
        EXPECT_LT(pos[slot][1].get<float>() + halfTall, (*holder)["rect"][1].get<float>()) << slot;
    }
    EXPECT_GT(pos["GamePlayBlockHolder"][1].get<float>(), (*holder)["rect"][1].get<float>());
    EXPECT_LT((*Text(dump, "MainPanel", "ScoreTextText"))["rect"][1].get<float>(), cy - 5.9f * 50.0f);
}

}  // namespace
