// The effect behaviours over small templates: counting tips, text bubbles and the tutorial's mask windows.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/MaskHole.h"
#include "framework/config/ConfCommon.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/scene/Transform.h"
#include "presentation/effects/BlackPfx.h"
#include "presentation/effects/BlackPfxData.h"
#include "presentation/effects/BombScoreTipPfx.h"
#include "presentation/effects/BombScoreTipPfxData.h"
#include "presentation/effects/BubblePfx.h"
#include "presentation/effects/DragBlackPfx.h"
#include "presentation/effects/DragBlackPfxData.h"
#include "presentation/effects/MsgPfxData.h"
#include "presentation/effects/RoundBlackPfx.h"
#include "presentation/effects/RoundBlackPfxData.h"
#include "presentation/effects/ScoreTipPfx.h"
#include "presentation/effects/ScoreTipPfxData.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "presentation/effects/PfxManager.h"
#include "tests/fixtures/BoardFixture.h"

namespace {

// Fixture that shows a template with a given payload and hands back its object, so a test can read
// the labels, holes and colours the behaviour has set.
class PfxBehavioursTest : public BoardFixture {
protected:
    void SetUp() override {
        BoardFixture::SetUp();
        manager = Engine::GameObject::Create("Root")->AddComponent<Pfx::PfxManager>();
    }
    Pfx::PfxManager* manager = nullptr;

    // Shows a template on the default page and returns its object.
    Engine::GameObject* Show(const std::string& path, std::shared_ptr<Pfx::PfxDataBase> data) {
        // The 5 s duration is longer than the stretches the tests step through right after
        // showing, so the object is not given back while it is being read.
        auto info = Pfx::PfxInfoFactory::Pop(path, {0, 0, 0}, {}, nullptr, 5.0f, 0.0f, -1.0f);
        manager->ShowEffect(info, std::move(data), false);
        return manager->GetEffect(info, false);
    }
    // The label's texts, one per frame of 1 ms steps over the given time.
    static std::vector<std::string> Texts(Engine::TextRenderer* label, float seconds, float step) {
        // Starts with the text already on the label, because the first value is written on
        // showing, before any frame has run.
        std::vector<std::string> out{label->text()};
        for (float t = 0.0f; t < seconds; t += step) {
            StepFrames(1, step);
            // Repeats are dropped, so the result is the sequence of changes. The step must be
            // shorter than the time between two changes, or values would be missed.
            if (out.back() != label->text()) out.push_back(label->text());
        }
        return out;
    }
};

// Checks the step rule alone first, then the label over time, then a restart in the middle of a
// count.
TEST_F(PfxBehavioursTest, AScoreTipCountsInSixteenSteps) {
    EXPECT_EQ(Pfx::ScoreTipPfx::StepValue(1, 5, 1), 1);
    // Step 7 of a score of 5 would be 7 and is held at the score.
    EXPECT_EQ(Pfx::ScoreTipPfx::StepValue(7, 5, 1), 5);
    EXPECT_EQ(Pfx::ScoreTipPfx::StepValue(15, 100, 6), 90);
    // The sixteenth step gives the score itself, not 16 times 6 = 96, so what division loses is
    // made up at the end.
    EXPECT_EQ(Pfx::ScoreTipPfx::StepValue(16, 100, 6), 100);
    auto data = Pfx::PfxDataFactory::Pop<Pfx::ScoreTipPfxData>();
    data->Score = 100;
    Engine::GameObject* fx = Show("Prefab/Pfx/ScoreTipPfx", data);
    ASSERT_NE(fx, nullptr);
    auto* label = fx->transform()->Find("Label")->gameObject()->GetComponent<Engine::TextRenderer>();
    std::vector<std::string> expected;
    // 100 / 16 is 6 in whole numbers: fifteen texts from +6 to +90, then a last jump of 10 to
    // +100.
    for (int i = 1; i <= 15; ++i) expected.push_back("+" + std::to_string(6 * i));
    expected.push_back("+100");
    EXPECT_EQ(Texts(label, 0.7f, 0.001f), expected);
    EXPECT_FALSE(fx->GetComponent<Pfx::ScoreTipPfx>()->IsCounting());

    // Score 5: +1 … +5, then +5 to the end; shown again mid-count, the old count stops.
    data = Pfx::PfxDataFactory::Pop<Pfx::ScoreTipPfxData>();
    data->Score = 5;
    auto* tip = fx->GetComponent<Pfx::ScoreTipPfx>();
    // OnShow is called again on the same object, which is how a reused effect starts over without
    // being loaded anew.
    tip->OnShow(data.get());
    // 5 / 16 would be 0, so the step is at least 1; the steps after the fifth repeat +5 and leave
    // no new text.
    EXPECT_EQ(Texts(label, 0.7f, 0.001f), (std::vector<std::string>{"+1", "+2", "+3", "+4", "+5"}));
    data->Score = 300;
    tip->OnShow(data.get());
    // Only 0.1 s passes, so the count to 300 is still running when the next one starts.
    StepFrames(100, 0.001f);
    data->Score = 32;
    tip->OnShow(data.get());
    // 32 / 16 = 2, and the first value is on the label before a frame has run.
    EXPECT_EQ(label->text(), "+2");
    StepFrames(800, 0.001f);
    // Had the count to 300 gone on as well, the label would not be left at +32.
    EXPECT_EQ(label->text(), "+32");
}

TEST_F(PfxBehavioursTest, TheBombCounterCatchesUpFromTheLastScore) {
    // The difference is 20 but the third argument caps it at 10, so counting starts at 120 - 10 =
    // 110. Ten steps of 50 ms take half a second.
    const auto plan = Pfx::BombScoreTipPfx::PlanFor(120, 100, 10);
    EXPECT_EQ(plan.from, 110);
    EXPECT_EQ(plan.to, 120);
    EXPECT_EQ(plan.waitMs, 50);
    // With equal scores the tip still shows, but there is nothing to count and no wait between
    // steps.
    const auto same = Pfx::BombScoreTipPfx::PlanFor(80, 80, 30);
    EXPECT_TRUE(same.shows);
    EXPECT_EQ(same.from, 80);
    EXPECT_EQ(same.waitMs, 0);
    // A score below the last one shows nothing.
    EXPECT_FALSE(Pfx::BombScoreTipPfx::PlanFor(50, 80, 30).shows);

    auto data = Pfx::PfxDataFactory::Pop<Pfx::BombScoreTipPfxData>();
    data->Score = 120;
    data->LastScore = 100;
    Engine::GameObject* fx = Show("Prefab/Pfx/BombScoreTipPfx", data);
    ASSERT_NE(fx, nullptr);
    auto* label = fx->transform()->Find("Label")->gameObject()->GetComponent<Engine::TextRenderer>();
    // Capped by the configured BombScore (none loaded: the score alone).
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    // Get can return null when no config is loaded, and the cap is then 0.
    const int32_t cap = common ? common->BombScore : 0;
    std::vector<std::string> expected;
    // The scores differ by 20, so the start is 120 less the smaller of that and the cap: a cap of
    // 0 gives +120 alone, a cap of 10 gives eleven texts from +110.
    for (int v = 120 - std::min(cap, 20); v <= 120; ++v) expected.push_back("+" + std::to_string(v));
    EXPECT_EQ(Texts(label, 0.7f, 0.001f), expected);
}

TEST_F(PfxBehavioursTest, ABubbleShowsItsText) {
    auto msg = Pfx::PfxDataFactory::Pop<Pfx::MsgPfxData>();
    msg->Msg = "Turn it, then place it here to clear a group!";  // the longest hint text
    Engine::GameObject* fx = Show("Prefab/Pfx/PlayTipPfx", msg);
    ASSERT_NE(fx, nullptr);
    auto* label = fx->transform()->Find("Label")->gameObject()->GetComponent<Engine::TextRenderer>();
    EXPECT_EQ(label->text(), "Turn it, then place it here to clear a group!");
    // Half a second passes before the picture is taken.
    StepFrames(30);
    Draw();
    std::filesystem::create_directories("screenshots");
    EXPECT_TRUE(frame.SavePng("screenshots/PlayTipBubbleLongest.png"));
    // Another payload kind changes nothing.
    fx->GetComponent<Pfx::BubblePfx>()->OnShow(Pfx::PfxDataFactory::Pop<Pfx::ScoreTipPfxData>().get());
    // The behaviour must check the payload's type before reading it, and keep the old text when
    // the type is not its own.
    EXPECT_EQ(label->text(), "Turn it, then place it here to clear a group!");
}

TEST_F(PfxBehavioursTest, MaskWindowsFollowTheirPayloadAndItsShortestList) {
    // A new payload has Count 0, so the template's holes must be switched off on showing, not left
    // as they were saved.
    auto black = Pfx::PfxDataFactory::Pop<Pfx::BlackPfxData>();
    Engine::GameObject* fx = Show("Prefab/Pfx/BlackPfx", black);
    ASSERT_NE(fx, nullptr);
    // Looks a hole up by number; the lookup is not checked, so the template has to contain Hole0
    // to Hole2.
    auto hole = [&](int i) { return fx->transform()->Find("Hole" + std::to_string(i))->gameObject(); };
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(hole(i)->activeSelf()) << "Count 0 hides hole " << i;

    // Count 3 with two entries in one list: two windows.
    black->Count = 3;
    black->X = {100, -200, 50};
    black->Y = {300, 0, 0};
    black->Width = {200, 150, 100};
    // The shortest list decides: Count and three lists allow 3, Height has 2 entries, so two
    // windows show and the third is hidden.
    black->Height = {100, 150};
    fx->GetComponent<Pfx::BlackPfx>()->OnShow(black.get());
    EXPECT_TRUE(hole(0)->activeSelf());
    EXPECT_TRUE(hole(1)->activeSelf());
    EXPECT_FALSE(hole(2)->activeSelf());
    const Engine::Vector3 p = hole(0)->transform()->position();
    // Payload 100 and 300 are hundredths, giving world position (1, 3).
    EXPECT_NEAR(p.x, 1.0f, 1e-4f);
    EXPECT_NEAR(p.y, 3.0f, 1e-4f);
    const Engine::Rect r = hole(0)->GetComponent<Engine::MaskHole>()->WorldRect();
    // 200 by 100 becomes 2 by 1 world units, measured on the hole itself, so the sprite's own size
    // and the scale are both taken into account.
    EXPECT_NEAR(r.width, 2.0f, 1e-3f);
    EXPECT_NEAR(r.height, 1.0f, 1e-3f);

    auto round = Pfx::PfxDataFactory::Pop<Pfx::RoundBlackPfxData>();
    round->Count = 5;
    // One entry each in X and Y limits the windows to one, despite a Count of 5 and two scales.
    round->X = {0};
    round->Y = {-100};
    round->Scale = {150, 80};
    Engine::GameObject* rfx = Show("Prefab/Pfx/RoundBlackPfx", round);
    ASSERT_NE(rfx, nullptr);
    auto* r0 = rfx->transform()->Find("Round0");
    EXPECT_TRUE(r0->gameObject()->activeSelf());
    EXPECT_FALSE(rfx->transform()->Find("Round1")->gameObject()->activeSelf());
    EXPECT_NEAR(r0->position().y, -1.0f, 1e-4f);
    // A scale of 150 is a percentage: 1.5.
    EXPECT_FLOAT_EQ(r0->localScale().x, 1.5f);

    auto drag = Pfx::PfxDataFactory::Pop<Pfx::DragBlackPfxData>();
    drag->RectX = 150;
    drag->RectWidth = 30000;  // hundredths of a canvas unit: 3 world units
    drag->RectHeight = 20000;
    drag->RoundY = -400;
    drag->RoundWidthScale = 120;
    drag->RoundHeightScale = 90;
    drag->BlockAlpha = 70;
    Engine::GameObject* dfx = Show("Prefab/Pfx/DragBlackPfx", drag);
    ASSERT_NE(dfx, nullptr);
    auto* target = dfx->transform()->Find("Target");
    EXPECT_TRUE(target->gameObject()->activeSelf());
    // 30000 hundredths are 300 canvas units, and 100 of those make one world unit.
    EXPECT_NEAR(target->gameObject()->GetComponent<Engine::MaskHole>()->WorldRect().width, 3.0f, 1e-3f);
    EXPECT_NEAR(dfx->transform()->Find("Round")->position().y, -4.0f, 1e-4f);
    // Width and height scale separately; 90 gives a y scale of 0.9.
    EXPECT_FLOAT_EQ(dfx->transform()->Find("Round")->localScale().y, 0.9f);
    // BlockAlpha is a percentage too, so 70 becomes an alpha of 0.7 on the dark sprite.
    EXPECT_NEAR(dfx->transform()->Find("Black")->gameObject()->GetComponent<Engine::SpriteRenderer>()->color().a, 0.7f,
                1e-5f);
}

TEST_F(PfxBehavioursTest, ADragPayloadStartsAtHalfAlphaWhenReused) {
    auto fresh = Pfx::PfxDataFactory::Pop<Pfx::DragBlackPfxData>();
    // A newly made payload starts at 0, unlike a reused one. This relies on the pool being empty
    // at the start of the test.
    EXPECT_EQ(fresh->BlockAlpha, 0);
    fresh->BlockAlpha = 80;
    Pfx::PfxDataFactory::Push(fresh);
    // The 80 written before must not survive the trip through the pool; the reset value is 50, not
    // the 0 of a new object, so code that needs a certain alpha has to set it.
    EXPECT_EQ(Pfx::PfxDataFactory::Pop<Pfx::DragBlackPfxData>()->BlockAlpha, 50);
}

}  // namespace
