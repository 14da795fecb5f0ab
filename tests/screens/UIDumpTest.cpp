// The screen dump over an open test page, and scripted clicks on its button.
#include <gtest/gtest.h>

#include "screens/core/UIDump.h"
#include "screens/core/UIInputScript.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/TestPages.h"

namespace {

using UI::UILayer;
using UI::UIType;

// Puts two test pages on the dialog layer without opening either; each test opens what it needs.
class UIDumpTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        AddTestPage(UIType::Settings, UILayer::Dialog, "TestSettingsUI");
        AddTestPage(UIType::Message, UILayer::Dialog, "TestMessageUI");
    }
};

TEST_F(UIDumpTest, OpenPagesTheirWidgetsAndNamedPositions) {
    manager->OpenPage(UIType::Settings);
    manager->ClosePage(UIType::Message);  // made, never opened
    // Gives the page time to finish sliding in, so the button's rectangle is measured at its
    // resting place.
    StepFrames(20);
    Engine::Transform* ok = Page(UIType::Settings)->gameObject()->transform()->Find("Content/Ok");
    manager->AddTransform("GamePlayGridCenter", ok);
    const nlohmann::json dump = UI::UIDump::Build();
    EXPECT_EQ(dump["isOpenLoading"], true);
    EXPECT_EQ(dump["isOpenHomePanel"], false);
    EXPECT_EQ(dump["input"], true);
    // Message is listed although it never opened: the dump holds both pages that were made, and
    // the opening flag tells them apart.
    ASSERT_EQ(dump["pages"].size(), 2u);
    EXPECT_EQ(dump["pages"][0]["type"], "Settings");
    EXPECT_EQ(dump["pages"][0]["opening"], true);
    EXPECT_EQ(dump["pages"][0]["order"], 400);
    EXPECT_EQ(dump["pages"][1]["opening"], false);
    EXPECT_FALSE(dump["bindings"].contains("Message")) << "only open pages list their widgets";
    const nlohmann::json& button = dump["bindings"]["Settings"]["buttons"][0];
    EXPECT_EQ(button["field"], "OkBtn");
    EXPECT_EQ(button["interactable"], true);
    // 300×120 canvas units centred on a 540×960 window at half the reference scale.
    EXPECT_NEAR(button["rect"][0].get<float>(), 270.0f - 75.0f, 1.0f);
    // Entry 0 is the left edge, 270 - 75 = 195; entries 2 and 3 are width and height, 300 × 0.5 =
    // 150 and 120 × 0.5 = 60 window pixels.
    EXPECT_NEAR(button["rect"][2].get<float>(), 150.0f, 1.0f);
    EXPECT_NEAR(button["rect"][3].get<float>(), 60.0f, 1.0f);
    EXPECT_EQ(dump["bindings"]["Settings"]["texts"][0]["text"], "Test");
    EXPECT_NEAR(dump["positions"]["GamePlayGridCenter"][0].get<float>(), 270.0f, 1.0f);
    EXPECT_NEAR(dump["positions"]["GamePlayGridCenter"][1].get<float>(), 480.0f, 1.0f);
}

TEST_F(UIDumpTest, AScriptedClickPressesTheButtonOfAnOpenPage) {
    UI::UIInputScript script;
    std::string error;
    // Each script line gives a frame, an action and a page.field target. The third names a text on
    // purpose, to reach the error message.
    ASSERT_TRUE(script.Parse("5 click Settings.OkBtn\n30 click Settings.OkBtn\n40 click Settings.TitleText\n", error))
        << error;
    script.Install();
    manager->OpenPage(UIType::Settings);
    LogCapture log;
    // Runs past the last scripted frame, 40, so all three lines have had their turn.
    StepFrames(45);
    EXPECT_EQ(Page(UIType::Settings)->Clicks, 1) << "the click during the slide-in is lost, as a player's would be";
    EXPECT_TRUE(log.Contains("[UIInput] line 3: Settings.TitleText is no button of an open page"));
}

}  // namespace
