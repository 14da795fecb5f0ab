#include <gtest/gtest.h>

#include <filesystem>

#include "screens/core/WidgetExtensions.h"
#include "tests/fixtures/CanvasFixture.h"
#include "tests/fixtures/WidgetGallery.h"

using namespace Engine;

class WidgetGalleryScreenshot : public CanvasFixture {};

// The gallery at 540×960: switches on and off, a group of check boxes, a list scrolled part way and clipped by
// its frame, a dropdown and an input field with typed text. Written to screenshots/WidgetGallery.png.
TEST_F(WidgetGalleryScreenshot, GalleryDrawsScrolledClippedListAndBothSwitchStates) {
    UI::Extension::WidgetExtensions::Register();
    Transform* page = AddPage("gallery", 100)->transform();
    WidgetGallery::Gallery g = WidgetGallery::Build(page);
    g.input->SetText("Player One");
    StepFrames(30);
    g.input->ActivateInputField();  // the caret shows after the text
    g.list.scroll->SetVerticalNormalizedPosition(0.55f);
    StepFrames(2);
    Draw();
    std::filesystem::create_directories("screenshots");
    ASSERT_TRUE(frame.SavePng("screenshots/WidgetGallery.png"));

    auto knobX = [](UI::Extension::UIToggle* t) {
        return WidgetGallery::RectOf(t->transform()->Find("Handle")->gameObject())->position().x;
    };
    auto centre = [](UI::Extension::UIToggle* t) { return t->transform()->position(); };
    // The on switch: knob right of centre over a green fill; the off one: knob left, grey track on the right.
    EXPECT_GT(knobX(g.musicOn), centre(g.musicOn).x);
    EXPECT_LT(knobX(g.soundOff), centre(g.soundOff).x);
    const Vector3 on = centre(g.musicOn), off = centre(g.soundOff);
    const Color onLeft = At(on.x - 0.5f, on.y), offRight = At(off.x + 0.5f, off.y);
    EXPECT_GT(G(onLeft), R(onLeft) + 60) << "green fill behind the on knob: " << onLeft;
    EXPECT_LT(std::abs(G(offRight) - R(offRight)), 20) << "grey track beside the off knob: " << offRight;

    // The list is scrolled: its first row has gone above the viewport and rows are cut at its edges.
    const float hidden = g.list.content->rect().height - g.list.viewport->rect().height;
    EXPECT_NEAR(g.list.content->anchoredPosition().y, hidden * 0.45f, 0.5f);
    Vector3 vc[4];
    g.list.viewport->GetWorldCorners(vc);
    const Color above = At(0, vc[1].y + 0.05f);  // just above the viewport: the frame's own rim
    EXPECT_LT(R(above), 240) << "nothing of the rows is drawn outside the viewport";

    // The caret: a dark bar just after the text, inside the field.
    Vector3 fc[4];
    WidgetGallery::RectOf(g.input->textComponent()->gameObject())->GetWorldCorners(fc);
    const float caretX = fc[0].x + g.input->textComponent()->preferredWidth() / 100.0f + 0.03f;
    const Color caret = At(caretX, (fc[0].y + fc[1].y) / 2);
    EXPECT_LT(R(caret), 120) << "caret at the end of the text: " << caret;
}

// The dropdown opened near the bottom of the screen: its list opens upward over the page, above a blocker.
TEST_F(WidgetGalleryScreenshot, OpenDropdownListOpensUpwardOverThePage) {
    Transform* page = AddPage("gallery", 100)->transform();
    WidgetGallery::Gallery g = WidgetGallery::Build(page);
    StepFrames(2);
    Click(ScreenOf(g.dropdown->gameObject()));
    ASSERT_TRUE(g.dropdown->IsExpanded());
    StepFrames(2);
    Draw();
    ASSERT_TRUE(frame.SavePng("screenshots/WidgetGalleryDropdown.png"));
    Vector3 lc[4], dc[4];
    WidgetGallery::RectOf(g.dropdown->list())->GetWorldCorners(lc);
    WidgetGallery::RectOf(g.dropdown->gameObject())->GetWorldCorners(dc);
    EXPECT_GE(lc[0].y, dc[1].y - 0.01f) << "the list sits above the dropdown";
    Vector3 rc[4];
    root->GetWorldCorners(rc);
    EXPECT_GE(lc[0].y, rc[0].y) << "inside the screen";
    EXPECT_EQ(g.dropdown->items().size(), 3u);
    EXPECT_TRUE(g.dropdown->items()[1]->toggle()->isOn());
}
