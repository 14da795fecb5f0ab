/*
 * Checks the project's own widgets on a live test canvas: a sliding switch, a dropdown that keeps
 * its list, an input field that reports presses, and a graphic that takes touches without drawing.
 * The fixture registers the extension types and adds one page, and the tests hang their widgets on
 * it. Input goes in through the event system, then frames are stepped so that tweens, layout and
 * destruction can run before the result is read. Step counts therefore matter: some checks wait
 * for a slide to finish, others must fall inside it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/template/TemplateLoader.h"
#include "engine/tween/Tweens.h"
#include "screens/core/StateInputField.h"
#include "screens/core/UIRaycast.h"
#include "screens/core/WidgetExtensions.h"
#include "tests/fixtures/CanvasFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/WidgetGallery.h"

using namespace Engine;
using UI::Extension::UIDropdown;
using UI::Extension::UIToggle;

class WidgetExtensions : public CanvasFixture {
protected:
    void SetUp() override {
        CanvasFixture::SetUp();
        // Needed by the template test, which finds these widgets by their type names.
        UI::Extension::WidgetExtensions::Register();
        page = AddPage("page", 100)->transform();
    }
    // Looks the knob up by the child name Handle, so it suits switches made by
    // WidgetGallery::Switch, not one without a knob.
    static float KnobX(UIToggle* t) {
        return RectOf(t->transform()->Find("Handle")->gameObject())->anchoredPosition().x;
    }
    static Image* FillOf(UIToggle* t) { return t->transform()->Find("Fill")->gameObject()->GetComponent<Image>(); }
    Transform* page = nullptr;
};

// The knob slides between its authored x (at least 0) and its negative.
TEST_F(WidgetExtensions, KnobSlidesBetweenItsAuthoredXAndItsNegative) {
    struct Row {
        float authored;
        float on, off;
    };
    // The resting x is max(authored, 0) and the off position its negative: 30 gives 30 and -30,
    // while -10 is raised to 0, so that knob stays put in both states.
    for (const Row& row : {Row{30, 30, -30}, Row{-10, 0, 0}, Row{55, 55, -55}}) {
        SCOPED_TRACE(row.authored);
        UIToggle* t = WidgetGallery::Switch("switch", page, {0, 0}, true, row.authored);
        EXPECT_FLOAT_EQ(t->handleInitX(), row.on);
        StepFrames(20);
        EXPECT_FLOAT_EQ(KnobX(t), row.on) << "on at creation";
        Click(ScreenOf(t->gameObject()));
        StepFrames(12);  // 0.2 s: past the 0.1 s slide
        EXPECT_FALSE(t->isOn());
        EXPECT_FLOAT_EQ(KnobX(t), row.off);
        EXPECT_FLOAT_EQ(FillOf(t)->fillAmount(), 0.0f);
        t->SetIsOn(true);
        StepFrames(12);
        EXPECT_FLOAT_EQ(KnobX(t), row.on);
        EXPECT_FLOAT_EQ(FillOf(t)->fillAmount(), 1.0f);
        // The next row's switch is made at the same place, so this one must be gone before that
        // one is clicked.
        GameObject::Destroy(t->gameObject());
        StepFrames(1);
    }
}

TEST_F(WidgetExtensions, SwitchWithoutKnobKeepsFortyAndMovesOnlyItsFill) {
    GameObject* o = AddWidget("switch", page, {0, 0}, {150, 80});
    // Kept inactive while the toggle is added and given its parts, so that it starts up on
    // activation with its fill and missing knob already set.
    o->SetActive(false);
    Image* fill = AddImage("Fill", o->transform(), {0, 0}, {150, 80});
    auto* t = o->AddComponent<UIToggle>();
    t->SetParts(fill, nullptr, false);
    o->SetActive(true);
    EXPECT_FLOAT_EQ(t->handleInitX(), 40.0f);
    t->SetIsOn(true);
    StepFrames(12);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
}

TEST_F(WidgetExtensions, WritingTheSameValueRunsNoAnimationAndWritingNeverCallsBack) {
    UIToggle* t = WidgetGallery::Switch("switch", page, {0, 0}, false);
    int calls = 0;
    t->actionChange = [&](bool) { ++calls; };
    // Lets any start-up slide end, so that a tween found below can only come from a write.
    StepFrames(12);
    RectTransform* knob = RectOf(t->transform()->Find("Handle")->gameObject());
    t->SetIsOn(false);
    t->Set(false);
    EXPECT_FALSE(Tweens::IsTweening(knob));
    EXPECT_FALSE(Tweens::IsTweening(FillOf(t)));
    // A changed value animates knob and fill, yet calls stays at 0: writing is silent either way.
    t->SetIsOn(true);
    EXPECT_TRUE(Tweens::IsTweening(knob));
    EXPECT_TRUE(Tweens::IsTweening(FillOf(t)));
    EXPECT_EQ(calls, 0);
}

TEST_F(WidgetExtensions, AClickAlwaysAnimatesAndCallsBackEvenWhenNotInteractable) {
    UIToggle* t = WidgetGallery::Switch("switch", page, {0, 0}, false);
    std::vector<bool> heard;
    t->actionChange = [&](bool v) { heard.push_back(v); };
    t->SetInteractable(false);
    StepFrames(12);
    RectTransform* knob = RectOf(t->transform()->Find("Handle")->gameObject());
    // Press and release are injected by hand, one frame each, because the check must fall within
    // the 0.1 s slide, which is about 6 frames.
    EventSystem::InjectPointerDown(ScreenOf(t->gameObject()));
    StepFrames(1);
    EventSystem::InjectPointerUp(ScreenOf(t->gameObject()));
    StepFrames(1);
    EXPECT_TRUE(t->isOn());
    EXPECT_TRUE(Tweens::IsTweening(knob)) << "the knob is sliding";
    Click(ScreenOf(t->gameObject()));
    EXPECT_FALSE(t->isOn());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    // Cleared with the switch: a page's handler is not called by a destroyed switch.
    GameObject::Destroy(t->gameObject());
    StepFrames(1);
}

// Open, scroll, close, reopen: the list shows the same place, and it is the same list and blocker.
TEST_F(WidgetExtensions, DropdownReopensWhereItWasClosed) {
    std::vector<std::string> options;
    for (int i = 0; i < 20; ++i) options.push_back("Game " + std::to_string(i + 1));
    UIDropdown* d = WidgetGallery::DropdownOf<UIDropdown>("records", page, {0, 600}, options);
    EXPECT_EQ(d->GetGenName(), "Dropdown");
    std::vector<bool> expandedAtClick;
    // Records the state as the listener sees it, so the order of OnClick and opening can be
    // checked afterwards.
    d->OnClick.AddListener([&] { expandedAtClick.push_back(d->IsExpanded()); });
    StepFrames(1);
    Click(ScreenOf(d->gameObject()));
    ASSERT_TRUE(d->IsExpanded());
    EXPECT_EQ(expandedAtClick, std::vector<bool>{false}) << "OnClick runs before the list opens";
    GameObject* list = d->storedList();
    GameObject* blocker = d->storedBlocker();
    ASSERT_NE(list, nullptr);
    auto* scroll = list->GetComponent<ScrollRect>();
    // Without inertia the content stops where the wheel put it, so the position read two frames
    // later can be compared exactly after reopening.
    scroll->SetInertia(false);
    // The wheel acts on what lies under the pointer, so the pointer is first moved onto a list
    // item.
    EventSystem::InjectPointerMove(ScreenOf(d->items()[1]->gameObject()));
    EventSystem::InjectScroll({0, -5});
    StepFrames(2);
    const float scrolled = scroll->content()->localPosition().y;
    ASSERT_GT(scrolled, 100.0f) << "the wheel moved the list";
    // Close on the blocker: nothing chosen, the list is hidden, not destroyed.
    Click({20, 20});
    EXPECT_FALSE(d->IsExpanded());
    EXPECT_FALSE(list->activeSelf());
    EXPECT_FALSE(blocker->activeSelf());
    // A destroyed list would be gone after this frame, so finding the same pointer next shows it
    // was kept.
    StepFrames(1);
    ASSERT_EQ(d->storedList(), list);
    Click(ScreenOf(d->gameObject()));
    ASSERT_TRUE(d->IsExpanded());
    EXPECT_EQ(d->list(), list);
    EXPECT_EQ(d->storedBlocker(), blocker);
    EXPECT_TRUE(list->activeSelf());
    StepFrames(1);
    EXPECT_FLOAT_EQ(scroll->content()->localPosition().y, scrolled) << "reopened where it was left";
    EXPECT_EQ(d->items().size(), 20u) << "items made anew, the old ones gone";
    EXPECT_EQ(scroll->content()->childCount(), 21u) << "the template and this opening's items";
    // The reopened blocker still closes the list.
    Click({20, 20});
    EXPECT_FALSE(d->IsExpanded());
    // Pick an item on a third opening.
    Click(ScreenOf(d->gameObject()));
    ASSERT_TRUE(d->IsExpanded());
    // 1 is the top of the list, which brings the item at index 2 back into view to be clicked; its
    // label is Game 3, as labels count from 1.
    scroll->SetVerticalNormalizedPosition(1.0f);
    StepFrames(1);
    Click(ScreenOf(d->items()[2]->gameObject()));
    EXPECT_EQ(d->value(), 2);
    EXPECT_EQ(d->captionText()->text(), "Game 3");
}

TEST_F(WidgetExtensions, StateInputFieldReportsPressesAfterItsOwnHandling) {
    GameObject* o = AddWidget("answer", page, {0, 0}, {600, 100});
    o->AddComponent<Image>();
    auto* field = o->AddComponent<UI::Extension::StateInputField>();
    std::vector<bool> selectedAtPress;
    // The listener notes whether the field is already selected when the event arrives; raised
    // before the field's own press handling, it would record false.
    field->OnPointDownEvent.AddListener([&](const PointerEventData&) {
        selectedAtPress.push_back(EventSystem::current()->currentSelectedGameObject() == o);
    });
    StepFrames(1);
    Click(ScreenOf(o));
    EXPECT_EQ(selectedAtPress, std::vector<bool>{true});
    EXPECT_TRUE(field->isFocused());
}

TEST_F(WidgetExtensions, RaycastTargetDrawsNothingButTakesTouches) {
    // Added first, so it lies beneath the target, which covers it exactly: its red must show and
    // the click must still go to the target.
    AddImage("under", page, {0, 0}, {400, 400}, Color::red());
    GameObject* target = AddWidget("target", page, {0, 0}, {400, 400});
    target->AddComponent<UI::Extension::UIRaycast>();
    int clicks = 0;
    target->AddComponent<Button>()->onClick().AddListener([&] { ++clicks; });
    StepFrames(1);
    Draw();
    EXPECT_GT(R(At(0, 0)), 200) << "the red image beneath shows through";
    Click(ScreenOf(target));
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetExtensions, TemplatesNameTheExtensions) {
    using Json = nlohmann::json;
    LogCapture log;
    // References are paths below the template's root, such as Music/Knob. That knob's authored x
    // of 35 is what handleInitX returns once the switch is set up.
    GameObject* made = TemplateLoader::InstantiateJson(Json::parse(R"({
        "name": "Settings", "rect": {"sizeDelta": [800, 800]},
        "children": [
          {"name": "Music", "rect": {"sizeDelta": [150, 80]},
           "components": [{"type": "UIRaycast"}, {"type": "UIToggle", "_isOn": true, "_handle": {"ref": "Music/Knob"},
                           "_fill": {"ref": "Music/Fill"}, "interactable": false}],
           "children": [{"name": "Fill", "rect": {"sizeDelta": [150, 80]},
                         "components": [{"type": "Image", "imageType": "Filled", "fillMethod": "Horizontal"}]},
                        {"name": "Knob", "rect": {"sizeDelta": [60, 60], "anchoredPosition": [35, 0]},
                         "components": [{"type": "Image"}]}]},
          {"name": "Answer", "rect": {"sizeDelta": [600, 100]},
           "components": [{"type": "Image"}, {"type": "StateInputField", "characterLimit": 200}]},
          {"name": "Records", "rect": {"sizeDelta": [600, 100]},
           "components": [{"type": "Image"}, {"type": "UIDropdown", "options": ["a|1", "b|2"], "value": 1}]}
        ]})"),
                                                       "inline", page);
    ASSERT_NE(made, nullptr);
    auto* music = made->transform()->Find("Music")->gameObject()->GetComponent<UIToggle>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isOn());
    EXPECT_FLOAT_EQ(music->handleInitX(), 35.0f);
    EXPECT_FALSE(music->interactable());
    auto* answer = made->transform()->Find("Answer")->gameObject()->GetComponent<UI::Extension::StateInputField>();
    EXPECT_EQ(answer->characterLimit(), 200);
    auto* records = made->transform()->Find("Records")->gameObject()->GetComponent<UIDropdown>();
    EXPECT_EQ(records->options().size(), 2u);
    EXPECT_EQ(records->value(), 1);
}
