/*
 * Drives an open play page with broadcast messages and checks what it shows: the positions it
 * registers by name, its rotate arrow, the hint effects and the shadows of the block slots. The
 * tests dispatch a command, let frames or seconds pass where the page answers late, then read the
 * widgets through the page's binding or ask the effect manager whether a stored reference is still
 * live. The page is already open when a test starts. The hint cases all run on that one page, so
 * each ends by hiding its hints.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "framework/message/Messager.h"
#include "presentation/effects/MsgPfxData.h"
#include "screens/bindings/GamePlayUI.h"
#include "tests/fixtures/PlayPagesFixture.h"

namespace {

using Data::Play::WaitBlockType;
using Message::MessageCmd;
using Message::Messager;
using UI::GamePlay::GamePlayPage;

// The order matters: the first test pairs these names by index with its own list of transforms, so
// a name added or moved here needs the same change there.
const std::vector<const char*> kPlayNames = {
    GamePlayPage::RotateArrowName, GamePlayPage::GridCenterName, GamePlayPage::BlockUseName,
    GamePlayPage::BlockPreviewName, GamePlayPage::BlockNewName,  GamePlayPage::BlockHolderName,
    GamePlayPage::RoundName,        GamePlayPage::ComboEffectName};

class GamePlayPageTest : public PlayPagesFixture {
protected:
    // The effect shows on its host page now.
    static bool Live(const Pfx::PfxInfoRef& info, bool isPlayEffect) {
        // The tests run left to right, so an empty reference is never asked whether it is gone.
        // The flag is passed on to the manager's lookup; the bubble and tip are looked up with
        // false, the holder finger and arrow with true.
        return info && !info.IsGone() && Pfx::PfxManager::Instance->GetEffect(info, isPlayEffect) != nullptr;
    }
    // Gives an empty string when there is no tip or its data is not a message, so a text check
    // then fails instead of crashing.
    std::string TipText() const {
        auto* msg = dynamic_cast<Pfx::MsgPfxData*>(play->TipData().get());
        return msg ? msg->Msg : std::string();
    }
    UI::GamePlayUI& Ui() const { return *play->Ui(); }
};

// The transforms are taken once, before the page closes, and compared again after it reopens. The
// page must therefore come back with the same objects, not merely with equal positions.
TEST_F(GamePlayPageTest, NamedPositionsExistExactlyWhileThePageIsOpenAlsoAfterAReopen) {
    const std::vector<Engine::Transform*> expected = {
        Ui().RotateArrowTrans.Get(),   Ui().GridCenterTrans.Get(), Ui().UseBlockTrans.Get(),
        Ui().PreviewBlockTrans.Get(),  Ui().NewBlockTrans.Get(),   Ui().HolderBlockTrans.Get(),
        Ui().RoundTrans.Get(),         Ui().ComboTrans.Get()};
    for (size_t i = 0; i < kPlayNames.size(); ++i) EXPECT_EQ(Named(kPlayNames[i]), expected[i]) << kPlayNames[i];
    EXPECT_EQ(UI::UIManager::Instance->QueryAnimation(GamePlayPage::RotateArrowName), Ui().CurrentBlockAnim.Get());

    // This also prepares the last checks: with the arrow shown and its clip playing before the
    // close, a reopened page that kept its old state would be noticed.
    Messager::Dispatch<MessageCmd::OnRotateAnimation>();
    EXPECT_TRUE(Ui().RotateArrowGo->activeSelf());
    EXPECT_TRUE(Ui().CurrentBlockAnim->isPlaying());

    UI::UIManager::Instance->ClosePage(UI::UIType::GamePlay);
    StepFrames(2);
    for (const char* name : kPlayNames) EXPECT_EQ(Named(name), nullptr) << name;
    EXPECT_EQ(UI::UIManager::Instance->QueryAnimation(GamePlayPage::RotateArrowName), nullptr);
    // Closed, the page hears nothing.
    Messager::Dispatch<MessageCmd::ShowShadow>(WaitBlockType::Left, 2);
    // Left is the slot whose shadow is PreShadowGo, so a page still listening would have shown it.
    // The binding can still be read because closing does not destroy the page.
    EXPECT_FALSE(Ui().PreShadowGo->activeSelf());

    UI::UIManager::Instance->OpenPage(UI::UIType::GamePlay);
    StepFrames(2);
    for (size_t i = 0; i < kPlayNames.size(); ++i) EXPECT_EQ(Named(kPlayNames[i]), expected[i]) << kPlayNames[i];
    EXPECT_FALSE(Ui().RotateArrowGo->activeSelf()) << "the reopened page hides the rotate arrow";
    EXPECT_FALSE(Ui().CurrentBlockAnim->isPlaying());
}

TEST_F(GamePlayPageTest, ReferenceLayoutOfTheNamedPositions) {
    struct Case {
        const char* name;
        float x, y;
    };
    // The names are spelled out instead of taken from the page's constants, so a changed constant
    // fails here. The three slots share y -5.8 and stand 3.5 units apart, with the holder 2.5
    // units below the middle one.
    const Case cases[] = {{"GamePlayGridCenter", 0.0f, 0.8f},    {"GamePlayComboEffect", 0.0f, 2.3f},
                          {"GamePlayBlockPreview", -3.5f, -5.8f}, {"GamePlayBlockUse", 0.0f, -5.8f},
                          {"GamePlayBlockNew", 3.5f, -5.8f},      {"GamePlayBlockHolder", 0.0f, -8.3f}};
    for (const Case& c : cases) {
        Engine::Transform* t = Named(c.name);
        ASSERT_NE(t, nullptr) << c.name;
        EXPECT_NEAR(t->position().x, c.x, 1e-3f) << c.name;
        EXPECT_NEAR(t->position().y, c.y, 1e-3f) << c.name;
    }
    EXPECT_EQ(Ui().HolderTextText->text(), "HOLD");
}

// Each case sends its messages, waits as long as it needs, and is then compared with the four
// effects expected to be live. The loop adds 0.1 s of its own, which counts towards every delay in
// the table.
TEST_F(GamePlayPageTest, HintMessagesAgainstLiveEffects) {
    struct Expect {
        bool bubble, tip, finger, arrow;
        const char* text;  // the hint text while one shows
    };
    struct Case {
        const char* what;
        std::function<void()> run;
        Expect after;
    };
    // The cases capture these by reference, so they must outlive the table; the loop that runs the
    // cases stays in the same function for that reason.
    const auto rotate = [] { Messager::Dispatch<MessageCmd::OnRotateHintShow>(); };
    const auto elim = [] { Messager::Dispatch<MessageCmd::OnElimHintShow>(); };
    const auto holder = [] { Messager::Dispatch<MessageCmd::OnHolderHintShow>(); };
    // The two delayed rotate hides bracket the delay: after 0.5 + 0.1 = 0.6 s everything is still
    // live, after 0.8 + 0.1 = 0.9 s everything is gone. In the next case the elimination hint
    // comes 0.3 s into the wait and is gone when checked 0.7 s later. In the last case the hide is
    // not delayed, so a hint shown 0.3 s after it is still there 0.7 s later.
    const Case cases[] = {
        {"rotate hint", [&] { rotate(); }, {true, true, false, false, "Tap the block to turn it!"}},
        {"elimination hint over a rotate hint: press and rotate text go, no press",
         [&] { rotate(); Seconds(0.2f); elim(); }, {false, true, false, false, "Link four of one colour to clear them!"}},
        {"holder hint", [&] { holder(); }, {false, false, true, true, ""}},
        {"all three, then an undelayed elimination hide ends them all 0.1 s later",
         [&] { rotate(); holder(); Seconds(0.2f); Messager::Dispatch<MessageCmd::OnElimHintHide>(false); Seconds(0.2f); },
         {false, false, false, false, ""}},
        {"a delayed rotate hide has not ended them 0.5 s later",
         [&] { rotate(); holder(); Seconds(0.2f); Messager::Dispatch<MessageCmd::OnRotateHintHide>(true); Seconds(0.5f); },
         {true, true, true, true, "Tap the block to turn it!"}},
        {"a delayed rotate hide ends them 0.7 s later",
         [&] { rotate(); holder(); Seconds(0.2f); Messager::Dispatch<MessageCmd::OnRotateHintHide>(true); Seconds(0.8f); },
         {false, false, false, false, ""}},
        {"a hint shown while a delayed hide waits goes with it",
         [&] { Messager::Dispatch<MessageCmd::OnHolderHintHide>(true); Seconds(0.3f); elim(); Seconds(0.6f); },
         {false, false, false, false, ""}},
        {"a show after the hide has run stays",
         [&] { Messager::Dispatch<MessageCmd::OnHolderHintHide>(false); Seconds(0.3f); elim(); Seconds(0.6f); },
         {false, true, false, false, "Link four of one colour to clear them!"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.run();
        Seconds(0.1f);
        EXPECT_EQ(Live(play->BubblePfx(), false), c.after.bubble);
        EXPECT_EQ(Live(play->TipPfx(), false), c.after.tip);
        EXPECT_EQ(Live(play->HolderFingerPfx(), true), c.after.finger);
        EXPECT_EQ(Live(play->HolderArrowPfx(), true), c.after.arrow);
        // The text is compared only while a tip is expected, so the empty texts in the table are
        // never checked.
        if (c.after.tip) {
            EXPECT_EQ(TipText(), c.after.text);
        }
        // Next case from nothing.
        Messager::Dispatch<MessageCmd::OnElimHintHide>(false);
        // A full second lets the hide finish. The check after it is stricter than Live: the page
        // must have dropped its references, not just hold ones whose effects have ended.
        Seconds(1.0f);
        EXPECT_FALSE(play->BubblePfx() || play->TipPfx() || play->HolderFingerPfx() || play->HolderArrowPfx());
    }
}

TEST_F(GamePlayPageTest, HolderFingerStartsAtTheMiddleSlotWhenLeftAndRightAreEmpty) {
    Messager::Dispatch<MessageCmd::OnHolderHintShow>();
    ASSERT_TRUE(play->HolderFingerPfx());
    // The finger moves from the middle slot at (0, -5.8) down to the holder at y -8.3, the same
    // positions as in the layout test.
    const Engine::Vector3 from = play->HolderFingerPfx()->OriginPos;
    const Engine::Vector3 to = play->HolderFingerPfx()->TargetPos;
    EXPECT_NEAR(from.x, 0.0f, 1e-3f);
    EXPECT_NEAR(from.y, -5.8f, 1e-3f);
    EXPECT_NEAR(to.y, -8.3f, 1e-3f);
    EXPECT_TRUE(play->HolderFingerPfx()->IsLoop);
    // A second holder hint replaces both effects rather than adding to them.
    const Pfx::PfxInfoRef first = play->HolderFingerPfx();
    // The copied reference keeps track of the old finger after the page has stored a new one. The
    // 0.7 s after the second hint gives the old effect time to disappear.
    Seconds(0.2f);
    Messager::Dispatch<MessageCmd::OnHolderHintShow>();
    Seconds(0.7f);
    EXPECT_FALSE(Live(first, true));
    EXPECT_TRUE(Live(play->HolderFingerPfx(), true));
}

// The second argument becomes the shadow's x scale, so a width of 3 gives 3.0. Left, Middle and
// Right map to the Pre, Use and Next shadows.
TEST_F(GamePlayPageTest, SlotShadowsFollowTheirSlotAndIgnoreTheHolder) {
    Messager::Dispatch<MessageCmd::ShowShadow>(WaitBlockType::Middle, 3);
    EXPECT_TRUE(Ui().UseShadowGo->activeSelf());
    EXPECT_FLOAT_EQ(Ui().UseShadowTrans->localScale().x, 3.0f);
    EXPECT_FALSE(Ui().PreShadowGo->activeSelf());
    EXPECT_FALSE(Ui().NextShadowGo->activeSelf());

    Messager::Dispatch<MessageCmd::ShowShadow>(WaitBlockType::Right, 1);
    // These three messages name no slot with a shadow. The Middle and Right shadows must survive
    // them, and Right must keep its scale of 1.
    Messager::Dispatch<MessageCmd::ShowShadow>(WaitBlockType::Holder, 2);
    Messager::Dispatch<MessageCmd::HideShadow>(WaitBlockType::Holder);
    Messager::Dispatch<MessageCmd::HideShadow>(WaitBlockType::None);
    EXPECT_TRUE(Ui().UseShadowGo->activeSelf());
    EXPECT_TRUE(Ui().NextShadowGo->activeSelf());
    EXPECT_FLOAT_EQ(Ui().NextShadowTrans->localScale().x, 1.0f);

    // Hiding one slot must leave the other alone, so Right is still shown afterwards.
    Messager::Dispatch<MessageCmd::HideShadow>(WaitBlockType::Middle);
    EXPECT_FALSE(Ui().UseShadowGo->activeSelf());
    EXPECT_TRUE(Ui().NextShadowGo->activeSelf());
}

}  // namespace
