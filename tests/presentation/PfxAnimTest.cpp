// The animation effects: combo banners by count, animation senders and their caches, the burst choice of an
// element, star flights, the new-best effect, and the argument texts of the clips' events.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "framework/app/Registry.h"
#include "framework/config/Configs.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "presentation/effects/EffectSender.h"
#include "presentation/effects/EffectViewManager.h"
#include "presentation/effects/PfxDefine.h"
#include "screens/core/UIManager.h"
#include "tests/fixtures/ConfigBuilder.h"
#include "tests/fixtures/LogCapture.h"
#include "tests/fixtures/PfxFixture.h"
#include "tests/fixtures/ScopedStoreRoot.h"

namespace {

using Engine::Vector3;
using Pfx::PfxType;

// A minimal sender: its clip lasts 1 s, fires End halfway and animates no curves, so a test sees
// the effect of the sender's own logic and timing. The clip does not play by itself; the code
// under test has to start it.
constexpr const char* kSenderTemplate = R"({"name": "%s", "components": [
    {"type": "EffectSender", "_anim": {"ref": ""}},
    {"type": "Animation", "clip": "Pop", "playAutomatically": false,
     "clips": [{"name": "Pop", "length": 1.0, "curves": [], "events": [{"time": 0.5, "function": "End"}]}]}]})";

// Fixture that writes small templates in place of the shipped ones and registers named screen
// positions. The tests below count on Frames(1) advancing a quarter of a second, which is how
// their frame counts turn into times.
class PfxAnimTest : public PfxFixture {
protected:
    void SetUp() override {
        PfxFixture::SetUp();
        // The templates must exist before an effect of that kind is asked for. GetPath returns a
        // pointer and is dereferenced unchecked, so a kind added here needs a path.
        for (PfxType t : {PfxType::PlayCombo2, PfxType::PlayCombo3, PfxType::PlayCombo4, PfxType::PlayCombo5,
                          PfxType::FlyStarArrived, PfxType::BestScore})
            WriteSender(*Pfx::PfxDefine::GetPath(t), Pfx::PfxTypeName(t));
        content.Write("Prefab/Pfx/StarFly.json", R"({"name": "StarFly", "components": [{"type": "CanvasGroup"}]})");
        // The screen manager has to exist before the two Anchor calls, which parent their objects
        // to it.
        ui = Engine::GameObject::Create("UIRoot")->AddComponent<UI::UIManager>();
        Anchor("GamePlayComboEffect", Vector3(0.0f, 3.7f, 0.0f));
        Anchor("GamePlayGridCenter", Vector3(0.5f, 2.2f, 0.0f));
    }
    void WriteSender(const std::string& path, const std::string& name) {
        std::string text = kSenderTemplate;
        // The placeholder is replaced by hand rather than by a format call. It must be present in
        // the template: with no match, find returns npos and replace throws.
        text.replace(text.find("%s"), 2, name);
        content.Write(path + ".json", text);
    }
    void Anchor(const std::string& name, Vector3 pos) {
        Engine::GameObject* a = Engine::GameObject::Create(name, ui->transform());
        // The parent is given at creation and the position set afterwards, so the world position
        // holds whatever transform the parent has.
        a->transform()->SetPosition(pos);
        ui->AddTransform(name, a->transform());
    }
    // The active objects of that name under the play effect page's content.
    int ActiveNamed(const std::string& name) const {
        int n = 0;
        // Looks at direct children only and skips inactive ones, because a sender that has gone
        // back to its cache may still hang below the page.
        for (Engine::Transform* child : manager->PlayParent()->children())
            if (child->gameObject()->name() == name && child->gameObject()->activeSelf()) ++n;
        return n;
    }

    UI::UIManager* ui = nullptr;
};

// Runs the counts around both ends of the range: 1 is too few for a banner, and 7 has no banner of
// its own and falls back to that of 5.
TEST_F(PfxAnimTest, TheComboBannerFollowsTheCount) {
    struct Case {
        int combo;
        const char* shown;  // nullptr: nothing
    };
    for (const Case& c : std::vector<Case>{{1, nullptr}, {2, "PlayCombo2"}, {5, "PlayCombo5"}, {7, "PlayCombo5"}}) {
        SCOPED_TRACE(c.combo);
        manager->PlayComboPfx(c.combo);
        int total = 0;
        // The sum over the four kinds catches a second banner that a check of the expected name
        // alone would miss.
        for (const char* name : {"PlayCombo2", "PlayCombo3", "PlayCombo4", "PlayCombo5"}) total += ActiveNamed(name);
        if (c.shown) {
            EXPECT_EQ(total, 1);
            ASSERT_EQ(ActiveNamed(c.shown), 1);
            for (Engine::Transform* child : manager->PlayParent()->children()) {
                // From the second banner on, cached senders of earlier rounds can be among the
                // children, so inactive ones are passed over.
                if (!child->gameObject()->activeSelf()) continue;
                // The banner must stand on the GamePlayComboEffect anchor, at (0, 3.7).
                EXPECT_FLOAT_EQ(child->position().x, 0.0f);
                EXPECT_FLOAT_EQ(child->position().y, 3.7f);
            }
        } else {
            EXPECT_EQ(total, 0);
        }
        Frames(5);  // the one-second clip ends and the sender goes back to its cache
        EXPECT_EQ(manager->PlayingAnimCount(), 0);
    }
    EXPECT_EQ(manager->CachedSenderCount(), 2u) << "one sender per kind used, reused for the second 5+ combo";
}

TEST_F(PfxAnimTest, AMissingComboPositionSkipsTheBannerWithTheScreenManagersLogLine) {
    LogCapture log;
    // Takes away the anchor that SetUp registered, so the lookup by name fails while the banner's
    // template is still available.
    ui->RemoveTransform("GamePlayComboEffect");
    manager->PlayComboPfx(3);
    EXPECT_EQ(ActiveNamed("PlayCombo3"), 0);
    EXPECT_EQ(manager->PlayingAnimCount(), 0);
    EXPECT_TRUE(log.Contains("GamePlayComboEffect"));
}

// Follows one sender from its delay through the clip and back to the cache. On this clock it
// starts at 0.5 s, fires End at 1 s and finishes at 1.5 s.
TEST_F(PfxAnimTest, AnAnimationEffectCallsItsEventsMovesAndGoesBackWithItsEventsCleared) {
    int ends = 0;
    Pfx::AnimPfxInfo info;
    info.PfxType = PfxType::PropsHammer;
    // SetUp writes no template for this kind, so it has to be written before ShowAnimPfx is
    // called.
    WriteSender("Prefab/Pfx/Play/PropsHammer", "PropsHammer");
    info.OriginPos = Vector3(1.0f, 1.0f, 0.0f);
    info.TargetPos = Vector3(3.0f, 1.0f, 0.0f);
    info.DelayTime = 0.5f;
    info.EndEvent = Pfx::MakeAction([&] { ++ends; });
    manager->ShowAnimPfx(info);
    EXPECT_EQ(ActiveNamed("PropsHammer"), 0) << "nothing before the delay";
    // Two quarter-second frames use up the 0.5 s delay.
    Frames(2);
    ASSERT_EQ(ActiveNamed("PropsHammer"), 1);
    Frames(2);
    EXPECT_EQ(ends, 1) << "the clip's End event at 0.5 s";
    // Three more frames bring the time since the start to 1.25 s, past the end of the 1 s clip.
    Frames(3);
    EXPECT_EQ(ActiveNamed("PropsHammer"), 0);
    EXPECT_EQ(manager->CachedSenderCount(), 1u);
    // Takes the cached sender out to inspect it. It rests at the target's x of 3, having started
    // at 1.
    Pfx::EffectSender* sender = manager->PopAnimPfx(PfxType::PropsHammer);
    ASSERT_NE(sender, nullptr);
    EXPECT_NEAR(sender->transform()->position().x, 3.0f, 1e-4f);
    // The callback captured a local by reference, so a cached sender that kept it could call into
    // a finished test or count for the next effect.
    EXPECT_TRUE(sender->EndEvent.Empty());
}

// A kind with no template must leave a log line and no half-made sender in the cache.
TEST_F(PfxAnimTest, AKindWithoutATemplateLogsAndShowsNothing) {
    LogCapture log;
    Pfx::AnimPfxInfo info;
    info.PfxType = PfxType::Anim;
    manager->ShowAnimPfx(info);
    EXPECT_TRUE(log.Contains("[PfxManager] Anim is not exist"));
    EXPECT_EQ(manager->CachedSenderCount(), 0u);
}

TEST_F(PfxAnimTest, TheBurstOfAnElementFollowsItsTypeAndColour) {
    using Data::Play::ElementType;
    using Data::Play::ItemColor;
    struct Case {
        ElementType type;
        ItemColor color;
        const char* path;
    };
    // Colour matters for the Color type alone: Blank bursts the same with Red set, Snag and
    // CrossBomb share one burst, and CountBlock has none even with a colour. A null path means no
    // burst.
    const std::vector<Case> cases = {
        {ElementType::Color, ItemColor::Red, "Prefab/Pfx/Play/MatchRed"},
        {ElementType::Color, ItemColor::Blue, "Prefab/Pfx/Play/MatchBlue"},
        {ElementType::Color, ItemColor::Yellow, "Prefab/Pfx/Play/MatchYellow"},
        {ElementType::Color, ItemColor::Green, "Prefab/Pfx/Play/MatchGreen"},
        {ElementType::Color, ItemColor::Blank, nullptr},
        {ElementType::Color, ItemColor::None, nullptr},
        {ElementType::Blank, ItemColor::Red, "Prefab/Pfx/Play/MatchBlank"},
        {ElementType::Snag, ItemColor::None, "Prefab/Pfx/Play/MatchSnag"},
        {ElementType::CrossBomb, ItemColor::None, "Prefab/Pfx/Play/MatchSnag"},
        {ElementType::CountBlock, ItemColor::Red, nullptr},
        {ElementType::None, ItemColor::Red, nullptr},
    };
    for (const Case& c : cases) {
        const std::string* path = Pfx::PfxManager::GetElimEffectPath(c.type, c.color);
        if (c.path) {
            // Fatal on purpose, since the next line dereferences the path.
            ASSERT_NE(path, nullptr);
            EXPECT_EQ(*path, c.path);
        } else {
            EXPECT_EQ(path, nullptr);
        }
    }
    // The overload that takes an element accepts null and answers with no burst.
    EXPECT_EQ(Pfx::PfxManager::GetElimEffectPath(nullptr), nullptr);
}

// Counts star messages for as long as it lives. The destructor removes the same object and method
// that the constructor added, so the messenger is not left calling a dead object.
class StarCounter {
public:
    StarCounter() { Message::Messager::Add<Message::MessageCmd::OnBombStarNumChange>(this, &StarCounter::On); }
    ~StarCounter() { Message::Messager::Remove<Message::MessageCmd::OnBombStarNumChange>(this, &StarCounter::On); }
    void On() { ++count; }
    int count = 0;
};

// The star is shown through the default page but hangs below the play page's content, hence
// GetEffect with false and the parent check against PlayParent.
TEST_F(PfxAnimTest, ACollectedStarEndsOnItsTargetAndCountsOnce) {
    StarCounter stars;
    Pfx::PfxInfoRef info = manager->FlyStar(Vector3(-2.0f, -3.0f, 0.0f), Vector3(2.0f, 4.0f, 0.0f), true);
    // The reference is kept because the star's transform is read again after its request is gone.
    Engine::Ref<Engine::GameObject> star = manager->GetEffect(info, false);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->transform()->parent(), manager->PlayParent());
    Frames(4);  // 1 s: grown to twice its size, then back
    EXPECT_EQ(star->transform()->localScale(), Vector3::one());
    // These six frames make 1.5 s in all, so the growing and shrinking runs alongside the fade-in
    // and flight, not before them.
    Frames(2);  // 0.5 s fade-in, then the 1 s flight
    // The target was given with z 0, yet the star is expected at z 10.
    EXPECT_EQ(star->transform()->position(), Vector3(2.0f, 4.0f, 10.0f));
    // Being on the target is not enough; the count changes with the arrival callback one frame
    // later.
    EXPECT_EQ(stars.count, 0);
    Frames(1);  // arrival: the callback
    EXPECT_EQ(stars.count, 1);
    EXPECT_EQ(ActiveNamed("FlyStarArrived"), 1) << "the arrival ring";
    // Three more seconds give a second arrival or a late drift time to show itself.
    Frames(12);
    EXPECT_EQ(stars.count, 1);
    EXPECT_EQ(star->transform()->position(), Vector3(2.0f, 4.0f, 10.0f)) << "a collected star does not drift";
    EXPECT_TRUE(info.IsGone());
}

TEST_F(PfxAnimTest, AStarThatIsNotCollectedEndsRightOfItsTargetAndDriftsLeftAndDown) {
    StarCounter stars;
    Pfx::PfxInfoRef info = manager->FlyStar(Vector3(-2.0f, -3.0f, 0.0f), Vector3(2.0f, 4.0f, 0.0f), false);
    Engine::GameObject* star = manager->GetEffect(info, false);
    Frames(6);  // 0.5 s fade-in and the 1 s flight
    // Taken in local coordinates because the drift is checked in the parent's units, not in world
    // units.
    const Vector3 arrived = star->transform()->localPosition();
    // An uncollected star aims one unit to the right of the target: x is 3 where 2 was asked for.
    EXPECT_EQ(star->transform()->position(), Vector3(3.0f, 4.0f, 10.0f));
    Frames(4);  // the arrival, then the 0.7 s drift; the 0.7 s stay and the fade-out are not over
    // The star must still be shown here, otherwise the drift would be read from an object already
    // given back.
    ASSERT_TRUE(manager->GetEffect(info, false));
    const Vector3 drifted = star->transform()->localPosition() - arrived;
    // The lower bound is included and the upper one is not, matching the ranges DrawStarDrift is
    // tested for below.
    EXPECT_GE(drifted.x, -500.0f);
    EXPECT_LT(drifted.x, -400.0f);
    EXPECT_GE(drifted.y, -800.0f);
    EXPECT_LT(drifted.y, -700.0f);
    // No star message may go out for a star that was not collected.
    EXPECT_EQ(stars.count, 0);
}

// The draw is random, so it is repeated 500 times; the ranges are half open, with -500 and -800
// allowed but -400 and -700 not.
TEST(StarDriftTest, DriftsStayInTheirRanges) {
    for (int i = 0; i < 500; ++i) {
        const auto d = Pfx::PfxManager::DrawStarDrift();
        ASSERT_GE(d.x, -500);
        ASSERT_LT(d.x, -400);
        ASSERT_GE(d.y, -800);
        ASSERT_LT(d.y, -700);
    }
}

TEST(EffectSenderParseTest, ArgumentTextsAreReadOrRefused) {
    using Pfx::EffectSender;
    // The three fields are duration, strength and vibrato; the first two take fractions, the last
    // must be whole.
    const auto shake = EffectSender::ParseShake("0.3_0.15_10");
    ASSERT_TRUE(shake);
    EXPECT_FLOAT_EQ(shake->duration, 0.3f);
    EXPECT_FLOAT_EQ(shake->strength, 0.15f);
    EXPECT_EQ(shake->vibrato, 10);
    // Covers too few and too many fields, letters, a fractional vibrato, an empty field, a
    // negative duration and nan, which a number parser may accept. One bad field refuses the whole
    // text.
    for (const char* bad :
         {"", "0.3_0.15", "0.3_0.15_10_2", "a_0.15_10", "0.3_0.15_1.5", "0.3__10", "-1_0.1_10", "nan_0.1_10"})
        EXPECT_FALSE(EffectSender::ParseShake(bad)) << bad;
    const auto vibrate = EffectSender::ParseVibrate("50_80");
    ASSERT_TRUE(vibrate);
    EXPECT_EQ(vibrate->milliseconds, 50);
    EXPECT_EQ(vibrate->amplitude, 80);
    // Both fields must be present, whole and free of trailing characters, as in 5x.
    for (const char* bad : {"", "50", "50_", "-5_80", "50_80_1", "5x_80"})
        EXPECT_FALSE(EffectSender::ParseVibrate(bad)) << bad;
    // A sound list may have any length from one id up; an empty entry or a non-number refuses the
    // list instead of being skipped.
    EXPECT_EQ(EffectSender::ParseSounds("208_209_210"), (std::vector<int32_t>{208, 209, 210}));
    EXPECT_EQ(EffectSender::ParseSounds("5"), (std::vector<int32_t>{5}));
    for (const char* bad : {"", "208__210", "a"}) EXPECT_FALSE(EffectSender::ParseSounds(bad)) << bad;
}

TEST_F(PfxAnimTest, AMalformedEventArgumentIsLoggedAndIgnored) {
    LogCapture log;
    Pfx::EffectSender* sender = Engine::GameObject::Create("S")->AddComponent<Pfx::EffectSender>();
    // The event methods are called directly, as a clip's event would call them. A refused text
    // must end in a log line that quotes it, so a bad clip can be found.
    sender->Shake("0.3_x_10");
    sender->Vibrate("lots");
    sender->PlayRandomSfx("");
    EXPECT_TRUE(log.Contains("Shake ignores the argument \"0.3_x_10\""));
    EXPECT_TRUE(log.Contains("Vibrate ignores the argument \"lots\""));
    EXPECT_TRUE(log.Contains("PlayRandomSfx ignores the argument"));
}

// Adds what the new-best effect depends on: a loaded config with a known threshold, a store, and
// the managers that read them.
class BreakRecordTest : public PfxAnimTest {
protected:
    void SetUp() override {
        PfxAnimTest::SetUp();
        ConfigBuilder config = ConfigBuilder::FromContent();
        // Fixes the threshold at 100, so the tests can use 99 and 100 as the two sides of the
        // limit whatever the content says.
        config.Set("common", 0, "BestScoreShowScore", 100);
        ASSERT_TRUE(config.Load());
        App::Registry::Create<Pfx::EffectViewManager>();
        App::Registry::Create<Data::Level::LevelDataManager>();
        App::Registry::Create<Data::Game::GameDataManager>();
    }
    void TearDown() override {
        // The base tear-down runs while the config is still loaded; the tables are released after
        // it.
        PfxAnimTest::TearDown();
        Config::Configs::Release();
    }
    // As a member it is built before SetUp and destroyed after TearDown, so the store outlives the
    // work done in both.
    ScopedStoreRoot store;
};

TEST_F(BreakRecordTest, BelowTheShowingScoreNothingShowsAndTheFlagIsClearedAllTheSame) {
    Store::StoreRoot::Inst->Level->CurScore = 99;
    auto* evm = Pfx::EffectViewManager::Instance;
    evm->SetPlayBreakRecord(true);
    evm->CheckPlayBreakRecord();
    // The request is used up even when the score is too low, so it cannot fire later once the
    // score has passed the limit.
    EXPECT_FALSE(evm->playBreakRecord());
    EXPECT_FALSE(evm->BreakRecordInfo());
    EXPECT_EQ(manager->GetPage(false)->ShownCount(), 0u);
}

TEST_F(BreakRecordTest, AtTheShowingScoreItShowsOverTheBoardCentreOneSecondLaterAfterACombo) {
    // Both rounds run on the same managers, so the first effect must be gone before the second
    // round begins.
    for (int combos : {0, 2}) {
        SCOPED_TRACE(combos);
        Store::StoreRoot::Inst->Level->CurScore = 100;
        Data::Game::GameDataManager::Instance->SetCombos(combos);
        auto* evm = Pfx::EffectViewManager::Instance;
        evm->SetPlayBreakRecord(true);
        evm->CheckPlayBreakRecord();
        EXPECT_FALSE(evm->playBreakRecord());
        const Pfx::PfxInfoRef info = evm->BreakRecordInfo();
        ASSERT_TRUE(info);
        EXPECT_EQ(info->AssetPath, "Prefab/Pfx/NewBest");
        // Two combos or more hold the effect back by one second; with none it shows at once.
        EXPECT_FLOAT_EQ(info->DelayTime, combos >= 2 ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(info->Duration, 2.5f);
        EXPECT_EQ(info->Parent.Get(), manager->PlayParent());
        Engine::GameObject* obj = manager->GetEffect(info, false);
        ASSERT_NE(obj, nullptr);
        // The object already exists during the delay but stays inactive, so a non-null object does
        // not mean a visible effect.
        EXPECT_EQ(obj->activeSelf(), combos < 2);
        // Four frames are the 1 s delay; without combos no time has to pass.
        Frames(combos >= 2 ? 4 : 0);
        EXPECT_TRUE(obj->activeSelf());
        // x and y come from the GamePlayGridCenter anchor set in the base fixture.
        EXPECT_EQ(obj->transform()->position(), Vector3(0.5f, 2.2f, 10.0f));
        // Five seconds are well past the 2.5 s duration and clear the page for the next round.
        Frames(20);
        EXPECT_EQ(manager->GetPage(false)->ShownCount(), 0u);
    }
}

TEST_F(BreakRecordTest, TheFirstNewBestOfAGameSetsTheFlagThroughTheEffectManager) {
    Store::LevelData& level = *Store::StoreRoot::Inst->Level;
    // This local hides the fixture's effect manager of the same name for the rest of the test.
    auto* manager = Data::Level::LevelDataManager::Instance;
    level.CurScore = 0;
    // The best score is set to what the next call adds to a current score of 0, so the first
    // addition ends exactly level with it.
    level.BestScore = manager->CalcGuideElimScore(5);
    level.IsBreakRecord = false;
    manager->AddGuideElimScore(5);
    EXPECT_FALSE(Pfx::EffectViewManager::Instance->playBreakRecord()) << "equal to the best is no new best";
    // Any further gain puts the score above the best, and the flag must then be set without a
    // direct call to the effect manager.
    manager->AddGuideElimScore(1);
    EXPECT_TRUE(Pfx::EffectViewManager::Instance->playBreakRecord());
}

}  // namespace
