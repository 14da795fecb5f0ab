/*
 * Drives canvas widgets the way a player would, with injected pointer, wheel, text and key input,
 * and then checks their state, callbacks, layout numbers and drawn pixels. A typical test builds a
 * widget under a fresh page, runs a frame so that positions are settled, injects input and
 * compares the result. Input injected through EventSystem or InputField is followed by StepFrames
 * before the checks, while setters such as SetValue or SetIsOn are checked straight away. Expected
 * positions are written as sums of padding, cell sizes and spacing, so a change to a size in a
 * test has to be carried into its sums.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/template/TemplateLoader.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiClone.h"
#include "tests/fixtures/CanvasFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/WidgetGallery.h"

using namespace Engine;

// googletest builds a new fixture object for every test, so widgets and listeners of one test do
// not carry over to the next through this class. Tests hang their widgets under `page`.
class CanvasWidgets : public CanvasFixture {
protected:
    // The base set-up runs first, so that the page is added to a fixture that is already prepared.
    void SetUp() override {
        CanvasFixture::SetUp();
        page = AddPage("page", 100)->transform();
    }
    // A press, moves to `to` in steps, and a release there, one frame each.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        // The press gets a frame of its own, so the first move arrives as a separate event and not
        // merged with the press.
        EventSystem::InjectPointerDown(from);
        StepFrames(1);
        for (int i = 1; i <= steps; ++i) {
            // Both operands are cast because integer division would give 0 for all steps but the
            // last. With 4 steps t is 0.25, 0.5, 0.75 and 1, so the last move already lies on `to`
            // and the release adds no further movement. `steps` must be at least 1 for the pointer
            // to move before the release.
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            EventSystem::InjectPointerMove(from + (to - from) * t);
            StepFrames(1);
        }
        EventSystem::InjectPointerUp(to);
        StepFrames(1);
    }
    // Borrowed pointer to the page's transform, null until SetUp has run; nothing in this class
    // deletes it.
    Transform* page = nullptr;
};

// --- Toggles and groups ---

TEST_F(CanvasWidgets, ToggleClickFlipsAndNotifiesOnlyWhenInteractable) {
    Toggle* t = WidgetGallery::CheckBox("check", page, {0, 0}, "Check", false);
    std::vector<bool> heard;
    t->onValueChanged().AddListener([&](bool v) { heard.push_back(v); });
    StepFrames(1);
    Click(ScreenOf(t->gameObject()));
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(t->graphic()->enabled()) << "the check mark shows while on";
    // From here the toggle is on and disabled. If the next click got through, it would turn the
    // toggle off and add a second entry to `heard`.
    t->SetInteractable(false);
    Click(ScreenOf(t->gameObject()));
    EXPECT_TRUE(t->isOn()) << "a disabled toggle ignores clicks";
    // The silent setter still works on a disabled toggle and hides the check mark, but calls no
    // listener.
    t->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(t->graphic()->enabled());
    // One entry for three attempts: the first click is heard, the click on the disabled toggle is
    // ignored and the silent change is not reported.
    EXPECT_EQ(heard, std::vector<bool>{true});
}

// Each row: whether the group allows all off, the toggles on at the start, an action on one toggle, and the
// states (and callbacks) that follow.
TEST_F(CanvasWidgets, ToggleGroupTable) {
    // `start` and `expected` hold one entry per toggle, in the order of creation, and `index` must
    // be below their size. `callbacks` counts the calls from all toggles of the group together.
    struct Row {
        const char* what;
        bool allowSwitchOff;
        std::vector<bool> start;
        int index;
        bool value;  // SetIsOn(value) on toggle index
        std::vector<bool> expected;
        int callbacks;
    };
    // In the first row toggle 2 goes on and toggle 0 is forced off, and both report it, hence 2
    // callbacks. In the second row the group refuses to lose its last toggle, so the state stays
    // and nobody is told: 0 callbacks.
    const Row rows[] = {
        {"turning one on turns the other off", false, {true, false, false}, 2, true, {false, false, true}, 2},
        {"the last one on stays on", false, {false, true, false}, 1, false, {false, true, false}, 0},
        {"with switch-off allowed it goes off", true, {false, true, false}, 1, false, {false, false, false}, 1},
        {"switching on with none on", true, {false, false, false}, 0, true, {true, false, false}, 1},
        {"setting the one on again changes nothing", false, {true, false, false}, 0, true, {true, false, false}, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        GameObject* holder = AddWidget(std::string("group ") + row.what, page, {0, 0}, {400, 400});
        auto* group = holder->AddComponent<ToggleGroup>();
        group->SetAllowSwitchOff(row.allowSwitchOff);
        std::vector<Toggle*> toggles;
        for (size_t i = 0; i < row.start.size(); ++i) {
            toggles.push_back(
                WidgetGallery::CheckBox("t" + std::to_string(i), holder->transform(), {0, 0}, "x", row.start[i]));
            // The toggle is created with its start state first and joins the group afterwards, so
            // the group takes in toggles that may already be on.
            toggles.back()->SetGroup(group);
        }
        StepFrames(1);
        int callbacks = 0;
        // Listeners are attached after the frame above, so that changes made while the group
        // settles are not counted. They hold a reference to this iteration's counter, which is why
        // the holder is destroyed before the iteration ends.
        for (Toggle* t : toggles) t->onValueChanged().AddListener([&](bool) { ++callbacks; });
        toggles[static_cast<size_t>(row.index)]->SetIsOn(row.value);
        std::vector<bool> states;
        for (Toggle* t : toggles) states.push_back(t->isOn());
        EXPECT_EQ(states, row.expected);
        EXPECT_EQ(callbacks, row.callbacks);
        // The group's own answer must agree with the row: true exactly when `expected` holds at
        // least one true.
        EXPECT_EQ(group->AnyTogglesOn(),
                  std::find(row.expected.begin(), row.expected.end(), true) != row.expected.end());
        GameObject::Destroy(holder);
        // Runs a frame after the destroy call, so that the toggles of this row are gone before the
        // next row builds its own at the same place.
        StepFrames(1);
    }
}

// Both toggles start off, which a group without switch-off does not accept: after one frame it has
// turned on the first. The rule holds against clicks, but SetAllTogglesOff goes past it and leaves
// the group with none on.
TEST_F(CanvasWidgets, GroupWithoutSwitchOffStartsWithTheFirstOnAndAllOffIsAllowedByCall) {
    GameObject* holder = AddWidget("holder", page, {0, 0}, {400, 400});
    auto* group = holder->AddComponent<ToggleGroup>();
    Toggle* a = WidgetGallery::CheckBox("a", holder->transform(), {0, 100}, "a", false, group);
    Toggle* b = WidgetGallery::CheckBox("b", holder->transform(), {0, -100}, "b", false, group);
    StepFrames(1);
    EXPECT_TRUE(a->isOn());
    EXPECT_FALSE(b->isOn());
    Click(ScreenOf(a->gameObject()));
    EXPECT_TRUE(a->isOn()) << "a click on the only one on does not turn it off";
    Click(ScreenOf(b->gameObject()));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    group->SetAllTogglesOff();
    EXPECT_FALSE(group->AnyTogglesOn());
}

// --- Scroll views and masks ---

TEST_F(CanvasWidgets, DragInsideAScrollViewScrollsAndDoesNotClickTheButtonUnderIt) {
    auto list = WidgetGallery::List("list", page, {0, 0}, {800, 600}, 12);
    // Without inertia the content stops with the pointer, so the offset after the release depends
    // on the drag distance alone.
    list.scroll->SetInertia(false);
    int clicks = 0;
    list.cells[1]->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    StepFrames(2);
    // The start point is stored before the drag, because the cell moves along with the content and
    // ScreenOf would give another point afterwards.
    const Vector2 p = ScreenOf(list.cells[1]);
    const float before = list.content->anchoredPosition().y;
    Drag(p, p + Vector2{0, 60});  // 60 pixels up in steps of 15; the drag begins at the first step
    EXPECT_EQ(clicks, 0) << "a drag is not a click";
    // The first of the four 15-pixel steps only starts the drag. The other three move the content:
    // 3 * 15 = 45 pixels, at two canvas units per pixel.
    EXPECT_NEAR(list.content->anchoredPosition().y - before, 90.0f, 0.5f) << "45 pixels are 90 canvas units";
    // A press that moves less than the threshold is still a click.
    Drag(ScreenOf(list.cells[2]), ScreenOf(list.cells[2]) + Vector2{0, 4}, 1);
    list.cells[2]->GetComponent<Button>()->onClick().AddListener([&] { clicks += 10; });
    Click(ScreenOf(list.cells[2]));
    EXPECT_EQ(clicks, 10);
}

TEST_F(CanvasWidgets, ClampedScrollingWheelAndNormalizedPosition) {
    auto list = WidgetGallery::List("list", page, {0, 0}, {800, 600}, 12);
    list.scroll->SetInertia(false);
    StepFrames(2);
    // 12 rows of 110 with 11 gaps of 12 and padding 16 + 16: 1484 units of content in a 576-unit viewport.
    EXPECT_FLOAT_EQ(list.content->rect().height, 12 * 110 + 11 * 12 + 32);
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 1.0f, 1e-4f) << "starts at the top";
    // Dragging down past the top stays at the top.
    Drag(ScreenOf(list.cells[0]), ScreenOf(list.cells[0]) - Vector2{0, 80});
    // Zero is the top of the list, and the offset grows as the content moves up to reveal later
    // rows. A drag downwards would make it negative, which clamping prevents.
    EXPECT_NEAR(list.content->anchoredPosition().y, 0.0f, 1e-3f);
    // The wheel pushed toward the player moves down the list by the sensitivity per step.
    EventSystem::InjectPointerMove(ScreenOf(list.cells[0]));
    // The pointer was placed over a cell first, because the wheel is meant for the list under it.
    // Two steps with negative y raise the offset by twice the sensitivity.
    EventSystem::InjectScroll({0, -2});
    StepFrames(1);
    EXPECT_NEAR(list.content->anchoredPosition().y, 2 * list.scroll->scrollSensitivity(), 1e-3f);
    // The normalized position runs from 1 at the top to 0 at the bottom, opposite to the offset,
    // and moves the content without waiting for a frame.
    list.scroll->SetVerticalNormalizedPosition(0.0f);
    // The largest possible offset is the part of the content that does not fit: 1484 - 576 = 908
    // units. The bottom is therefore at 908 and the middle, checked last, at 454.
    const float hidden = list.content->rect().height - list.viewport->rect().height;
    EXPECT_NEAR(list.content->anchoredPosition().y, hidden, 1e-2f);
    // The list is already at its end, so even a large wheel push must leave the offset at 908.
    EventSystem::InjectScroll({0, -50});
    StepFrames(1);
    EXPECT_NEAR(list.content->anchoredPosition().y, hidden, 1e-2f) << "clamped at the bottom";
    list.scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_NEAR(list.content->anchoredPosition().y, hidden / 2, 1e-2f);
    EXPECT_NEAR(list.scroll->verticalNormalizedPosition(), 0.5f, 1e-4f);
}

TEST_F(CanvasWidgets, RectMaskClipsDrawingAndTouches) {
    // The white page under the list, then the list frame; the cell at the viewport's lower edge is half hidden.
    auto list = WidgetGallery::List("list", page, {0, 0}, {800, 600}, 12);
    list.scroll->SetInertia(false);
    StepFrames(2);
    // The pixel checks below read the drawn picture, so drawing has to come after the frames that
    // settle the layout.
    Draw();
    // Row 5 (index 4) starts 16 + 4 * 122 = 504 units below the content's top, so it crosses the viewport's
    // bottom edge at 576: its lower part is clipped.
    GameObject* cut = list.cells[4];
    Vector3 c[4];
    // Corner 0 is a lower corner and corner 1 an upper one of the same cell. The row covers 504 to
    // 614 units, so 72 units lie above the viewport's edge at 576 and 38 below it.
    RectOf(cut)->GetWorldCorners(c);
    const Vector3 viewBottom = list.viewport->TransformPoint({0, list.viewport->rect().yMin(), 0});
    // These two are ASSERTs because the probes further down mean nothing unless the cell really
    // crosses the edge.
    ASSERT_LT(c[0].y, viewBottom.y);
    ASSERT_GT(c[1].y, viewBottom.y);
    // Five pixels are ten canvas units, less than both the 72 visible and the 38 hidden units, so
    // both probes stay within the cell's own rectangle.
    const float inside = viewBottom.y + 0.1f, outside = viewBottom.y - 0.1f;  // world units: 5 pixels either side
    EXPECT_GT(R(At(0, inside)), 240) << "the visible part of the cell is drawn (white)";
    EXPECT_LT(R(At(0, outside)), 240) << "the clipped part shows the frame";
    int clicks = 0;
    cut->GetComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    // The touch points come from the same world positions as the pixel probes, so drawing and hit
    // testing are compared at the same spots.
    const Vector3 sIn = camera->WorldToScreenPoint({0, inside, 0});
    const Vector3 sOut = camera->WorldToScreenPoint({0, outside, 0});
    Click({sOut.x, sOut.y});
    EXPECT_EQ(clicks, 0) << "the clipped part takes no touch";
    // The second click shows that the button does work, so the zero above is due to the mask and
    // not to a dead listener.
    Click({sIn.x, sIn.y});
    EXPECT_EQ(clicks, 1);
}

// --- Layout groups ---

TEST_F(CanvasWidgets, ColumnLayoutSkipsInactiveChildrenAndFollowsTheOrder) {
    GameObject* column = AddWidget("column", page, {0, 0}, {400, 1000});
    auto* group = column->AddComponent<VerticalLayoutGroup>();
    // The order is left, right, top, bottom. Top and bottom are both 20 and enter the sums below;
    // the equal left and right values keep the centre line in the middle.
    group->SetPadding({10, 10, 20, 20});
    group->SetSpacing(5);
    group->SetChildAlignment(TextAnchor::UpperCenter);
    std::vector<GameObject*> cells;
    for (int i = 0; i < 3; ++i)
        cells.push_back(AddWidget("cell" + std::to_string(i), column->transform(), {0, 0}, {100, 50}));
    GameObject* spacer = AddWidget("spacer", column->transform(), {0, 0}, {100, 30});
    // The spacer is created last but laid out first, which shows that the group follows sibling
    // order and not creation order.
    spacer->transform()->SetAsFirstSibling();
    StepFrames(1);
    // Gives the upper edge of a child relative to its anchor, negative downwards, whatever its
    // pivot. For a 30-unit spacer with its pivot in the middle, a position of -35 gives -35 + 30 *
    // 0.5 = -20.
    auto top = [&](GameObject* o) {
        return RectOf(o)->anchoredPosition().y + RectOf(o)->rect().height * (1 - RectOf(o)->pivot().y);
    };
    EXPECT_FLOAT_EQ(top(spacer), -20);
    EXPECT_FLOAT_EQ(top(cells[0]), -20 - 30 - 5);
    // The spacer moved last stays below the cells; a hidden cell leaves no gap; a new cell joins the column.
    spacer->transform()->SetAsLastSibling();
    // A hidden child must lose its height and its spacing as well: cell 2 moves up to -20 - 50 - 5
    // = -75, directly below cell 0.
    cells[1]->SetActive(false);
    // Created after the spacer was moved to the end, so it becomes the last child and is placed
    // below the spacer.
    GameObject* added = AddWidget("added", column->transform(), {0, 0}, {100, 40});
    StepFrames(1);
    EXPECT_FLOAT_EQ(top(cells[0]), -20);
    EXPECT_FLOAT_EQ(top(cells[2]), -20 - 50 - 5);
    EXPECT_FLOAT_EQ(top(spacer), -20 - 50 - 5 - 50 - 5);
    // The order is now cell 0, cell 2, spacer, added, with upper edges at -20, -75, -130 and -165.
    EXPECT_FLOAT_EQ(top(added), -20 - 50 - 5 - 50 - 5 - 30 - 5);
    EXPECT_FLOAT_EQ(RectOf(cells[0])->anchoredPosition().x, 200) << "centred across the column";
    // The preferred height is 225: both paddings, four active children and three gaps. It comes
    // from the children and not from the column's own height of 1000.
    EXPECT_FLOAT_EQ(group->PreferredSize().y, 20 + 50 + 5 + 50 + 5 + 30 + 5 + 40 + 20);
}

TEST_F(CanvasWidgets, RowLayoutWithControlledSizesAndAFitter) {
    // The width of 10 is deliberately too small for the children, so a correct width at the end
    // can only come from the fitter.
    GameObject* row = AddWidget("row", page, {0, 0}, {10, 120});
    auto* group = row->AddComponent<HorizontalLayoutGroup>();
    group->SetSpacing(10);
    group->SetChildControlWidth(true);
    group->SetChildControlHeight(true);
    group->SetChildForceExpandHeight(true);
    row->AddComponent<ContentSizeFitter>()->SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
    GameObject* a = AddWidget("a", row->transform(), {0, 0}, {10, 10});
    // The preferred width of 200 wins over the 10 units the widget was created with. `b` gets no
    // such element here and counts with its 80.
    a->AddComponent<LayoutElement>()->SetPreferredWidth(200);
    GameObject* b = AddWidget("b", row->transform(), {0, 0}, {80, 10});
    // Lays out the row at once, so the sizes can be read without stepping a frame. The fitter and
    // children must be in place before this call.
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(row));
    EXPECT_FLOAT_EQ(RectOf(row)->rect().width, 200 + 10 + 80) << "the fitter takes the row's preferred width";
    EXPECT_FLOAT_EQ(RectOf(a)->rect().width, 200);
    EXPECT_FLOAT_EQ(RectOf(b)->rect().height, 120) << "stretched across the row " << RectOf(row)->rect().height << " "
                                                   << RectOf(b)->sizeDelta().y << " " << RectOf(a)->rect().height;
    // The left edge of `b` is at 200 + 10 = 210, and its position is that of its middle, 40 units
    // further: 250.
    EXPECT_FLOAT_EQ(RectOf(b)->anchoredPosition().x, 210 + 40);
}

// --- Dropdown ---

TEST_F(CanvasWidgets, DropdownOpensAListPicksAnItemAndClosesOnTheBlocker) {
    Dropdown* d = WidgetGallery::DropdownOf<Dropdown>("dd", page, {0, 300}, {"One", "Two", "Three"});
    std::vector<int> heard;
    d->onValueChanged().AddListener([&](int v) { heard.push_back(v); });
    StepFrames(1);
    EXPECT_EQ(d->captionText()->text(), "One");
    Click(ScreenOf(d->gameObject()));
    ASSERT_TRUE(d->IsExpanded());
    // ASSERT guards the indexing that follows, since a shorter list would be read past its end.
    ASSERT_EQ(d->items().size(), 3u);
    EXPECT_EQ(d->items()[1]->text()->text(), "Two");
    EXPECT_TRUE(d->items()[0]->toggle()->isOn()) << "the chosen option is checked";
    EXPECT_FALSE(d->templateRect()->gameObject()->activeSelf()) << "the template stays hidden";
    // Picking the item closes the list, changes the caption and calls the listener once with the
    // index, not the text.
    Click(ScreenOf(d->items()[2]->gameObject()));
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(d->captionText()->text(), "Three");
    EXPECT_EQ(heard, std::vector<int>{2});
    // Open again and tap far from the list: the blocker closes it and nothing changes.
    StepFrames(1);
    Click(ScreenOf(d->gameObject()));
    ASSERT_TRUE(d->IsExpanded());
    // A point near the corner of the screen, away from both the dropdown and its open list, so the
    // press lands on the blocker.
    Click({20, 20});
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_EQ(d->value(), 2);
    // Lets a frame pass after closing, so that the destroyed blocker is out of the scene before it
    // is looked up by name.
    StepFrames(1);
    EXPECT_EQ(GameObject::Find("Blocker"), nullptr) << "the plain dropdown destroys its blocker";
}

TEST_F(CanvasWidgets, DropdownValueIsClampedAndATemplateWithoutItemKeepsTheListClosed) {
    Dropdown* d = WidgetGallery::DropdownOf<Dropdown>("dd", page, {0, 300}, {"A", "B"});
    // With two options the valid indices are 0 and 1: 7 is cut to 1 and -3 is raised to 0.
    d->SetValue(7);
    EXPECT_EQ(d->value(), 1);
    d->SetValue(-3);
    EXPECT_EQ(d->value(), 0);
    GameObject* bare = AddWidget("bare", page, {0, -300}, {400, 100});
    // This template is a bare rectangle with no item inside, so there is nothing to copy for the
    // options. Show then logs a message and leaves the dropdown closed.
    GameObject* templ = AddWidget("Template", bare->transform(), {0, -100}, {400, 300});
    auto* plain = bare->AddComponent<Dropdown>();
    plain->SetTemplate(RectOf(templ));
    // Must exist before Show is called, so that the message is captured.
    LogCapture log;
    plain->Show();
    EXPECT_FALSE(plain->IsExpanded());
    EXPECT_TRUE(log.Contains("holds no item"));
}

// --- Input field ---

TEST_F(CanvasWidgets, InputFieldFocusTypingLimitsAndEndEdit) {
    InputField* f = WidgetGallery::Input("input", page, {0, 0}, "Name");
    std::vector<std::string> changes, ends;
    f->onValueChanged().AddListener([&](std::string s) { changes.push_back(s); });
    f->onEndEdit().AddListener([&](std::string s) { ends.push_back(s); });
    StepFrames(1);
    // The text is dropped and not kept for later: once the field has focus, its text is exactly
    // what was typed after the click.
    InputField::InjectText("lost");  // no field is focused: goes nowhere
    StepFrames(1);
    EXPECT_EQ(f->text(), "");
    EXPECT_TRUE(f->placeholder()->enabled());
    Click(ScreenOf(f->gameObject()));
    ASSERT_TRUE(f->isFocused());
    EXPECT_TRUE(f->IsCaretVisible());
    InputField::InjectText("  wo");
    // Both pieces are injected before the same frame and are joined in order. Spaces at the start,
    // in the middle and at the end are kept.
    InputField::InjectText("rd ");
    StepFrames(1);
    EXPECT_EQ(f->text(), "  word ");
    EXPECT_EQ(f->textComponent()->text(), "  word ");
    EXPECT_FALSE(f->placeholder()->enabled());
    // Two key presses in one frame count as two: the first removes the trailing space, the second
    // the `d`.
    InputField::InjectKey(SDLK_BACKSPACE);
    InputField::InjectKey(SDLK_BACKSPACE);
    StepFrames(1);
    EXPECT_EQ(f->text(), "  wor");
    InputField::InjectKey(SDLK_RETURN);
    StepFrames(1);
    EXPECT_FALSE(f->isFocused());
    // Enter ends the edit once and hands over the final text, without adding a line break to it.
    EXPECT_EQ(ends, std::vector<std::string>{"  wor"});
    EXPECT_EQ(changes.back(), "  wor");
    InputField::InjectText("x");
    StepFrames(1);
    EXPECT_EQ(f->text(), "  wor") << "after Enter typing goes nowhere";
}

TEST_F(CanvasWidgets, InputFieldCountsCharactersAndDropsMalformedText) {
    InputField* f = WidgetGallery::Input("input", page, {0, 0}, "Name");
    f->SetCharacterLimit(4);
    StepFrames(1);
    // Gives the field focus without a click, so the text injected next is accepted.
    f->ActivateInputField();
    InputField::InjectText("h\xC3\xA9\xE4\xB8\xAD");  // h, é, 中: three characters, six bytes
    InputField::InjectText("\xFF\x01\n");             // a stray byte and control characters
    // The bytes dropped before use up none of the limit, so this character is the fourth and still
    // fits, while the `!` would be the fifth. A hex escape swallows all hex digits that follow it,
    // so a letter from a to f after \x82 would change the byte.
    InputField::InjectText("\xF0\x9F\x99\x82!");      // a four-byte character, then one over the limit
    StepFrames(1);
    EXPECT_EQ(f->text(), "h\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x99\x82");
    // Removes all four bytes of the last character at once; taking a single byte would leave
    // malformed UTF-8 behind.
    InputField::InjectKey(SDLK_BACKSPACE);
    StepFrames(1);
    EXPECT_EQ(f->text(), "h\xC3\xA9\xE4\xB8\xAD") << "Backspace removes a whole character";
    // The tags count as ordinary characters: the first four are `<`, `b`, `>` and `b`.
    f->SetText("<b>bold</b>");
    EXPECT_EQ(f->text(), "<b>b") << "a set text is cut to the limit too";
    EXPECT_FALSE(f->textComponent()->supportRichText()) << "typed tags are shown as typed";
}

TEST_F(CanvasWidgets, PressElsewhereEndsTheEditAndADisabledFieldTakesNoFocus) {
    InputField* f = WidgetGallery::Input("input", page, {0, 200}, "Name");
    int ends = 0;
    f->onEndEdit().AddListener([&](std::string) { ++ends; });
    StepFrames(1);
    Click(ScreenOf(f->gameObject()));
    ASSERT_TRUE(f->isFocused());
    // The press on an empty spot takes the focus away and reports the end of the edit once, just
    // as Enter does.
    Click({20, 20});
    EXPECT_FALSE(f->isFocused());
    EXPECT_EQ(ends, 1);
    f->SetInteractable(false);
    Click(ScreenOf(f->gameObject()));
    EXPECT_FALSE(f->isFocused());
}

// --- Copies and templates ---

TEST_F(CanvasWidgets, CopiesKeepReferencesInsideTheCopy) {
    Toggle* t = WidgetGallery::CheckBox("check", page, {0, 0}, "Check", true);
    GameObject* copy = UiClone::Clone(t->gameObject(), page);
    auto* ct = copy->GetComponent<Toggle>();
    ASSERT_NE(ct, nullptr);
    EXPECT_TRUE(ct->isOn());
    ASSERT_NE(ct->graphic(), nullptr);
    // The copied toggle must point to its own check mark. If it kept the original's pointer,
    // switching the copy would show and hide the mark of the original.
    EXPECT_NE(ct->graphic(), t->graphic());
    EXPECT_TRUE(ct->graphic()->transform()->IsChildOf(copy->transform()));
    EXPECT_EQ(copy->transform()->Find("Label")->gameObject()->GetComponent<Text>()->text(), "Check");
}

TEST_F(CanvasWidgets, TemplatesDescribeTheNewWidgets) {
    using Json = nlohmann::json;
    LogCapture log;
    // A `ref` is a path from the template's root, without the root's own name: `Check/Mark` is the
    // mark below `Check`, and an empty path is the root itself. Components may refer to children
    // that come later in the text, as the toggle does with its mark.
    GameObject* made = TemplateLoader::InstantiateJson(Json::parse(R"({
        "name": "Panel", "rect": {"sizeDelta": [800, 1200]},
        "components": [{"type": "ToggleGroup", "allowSwitchOff": true}],
        "children": [
          {"name": "Check", "rect": {"sizeDelta": [80, 80]},
           "components": [{"type": "Image"}, {"type": "Toggle", "isOn": true, "graphic": {"ref": "Check/Mark"},
                          "group": {"ref": ""}}],
           "children": [{"name": "Mark", "rect": {"sizeDelta": [40, 40]}, "components": [{"type": "Image"}]}]},
          {"name": "Scroll", "rect": {"sizeDelta": [600, 400]},
           "components": [{"type": "ScrollRect", "content": {"ref": "Scroll/View/Content"}, "viewport": {"ref": "Scroll/View"},
                           "movementType": "Clamped", "scrollSensitivity": 30}],
           "children": [{"name": "View", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                         "components": [{"type": "RectMask2D"}],
                         "children": [{"name": "Content", "rect": {"sizeDelta": [600, 0]},
                                       "components": [{"type": "VerticalLayoutGroup", "padding": [1, 2, 3, 4], "spacing": 6,
                                                       "childAlignment": "UpperCenter"},
                                                      {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}]}]},
          {"name": "Name", "rect": {"sizeDelta": [600, 100]},
           "components": [{"type": "Image"}, {"type": "InputField", "textComponent": {"ref": "Name/Text"}, "characterLimit": 12,
                          "text": "Ann"}],
           "children": [{"name": "Text", "rect": {"sizeDelta": [600, 100]}, "components": [{"type": "Text"}]}]}
        ]})"),
                                                       "inline", page);
    ASSERT_NE(made, nullptr);
    auto* toggle = made->transform()->Find("Check")->gameObject()->GetComponent<Toggle>();
    EXPECT_TRUE(toggle->isOn());
    // The empty `ref` has led to the ToggleGroup on the root object.
    EXPECT_EQ(toggle->group(), made->GetComponent<ToggleGroup>());
    EXPECT_TRUE(made->GetComponent<ToggleGroup>()->allowSwitchOff());
    auto* scroll = made->transform()->Find("Scroll")->gameObject()->GetComponent<ScrollRect>();
    ASSERT_NE(scroll->content(), nullptr);
    EXPECT_EQ(scroll->content()->gameObject()->name(), "Content");
    EXPECT_FLOAT_EQ(scroll->scrollSensitivity(), 30);
    auto* column = scroll->content()->gameObject()->GetComponent<VerticalLayoutGroup>();
    // Padding is listed as left, right, top, bottom, so the last of 1, 2, 3, 4 is the bottom. Four
    // different values would expose a mixed-up order.
    EXPECT_FLOAT_EQ(column->padding().bottom, 4);
    EXPECT_FLOAT_EQ(column->spacing(), 6);
    auto* field = made->transform()->Find("Name")->gameObject()->GetComponent<InputField>();
    EXPECT_EQ(field->characterLimit(), 12);
    // The text given to the field has also reached the Text component that displays it.
    EXPECT_EQ(field->textComponent()->text(), "Ann");
    // This template is refused as a whole: the result is null and not an object with some default
    // in place of the setting, so callers have to check for null.
    EXPECT_EQ(TemplateLoader::InstantiateJson(Json::parse(R"({"rect": {}, "components": [
        {"type": "ScrollRect", "movementType": "Elastic"}]})"),
                                              "inline-bad", page),
              nullptr);
}
