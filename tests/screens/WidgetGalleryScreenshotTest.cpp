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
}
