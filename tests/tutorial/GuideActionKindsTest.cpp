// The tutorial's action kinds on a running game: real start-up at 540x960, the board and panel views, the screen
// manager's named positions and the effect pages. Each action is created through the registry by its kind's name
// and driven as its step would drive it (start, one update per frame, release).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/render/MaskHole.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "framework/util/LocaleExtension.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "presentation/effects/GamePfxPage.h"
#include "presentation/effects/PfxManager.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/GridData.h"
#include "screens/core/UIManager.h"
#include "tests/fixtures/ControllerFixture.h"
#include "tests/fixtures/LogCapture.h"
#include "tutorial/GuideActionRegistry.h"
#include "tutorial/GuideManager.h"
#include "tutorial/actions/GuideBlackAction.h"
#include "tutorial/actions/GuideCheckRotateAction.h"
#include "tutorial/actions/GuideDragAction.h"
#include "tutorial/actions/GuidePfxAction.h"
#include "tutorial/actions/GuideRoundBlackAction.h"
#include "tutorial/actions/GuideTipAction.h"
#include "tutorial/actions/GuideUIShowAction.h"
#include "tutorial/actions/MaskBlockAction.h"
#include "tutorial/actions/ShowMaskGridAction.h"
#include "tutorial/config/GuideActionBlackPfxConfig.h"
#include "tutorial/config/GuideActionCountConfig.h"
#include "tutorial/config/GuideActionDragConfig.h"
#include "tutorial/config/GuideActionFillBlockConfig.h"
#include "tutorial/config/GuideActionMaskBlockConfig.h"
#include "tutorial/config/GuideActionMaskGridConfig.h"
#include "tutorial/config/GuideActionNextBlockConfig.h"
#include "tutorial/config/GuideActionNextGoUpConfig.h"
#include "tutorial/config/GuideActionPfxConfig.h"
#include "tutorial/config/GuideActionRoundBlackPfxConfig.h"
#include "tutorial/config/GuideActionTimerConfig.h"
#include "tutorial/config/GuideActionTipPfxConfig.h"
#include "tutorial/config/GuideActionTransformConfig.h"

namespace {

using namespace Logic::Guide;
using Logic::Guide::Actions::GuideDragAction;

// Start and Tick stand in for the guide manager's step. A test creates one action, drives it frame
// by frame and must call OnRelease itself, because no step owns the action here. Results are read
// from the model, from the views and from the two effect pages. SetUp leaves a running game with
// its opening board in place, which the tests then change as they need.
class GuideActionKindsTest : public ControllerFixture {
protected:
    // The asserts work as gates: a fatal failure in SetUp makes gtest skip the test body, so no
    // test runs on a half-started game or with one of the four manager pointers null.
    void SetUp() override {
        ControllerFixture::SetUp();
        // The size is set before Launch so that start-up already lays out the screens for 540x960.
        // The named positions and mask windows read later depend on that layout.
        Engine::Screen::SetSize(540, 960);
        Launch();
        Logic().StartGame(true, Logic::StartGameFrom::HomePage, 777);
        ASSERT_TRUE(WaitReady()) << "the opening board has risen";
        StepFrames(30);
        // These are borrowed pointers to singletons that start-up creates, so they can be taken
        // only after Launch.
        views = Board::PlayViewManager::Instance;
        screens = UI::UIManager::Instance;
        effects = Pfx::PfxManager::Instance;
        guide = GuideManager::Instance;
        ASSERT_TRUE(views && screens && effects && guide);
        // A screen element of the test's own, so that showing and hiding it touches nothing of the game.
        element = Engine::GameObject::Create("TestElement", screens->transform());
        element->transform()->SetPosition({1.5f, 2.0f, 0.0f});
        // Starts hidden, so a case that expects the element to be shown proves that the action did
        // it. Registering it by name on the next line lets a configuration reach it through
        // UIName.
        element->SetActive(false);
        screens->AddTransform("TestElement", element->transform());
    }

    // Created by its kind's name and started, as a step does.
    std::shared_ptr<GuideAction> Start(const std::shared_ptr<const GuideActionConfig>& config) {
        // The kind comes from the configuration's own ActionType, so the string given to Config
        // decides which class is built. An unknown kind is reported without a fatal assert, which
        // gtest allows only in functions returning void. The caller gets null and has to check it
        // where that can happen.
        std::shared_ptr<GuideAction> action = GuideActionRegistry::Create(config->ActionType);
        EXPECT_NE(action, nullptr) << config->ActionType << " is a registered kind";
        if (!action) return nullptr;
        // The finish callback does nothing, so a finish is noticed only by polling IsDone, and
        // finishing never triggers a release.
        action->OnInit(config, [](GuideAction*) {});
        action->OnStart();
        return action;
    }
    // One frame, then the action's update unless it is done (the step's call).
    static bool Tick(GuideAction& action, float dt = kFrame) {
        // The frame runs before the update, so the action sees the time of the frame just played.
        // Kinds that wait for time become done one update after their time is reached, which is
        // why several tests expect one more false than the plain sum of dt suggests.
        StepFrames(1, dt);
        if (!action.IsDone()) action.OnUpdate();
        return action.IsDone();
    }
    // True selects the play effect page, where the drag mask goes. False selects the general page,
    // which holds the hand and the other effects.
    size_t Shown(bool play) const { return effects->GetPage(play)->ShownCount(); }
    // Counts occupied cells in the model, not views. It therefore changes as soon as a board is
    // built or cleared, while the views may still be rising or being swept away.
    static int32_t OnBoard() {
        const Data::Play::GridData& grid = *Model().GridData;
        int32_t n = 0;
        for (int32_t x = 0; x < grid.XSpan; ++x) {
            for (int32_t y = 0; y < grid.YSpan; ++y) n += grid.GetCellAt(x, y)->Element ? 1 : 0;
        }
        return n;
    }
    // The name must be registered, because the result is dereferenced at once. Reading the
    // position at the time of the check keeps expected values tied to the current layout instead
    // of to fixed numbers.
    static Engine::Vector3 Named(const char* name) { return UI::UIManager::Instance->QueryTransform(name)->position(); }

    Board::PlayViewManager* views = nullptr;
    UI::UIManager* screens = nullptr;
    Pfx::PfxManager* effects = nullptr;
    GuideManager* guide = nullptr;
    Engine::GameObject* element = nullptr;
};

// Returns a pointer to a non-const configuration so the test can fill in its fields. Start then
// takes it as const, so everything has to be set before the action is started.
template <class T>
std::shared_ptr<T> Config(const char* kind) {
    return std::make_shared<T>(kind);
}

// One edge case of one kind: what to set up, the configuration, how to drive it until the case's moment, whether
// it is finished then, what it logs, and what must hold while it runs and after its release.
struct KindCase {
    const char* name;
    // May be null. It runs before the effect count is taken and before the configuration is built.
    std::function<void(GuideActionKindsTest&)> setup;
    // A function instead of a ready object, so the configuration is made only when its case's turn
    // comes, after its setup.
    std::function<std::shared_ptr<const GuideActionConfig>()> config;
    // Default: one frame.
    std::function<void(GuideAction&)> drive;
    bool finished;
    // Null means that the log is not checked, not that the case has to be silent.
    const char* log;
    // Called after drive and before OnRelease, so the action and whatever it shows still exist. An
    // assert inside it leaves only this lambda, and the release below still happens.
    std::function<void(GuideAction&)> running;
    std::function<void()> released;
};

class GuideActionKindsTable : public GuideActionKindsTest {
protected:
    // All cases share one running game and are played in order, so state carries over. The Left
    // slot emptied by the third case stays empty until the case with block 301 fills it, and the
    // second rotation lesson relies on the first. Moving, adding or removing a case can change
    // what later ones start from.
    void Run(const std::vector<KindCase>& cases) {
        for (const KindCase& c : cases) {
            SCOPED_TRACE(c.name);
            // A new capture for each case, so a message logged by an earlier case cannot satisfy
            // this one.
            LogCapture capture;
            if (c.setup) c.setup(*this);
            // Taken after the setup, which may itself play frames, so the comparison after the
            // release covers only what this action added.
            const size_t generalBefore = Shown(false);
            std::shared_ptr<GuideAction> action = Start(c.config());
            // Fatal on purpose: it ends the whole table, since later cases build on the state that
            // earlier ones leave.
            ASSERT_NE(action, nullptr);
            if (c.drive) {
                c.drive(*action);
            } else {
                Tick(*action);
            }
            EXPECT_EQ(action->IsDone(), c.finished);
            if (c.log) {
                EXPECT_TRUE(capture.Contains(c.log)) << "logs " << c.log;
            }
            if (c.running) c.running(*action);
            action->OnRelease();
            StepFrames(40);  // the 0.5 s fade-outs
            EXPECT_EQ(Shown(false), generalBefore) << "nothing left on the general effect page";
            if (c.released) c.released();
        }
    }
};

TEST_F(GuideActionKindsTable, EdgeCasesOfEachKind) {
    using Slot = Data::Play::WaitBlockType;
    // The third row from the top. On a board with a YSpan of 12 this would be row 9 of rows 0 to
    // 11.
    const int32_t top = Model().GridData->YSpan - 3;
    // The view of the Middle slot. A drag lesson with slot None raises this same view, and the
    // slot-hiding case for Middle hides it. No case empties Middle, so the pointer can be kept for
    // the whole table.
    Board::BlockView* useView = views->GetUseBlock();
    ASSERT_NE(useView, nullptr);
    // One baseline for all cases. It holds only because each drag mask leaves the play page by the
    // time its release frames have run.
    const size_t playBefore = Shown(true);
    // Carries the block built by one case to the next, which compares pointers to prove that the
    // slot's block was not replaced.
    Data::Play::BlockData* scripted = nullptr;

    auto drag = [&](Slot type, float alpha) {
        // Captures by value because this lambda is stored in the case and called after drag has
        // returned, when references to type and alpha would dangle.
        return [=]() {
            auto c = Config<GuideActionDragConfig>("GuideDragAction");
            c->X = 1;
            c->Y = top;
            c->Type = type;
            c->BlackAlpha = alpha;
            return c;
        };
    };
    auto emptyLeft = [](GuideActionKindsTest&) {
        // Model and view are emptied separately: BlockDone clears the slot's data and UseDone
        // takes away its view. The frames after them let the panel settle before the lesson looks
        // for a block.
        Model().BlockDone(Slot::Left);
        Board::PlayViewManager::Instance->UseDone(Slot::Left);
        StepFrames(30);
    };
    auto maskGrid = [](const char* kind) {
        return [=]() {
            // Both mask kinds get the same numbers but read Height differently. With X 1, Y 0,
            // Weight 1 and Height 1, the inside kind covers columns 1 to 2 in row 0, while the
            // outside kind keeps columns 1 to 2 in rows 0 to 1.
            auto c = Config<GuideActionMaskGridConfig>(kind);
            c->X = 1;
            c->Y = 0;
            c->Weight = 1;
            c->Height = 1;
            return c;
        };
    };
    // Every element view of the board: shown unless hiddenAt(x, y).
    auto boardShows = [](const std::function<bool(int32_t, int32_t)>& hiddenAt) {
        const Data::Play::GridData& grid = *Model().GridData;
        int32_t hidden = 0;
        for (int32_t x = 0; x < grid.XSpan; ++x) {
            for (int32_t y = 0; y < grid.YSpan; ++y) {
                Data::Play::ElementData* e = grid.GetCellAt(x, y)->Element;
                Board::ElementView* v = e ? Board::PlayViewManager::Instance->GridView->GetElement(e) : nullptr;
                // Empty cells and elements without a view are skipped, so the loop alone would
                // also pass on a board with nothing to check.
                if (!v) continue;
                EXPECT_EQ(v->gameObject()->activeSelf(), !hiddenAt(x, y)) << "cell " << x << ", " << y;
                // The returned count closes that gap: callers require it to be above zero, which
                // proves that the mask really hid something.
                hidden += v->gameObject()->activeSelf() ? 0 : 1;
            }
        }
        return hidden;
    };
    // Wrapped in a lambda without a result, since the count has no use when everything is expected
    // to be visible.
    auto allShown = [=]() { boardShows([](int32_t, int32_t) { return false; }); };

    Run({
        {"a drag lesson without darkness shows the hand and the landing preview, no mask", nullptr,
         drag(Slot::None, 0.0f), nullptr, true, nullptr,
         [&](GuideAction& a) {
             // A cast to a reference throws std::bad_cast when the type is wrong, so this line
             // also checks that the registry built the expected class for the kind's name. The
             // other cases use the same form.
             auto& d = dynamic_cast<GuideDragAction&>(a);
             EXPECT_NE(effects->GetEffect(d.Hand(), false), nullptr);
             EXPECT_FALSE(d.Mask());
             EXPECT_EQ(Shown(true), playBefore);
             EXPECT_FALSE(views->GridView->ShowingPlayHint().empty());
             const auto* sprite =
                 useView->ElementViews.front()->gameObject()->GetComponentInChildren<Engine::SpriteRenderer>();
             ASSERT_NE(sprite, nullptr);
             EXPECT_EQ(sprite->sortingLayerName(), "UITop") << "the block is raised above the masks";
             EXPECT_TRUE(d.HandSequence().IsActive());
         },
         nullptr},
        {"a drag lesson with darkness puts the mask with its windows on the play effect page", nullptr,
         drag(Slot::None, 0.5f), nullptr, true, nullptr,
         [&](GuideAction& a) {
             auto& d = dynamic_cast<GuideDragAction&>(a);
             ASSERT_TRUE(d.Mask());
             EXPECT_NE(effects->GetEffect(d.Mask(), true), nullptr);
             // The configured darkness is a fraction and the payload holds percent: 0.5 becomes
             // 50.
             EXPECT_EQ(d.MaskPayload()->BlockAlpha, 50);
             const Engine::Vector3 o = Named("GamePlayBlockUse");
             EXPECT_EQ(d.MaskPayload()->RoundX, static_cast<int32_t>(o.x * 100.0));
             // World units become whole hundredths, with the fraction cut toward zero, and 10 is
             // added after the cut. A slot at y -6.0 gives -600 + 10 = -590. Adding the 10 before
             // the cast could round differently for positions between two hundredths.
             EXPECT_EQ(d.MaskPayload()->RoundY, static_cast<int32_t>(o.y * 100.0) + 10);
         },
         [&]() { EXPECT_EQ(Shown(true), playBefore) << "the mask goes with the release"; }},
        {"a drag lesson on an empty slot logs, shows nothing and still finishes", emptyLeft, drag(Slot::Left, 0.5f),
         nullptr, true, "[GuideDragAction]",
         [&](GuideAction& a) {
             // The darkness is 0.5 here, so a mask would be due if the slot held a block. Without
             // one neither hand nor mask is made, yet the action must finish, or the lesson would
             // wait forever at this step.
             auto& d = dynamic_cast<GuideDragAction&>(a);
             EXPECT_FALSE(d.Hand());
             EXPECT_FALSE(d.Mask());
             EXPECT_EQ(Shown(true), playBefore);
         },
         nullptr},
        {"slot hiding hides the Middle view until the release", nullptr,
         [] {
             auto c = Config<GuideActionMaskBlockConfig>("MaskBlockAction");
             c->Type = Slot::Middle;
             return c;
         },
         nullptr, true, nullptr, [&](GuideAction&) { EXPECT_FALSE(useView->gameObject()->activeSelf()); },
         [&]() { EXPECT_TRUE(useView->gameObject()->activeSelf()); }},
        {"slot hiding on an empty slot logs, hides nothing and still finishes", nullptr,
         [] {
             auto c = Config<GuideActionMaskBlockConfig>("MaskBlockAction");
             c->Type = Slot::Left;  // emptied above
             return c;
         },
         nullptr, true, "[MaskBlockAction]",
         [&](GuideAction& a) { EXPECT_EQ(dynamic_cast<Actions::MaskBlockAction&>(a).HiddenView(), nullptr); }, nullptr},
        {"a scripted block without a row logs and finishes", nullptr,
         [] {
             auto c = Config<GuideActionNextBlockConfig>("GuideNextBlockAction");
             c->NextGuideBlockId = 99999;
             return c;
         },
         nullptr, true, "Error GuideBlockId : 99999", nullptr, nullptr},
        {"a scripted block group without a row logs and finishes", nullptr,
         [] {
             auto c = Config<GuideActionNextGoUpConfig>("GuideNextGoUpAction");
             // This kind logs its missing row with the same GuideBlockId wording as the block
             // kind, so the expected text differs only in the id.
             c->NextGuideGoUpId = 99998;
             return c;
         },
         nullptr, true, "Error GuideBlockId : 99998", nullptr, nullptr},
        {"a scripted block group is queued for the next rise", nullptr,
         [] {
             auto c = Config<GuideActionNextGoUpConfig>("GuideNextGoUpAction");
             c->NextGuideGoUpId = 49;
             return c;
         },
         nullptr, true, nullptr, [](GuideAction&) { EXPECT_EQ(Model().GetNextGoUpGroups(), 49); }, nullptr},
        {"a scripted block goes into the emptied Left slot", nullptr,
         [] {
             auto c = Config<GuideActionNextBlockConfig>("GuideNextBlockAction");
             c->NextGuideBlockId = 301;
             return c;
         },
         nullptr, true, nullptr,
         [&](GuideAction&) {
             scripted = Model().BlockPanel->Get(Slot::Left);
             ASSERT_NE(scripted, nullptr);
             EXPECT_NE(views->GetPreBlock(), nullptr) << "with its view";
         },
         nullptr},
        {"a scripted block while Left is taken builds nothing and still finishes", nullptr,
         [] {
             auto c = Config<GuideActionNextBlockConfig>("GuideNextBlockAction");
             // A different id from the case before, so a wrongly built block would show up as
             // another object in the slot.
             c->NextGuideBlockId = 300;
             return c;
         },
         nullptr, true, nullptr,
         [&](GuideAction&) {
             EXPECT_EQ(Model().BlockPanel->Get(Slot::Left), scripted) << "still the first scripted block";
             // GetNeedNum counts the empty slots, so 0 means the panel is full. After a board
             // clearing it is 3.
             EXPECT_EQ(Model().BlockPanel->GetNeedNum(), 0);
         },
         nullptr},
        {"an effect from an unknown position logs, shows nothing and still finishes", nullptr,
         [] {
             auto c = Config<GuideActionPfxConfig>("GuidePfxAction");
             c->AssetPath = "Prefab/Pfx/PressPfx";
             c->OriginPos = "Nowhere";
             return c;
         },
         nullptr, true, "can not find Nowhere",
         [&](GuideAction& a) { EXPECT_FALSE(dynamic_cast<Actions::GuidePfxAction&>(a).Info()); }, nullptr},
        {"a looping effect goes to its target plus the offset and stays until the release", nullptr,
         [] {
             auto c = Config<GuideActionPfxConfig>("GuidePfxAction");
             c->AssetPath = "Prefab/Pfx/TipsMatchBomb1";
             c->OriginPos = "GamePlayBlockUse";
             c->TargetPos = "GamePlayGridCenter";
             // With a target set, the offset applies to the target alone: the expected target x is
             // the grid centre plus 1.0, and the origin stays exactly on its named position.
             c->OffsetX = 1.0f;
             c->IsLoop = true;
             c->IsFromPool = false;
             return c;
         },
         nullptr, true, nullptr,
         [&](GuideAction& a) {
             const Pfx::PfxInfoRef& info = dynamic_cast<Actions::GuidePfxAction&>(a).Info();
             ASSERT_TRUE(info);
             EXPECT_NEAR(info->TargetPos.x, Named("GamePlayGridCenter").x + 1.0f, 1e-4f);
             EXPECT_NEAR(info->OriginPos.x, Named("GamePlayBlockUse").x, 1e-4f);
             EXPECT_NE(effects->GetEffect(info, false), nullptr);
         },
         nullptr},
        {"without a target the offset moves the origin", nullptr,
         [] {
             auto c = Config<GuideActionPfxConfig>("GuidePfxAction");
             c->AssetPath = "Prefab/Pfx/TipsMatchBomb2";
             c->OriginPos = "GamePlayGridCenter";
             // No TargetPos is set, so the same offset fields now shift the origin: a centre at x
             // 0 would give -1.8. The target is left at its zero default, which the last check
             // reads.
             c->OffsetX = -1.8f;
             c->OffsetY = -1.5f;
             c->IsLoop = true;
             return c;
         },
         nullptr, true, nullptr,
         [&](GuideAction& a) {
             const Pfx::PfxInfoRef& info = dynamic_cast<Actions::GuidePfxAction&>(a).Info();
             ASSERT_TRUE(info);
             EXPECT_NEAR(info->OriginPos.x, Named("GamePlayGridCenter").x - 1.8f, 1e-4f);
             EXPECT_NEAR(info->OriginPos.y, Named("GamePlayGridCenter").y - 1.5f, 1e-4f);
             EXPECT_EQ(info->TargetPos.x, 0.0f);
         },
         nullptr},
        {"a dark mask leaves out the window of an unknown name", nullptr,
         [] {
             auto c = Config<GuideActionBlackPfxConfig>("GuideBlackAction");
             c->BlackInfos = {{"GamePlayBlockUse", 2, 1}, {"Nowhere", 3, 3}};
             return c;
         },
         nullptr, true, nullptr,
         [&](GuideAction& a) {
             const auto& data = *dynamic_cast<Actions::GuideBlackAction&>(a).Payload();
             // The unknown entry is left out completely: it adds neither to Count nor to the
             // position and size lists, so the remaining window sits at index 0.
             EXPECT_EQ(data.Count, 1);
             EXPECT_EQ(data.X.at(0), static_cast<int32_t>(Named("GamePlayBlockUse").x * 100.0));
             EXPECT_EQ(data.Y.at(0), static_cast<int32_t>(Named("GamePlayBlockUse").y * 100.0));
             // Window sizes are scaled by 100 like the positions: the configured 2 by 1 becomes
             // 200 by 100.
             EXPECT_EQ(data.Width.at(0), 200);
             EXPECT_EQ(data.Height.at(0), 100);
         },
         nullptr},
        {"a dark mask without windows is a plain dark screen", nullptr,
         [] { return Config<GuideActionBlackPfxConfig>("GuideBlackAction"); }, nullptr, true, nullptr,
         [&](GuideAction& a) {
             auto& b = dynamic_cast<Actions::GuideBlackAction&>(a);
             EXPECT_EQ(b.Payload()->Count, 0);
             EXPECT_NE(effects->GetEffect(b.Info(), false), nullptr);
         },
         nullptr},
        {"round windows take the scale in percent", nullptr,
         [] {
             auto c = Config<GuideActionRoundBlackPfxConfig>("GuideRoundBlackAction");
             c->RoundBlackInfos = {{"GamePlayBlockNew", 1.5f}};
             return c;
         },
         nullptr, true, nullptr,
         [&](GuideAction& a) {
             const auto& data = *dynamic_cast<Actions::GuideRoundBlackAction&>(a).Payload();
             EXPECT_EQ(data.Count, 1);
             EXPECT_EQ(data.Scale.at(0), 150);
         },
         nullptr},
        {"a tip bubble shows the text of its key at hundredths of a world unit", nullptr,
         [] {
             auto c = Config<GuideActionTipPfxConfig>("GuideTipAction");
             // This is a localisation key, not the text to show. The payload must hold its
             // translation, so the check translates the key the same way.
             c->Msg = "100";
             // Whole hundredths of a world unit: 50 becomes x 0.5 and 600 becomes y 6.0.
             c->X = 50;
             c->Y = 600;
             return c;
         },
         nullptr, true, nullptr,
         [&](GuideAction& a) {
             auto& t = dynamic_cast<Actions::GuideTipAction&>(a);
             EXPECT_EQ(t.Payload()->Msg, Utils::LocaleExtension::Translate("100"));
             ASSERT_TRUE(t.Info());
             EXPECT_FLOAT_EQ(t.Info()->OriginPos.x, 0.5f);
             EXPECT_FLOAT_EQ(t.Info()->OriginPos.y, 6.0f);
         },
         nullptr},
        {"an unknown screen element logs and finishes", nullptr,
         [] {
             auto c = Config<GuideActionTransformConfig>("GuideUIShowAction");
             c->UIName = "Nowhere";
             return c;
         },
         nullptr, true, "can not find Nowhere", nullptr, nullptr},
        {"a screen element without a delay is shown at once and stays shown", nullptr,
         [] {
             auto c = Config<GuideActionTransformConfig>("GuideUIShowAction");
             c->UIName = "TestElement";
             return c;
         },
         nullptr, true, nullptr, [&](GuideAction&) { EXPECT_TRUE(element->activeSelf()); },
         [&]() {
             EXPECT_TRUE(element->activeSelf());
             // Without a delay the release leaves the element visible, so it is hidden again here.
             // The next case would otherwise start with it already shown.
             element->SetActive(false);
         }},
        {"a screen element with 100 ms finishes after them and is hidden at the release", nullptr,
         [] {
             auto c = Config<GuideActionTransformConfig>("GuideUIShowAction");
             c->UIName = "TestElement";
             c->DelayCloseMs = 100;
             return c;
         },
         [](GuideAction& a) {
             // Five frames must pass without a finish. The second loop then allows up to four
             // more, which leaves room for rounding of the frame time and for the update that
             // reports the finish. Whether it came is checked by the table through finished.
             for (int i = 0; i < 5; ++i) EXPECT_FALSE(Tick(a)) << "frame " << i;
             bool done = false;
             for (int i = 0; i < 4 && !done; ++i) done = Tick(a);
         },
         true, nullptr, [&](GuideAction&) { EXPECT_TRUE(element->activeSelf()); },
         [&]() { EXPECT_FALSE(element->activeSelf()); }},
        {"a timer finishes once its seconds of frame time have passed", nullptr,
         [] {
             auto c = Config<GuideActionTimerConfig>("GuideTimerAction");
             c->Timer = 0.5f;
             return c;
         },
         [](GuideAction& a) {
             // The running totals are 0.25, 0.5 and 0.75 s. Steps of 0.25 add up without rounding
             // in binary floating point, so the second one lands exactly on the limit of 0.5.
             EXPECT_FALSE(Tick(a, 0.25f));
             EXPECT_FALSE(Tick(a, 0.25f)) << "0.5 s reached: finished, reported at the next update";
             EXPECT_TRUE(Tick(a, 0.25f));
         },
         true, nullptr, nullptr, nullptr},
        {"a rotation lesson of count 2, the first of the run, waits for two rotations",
         [](GuideActionKindsTest&) { Actions::GuideCheckRotateAction::RotateNum = 0; },
         [] {
             auto c = Config<GuideActionCountConfig>("GuideCheckRotateAction");
             c->Count = 2;
             return c;
         },
         [&](GuideAction& a) {
             EXPECT_FALSE(guide->CanDrag()) << "dragging is forbidden";
             // Plays the part of the board reporting one rotation. The action counts it at once
             // but shows the result only through its update.
             guide->CheckRotate();
             EXPECT_FALSE(Tick(a));
             guide->CheckRotate();
             EXPECT_TRUE(Tick(a));
         },
         true, nullptr, nullptr, [&]() { EXPECT_TRUE(guide->CanDrag()); }},
        {"a second rotation lesson of count 2 finishes at its first rotation", nullptr,
         [] {
             // There is no setup on purpose: the static RotateNum keeps its value from the case
             // before, and that makes one rotation enough although Count is 2 again.
             auto c = Config<GuideActionCountConfig>("GuideCheckRotateAction");
             c->Count = 2;
             return c;
         },
         [&](GuideAction& a) {
             guide->CheckRotate();
             EXPECT_TRUE(Tick(a));
         },
         true, nullptr, nullptr, [&]() { EXPECT_EQ(guide->CheckRotateNum(), 0); }},
        {"a drop check hears only a drop on its cell", nullptr,
         [&] {
             auto c = Config<GuideActionDragConfig>("GuideCheckFillAction");
             c->X = 2;
             c->Y = top;
             c->Type = Slot::Middle;
             return c;
         },
         [&](GuideAction& a) {
             EXPECT_FALSE(guide->CanRotate()) << "rotating is forbidden";
             // The return value tells the caller whether the drop may land. A wrong cell is
             // refused and leaves the lesson waiting.
             EXPECT_FALSE(guide->CheckDragFill(3, top)) << "another cell: FillFail";
             // Picking up the right block and starting the drag are both reported but do not
             // finish the action. Only the drop on column 2 of the row does.
             guide->CheckClick(Slot::Middle);
             guide->CheckDragStart();
             EXPECT_FALSE(Tick(a));
             EXPECT_TRUE(guide->CheckDragFill(2, top));
             EXPECT_TRUE(Tick(a));
         },
         true, nullptr, nullptr,
         [&]() {
             EXPECT_TRUE(guide->CanRotate());
             // A count of 0 shows that the action's drop listener is gone, so later drops are no
             // longer held to the lesson's cell.
             EXPECT_EQ(guide->CheckDragNum(), 0);
             EXPECT_TRUE(guide->CheckDrag(Slot::Left)) << "any slot again";
         }},
        {"hiding inside a rectangle: columns X to X + width, rows Y to Y + height - 1", nullptr,
         maskGrid("MaskGridAction"), nullptr, true, nullptr,
         [&](GuideAction&) {
             // Hides only the cells (1, 0) and (2, 0), and just those of them that hold an
             // element.
             EXPECT_GT(boardShows([](int32_t x, int32_t y) { return x >= 1 && x <= 2 && y == 0; }), 0);
         },
         allShown},
        {"hiding outside a rectangle: columns X to X + width, rows Y to Y + height stay", nullptr,
         maskGrid("ShowMaskGridAction"), nullptr, true, nullptr,
         [&](GuideAction&) {
             EXPECT_GT(boardShows([](int32_t x, int32_t y) { return !(x >= 1 && x <= 2 && y >= 0 && y <= 1); }), 0);
         },
         allShown},
    });
}

// The drag mask's payload for a play view of scale 0.75: a block whose cells span (0, 1) to (2, 1.5) and whose
// slot is at (0.3, -6).
TEST(GuideDragMask, ThePayloadForAKnownScale) {
    // FillMask is static and works on plain numbers, so this test needs no running game.
    GuideDragAction::Box box;
    box.minX = 0.0f;
    box.maxX = 2.0f;
    box.minY = 1.0f;
    box.maxY = 1.5f;
    Pfx::DragBlackPfxData data;
    GuideDragAction::FillMask(data, box, {0.3f, -6.0f, 0.0f}, {0.75f, 0.75f, 1.0f}, 0.5f);
    // RectX and RectY are the centre of the box in hundredths: (0 + 2) / 2 = 1 gives 100, and (1 +
    // 1.5) / 2 = 1.25 gives 125.
    EXPECT_EQ(data.RectX, 100);
    EXPECT_EQ(data.RectY, 125);
    // Worked through: 0.75 x 2.5 = 1.875, plus the box width 2 is 3.875, times 15000 is 58125. The
    // height uses the same margin with the box height 0.5: 2.375 x 15000 = 35625.
    EXPECT_EQ(data.RectWidth, 58125) << "(0.75 x 2.5 + 2) x 10000 x 1.5, hundredths of a canvas unit";
    EXPECT_EQ(data.RectHeight, 35625) << "(0.75 x 2.5 + 0.5) x 10000 x 1.5";
    EXPECT_EQ(data.RoundX, 30);
    EXPECT_EQ(data.RoundY, -590);
    EXPECT_EQ(data.RoundWidthScale, 120);
    EXPECT_EQ(data.RoundHeightScale, 120);
    EXPECT_EQ(data.BlockAlpha, 50);
}

// On the running game the mask's window covers every target cell of the block with a margin.
TEST_F(GuideActionKindsTest, TheDragMaskWindowCoversTheTargetCells) {
    // Type and BlackAlpha keep their defaults. The test relies on those meaning the Middle block
    // and a darkness above zero, since a lesson without darkness makes no mask.
    auto c = Config<GuideActionDragConfig>("GuideDragAction");
    c->X = 2;
    c->Y = Model().GridData->YSpan - 4;
    std::shared_ptr<GuideAction> action = Start(c);
    StepFrames(5);
    auto& d = dynamic_cast<GuideDragAction&>(*action);
    Engine::GameObject* mask = effects->GetEffect(d.Mask(), true);
    ASSERT_NE(mask, nullptr);
    // The hole's rectangle is taken in world units after a few frames, so it can be compared
    // directly with the cell positions from the play view.
    const Engine::Rect window =
        mask->transform()->Find("Target")->gameObject()->GetComponent<Engine::MaskHole>()->WorldRect();
    // The distance between two neighbouring columns, which is the size of one cell on screen. Half
    // of it on each side of a cell's centre gives the cell's edges.
    const float cell = views->GetCellPos(1, 0).x - views->GetCellPos(0, 0).x;
    for (const Board::ElementView* e : views->GetUseBlock()->ElementViews) {
        // An element's position is relative to its block, so the target cell is the configured
        // cell plus that offset: X 2 with PosX 1 is column 3.
        const Engine::Vector3 p = views->GetCellPos(c->X + e->Data->PosX, c->Y + e->Data->PosY);
        EXPECT_GE(p.x - cell * 0.5f, window.x);
        EXPECT_LE(p.x + cell * 0.5f, window.x + window.width);
        EXPECT_GE(p.y - cell * 0.5f, window.y);
        EXPECT_LE(p.y + cell * 0.5f, window.y + window.height);
    }
    // The loop above would also pass for a hole as large as the screen, so the width needs an
    // upper limit too.
    EXPECT_LT(window.width, 10.0f) << "a window, not the whole screen";
    action->OnRelease();
}

// Board building on an emptied game, as the drag lesson starts: the scripted board is built and rises in while
// dragging is forbidden; the action finishes in the first update after 0.6 s of frame time, whatever the rise's
// length, and its release lowers the forbid again.
TEST_F(GuideActionKindsTest, BoardBuildingFinishesAfterItsHoldAndBuildsTheScriptedBoard) {
    // Reload empties the running game, and NewGameForGuide starts one without an opening board.
    // The assert on zero elements makes sure that what is counted later comes from the action.
    Play().Reload();
    Play().NewGameForGuide(Level().Config);
    StepFrames(2);
    ASSERT_EQ(OnBoard(), 0);
    // Forbidding is a counter, not a flag, and other owners may hold it as well. The test
    // therefore compares with the value before the start instead of with 0 and 1.
    const int32_t dragBefore = guide->ForbidDragCount();
    auto c = Config<GuideActionFillBlockConfig>("GuideFillBlockAction");
    c->GuideBlockGroupsId = 48;
    c->ShowMaskX = 0;
    c->ShowMaskY = 0;
    c->ShowMaskWeight = 3;
    c->ShowMaskHeight = 3;
    std::shared_ptr<GuideAction> action = Start(c);
    EXPECT_EQ(guide->ForbidDragCount(), dragBefore + 1);
    EXPECT_GT(OnBoard(), 0) << "the board is built at once";
    EXPECT_TRUE(Play().IsRunning) << "and settles in a turn";
    EXPECT_FALSE(Tick(*action, 0.25f));
    EXPECT_FALSE(Tick(*action, 0.25f));
    EXPECT_FALSE(Tick(*action, 0.25f)) << "0.75 s: finished in this update, reported in the next";
    EXPECT_TRUE(Tick(*action, 0.25f));
    action->OnRelease();
    EXPECT_EQ(guide->ForbidDragCount(), dragBefore);
    // The action ends by its own clock and not with the turn it started, so the turn may still be
    // running after the release. It is played out here to show that it also comes to an end.
    RunTurn();
    EXPECT_FALSE(Play().IsRunning);
}

// Board clearing: board and panel empty at once, dragging and rotating forbidden until the release, and the
// cleared elements' views gone from the board once the sweep has played, even when the lesson was broken first.
TEST_F(GuideActionKindsTest, BoardClearingEmptiesAtOnceAndItsSweepEndsAfterTheRelease) {
    // Without elements on the board the checks for an empty one would prove nothing.
    ASSERT_GT(OnBoard(), 0);
    const int32_t dragBefore = guide->ForbidDragCount();
    const int32_t rotateBefore = guide->ForbidRotateCount();
    std::shared_ptr<GuideAction> action = Start(std::make_shared<GuideActionConfig>("GuideClearGridAction"));
    EXPECT_EQ(OnBoard(), 0);
    // All three slots of the panel are empty.
    EXPECT_EQ(Model().BlockPanel->GetNeedNum(), 3);
    EXPECT_EQ(guide->ForbidDragCount(), dragBefore + 1);
    EXPECT_EQ(guide->ForbidRotateCount(), rotateBefore + 1);
    EXPECT_FALSE(Tick(*action, 0.25f));
    EXPECT_FALSE(Tick(*action, 0.25f));
    // The lesson is broken before the sweep has reached the elements.
    action->OnBreak();
    action->OnRelease();
    // Drops the test's own reference after break and release, so the remaining sweep has to finish
    // without any help from the action.
    action.reset();
    EXPECT_EQ(guide->ForbidDragCount(), dragBefore);
    EXPECT_EQ(guide->ForbidRotateCount(), rotateBefore);
    // The rest of the sweep plays with the next turn, as any command does.
    Play().SwitchState(Logic::Play::RoundState::Idle);
    RunTurn();
    StepFrames(120);
    EXPECT_EQ(views->GridView->ElementViewCount(), 0u) << "no view of a cleared element is left";
}

// Masks show again exactly the views they hid: a view hidden by someone else before stays hidden, and views that
// went back to their pool meanwhile are left there.
TEST_F(GuideActionKindsTest, MasksRestoreExactlyTheViewsTheyHid) {
    const Data::Play::GridData& grid = *Model().GridData;
    Board::ElementView* before = nullptr;
    // Finds the rightmost element of row 0 that has a view. The mask below keeps only a cell in
    // row 5, so this view lies in the area that the mask hides.
    for (int32_t x = grid.XSpan - 1; x >= 0 && !before; --x) {
        if (Data::Play::ElementData* e = grid.GetCellAt(x, 0)->Element) before = views->GridView->GetElement(e);
    }
    ASSERT_NE(before, nullptr);
    before->gameObject()->SetActive(false);  // hidden by another owner
    auto c = Config<GuideActionMaskGridConfig>("ShowMaskGridAction");
    // With width and height 0 the kept area is the single cell (0, 5), because both ends of the
    // range count: columns 0 to 0 and rows 5 to 5.
    c->X = 0;
    c->Y = 5;
    c->Weight = 0;
    c->Height = 0;
    std::shared_ptr<GuideAction> action = Start(c);
    // Shows that the mask did hide other views, so the release has real work to do while it must
    // leave this one alone.
    EXPECT_GT(dynamic_cast<Actions::ShowMaskGridAction&>(*action).HiddenCount(), 0u);
    action->OnRelease();
    EXPECT_FALSE(before->gameObject()->activeSelf()) << "not this mask's to show";
    before->gameObject()->SetActive(true);

    // Hidden, then the board and panel views go back to their pools (a new game): the release shows none of them.
    auto slot = Config<GuideActionMaskBlockConfig>("MaskBlockAction");
    slot->Type = Data::Play::WaitBlockType::Middle;
    std::shared_ptr<GuideAction> block = Start(slot);
    auto inside = Config<GuideActionMaskGridConfig>("MaskGridAction");
    inside->X = 0;
    inside->Y = 0;
    // Covers the whole board: columns run up to X + width, one past the last column, and rows up
    // to YSpan - 1.
    inside->Weight = grid.XSpan;
    inside->Height = grid.YSpan;
    std::shared_ptr<GuideAction> board = Start(inside);
    // The views are remembered directly, because after the reload the emptied slot and cells no
    // longer lead to them.
    Engine::Ref<Board::BlockView> hiddenBlock = dynamic_cast<Actions::MaskBlockAction&>(*block).HiddenView();
    ASSERT_TRUE(hiddenBlock);
    std::vector<Engine::Ref<Board::ElementView>> hiddenElements;
    for (int32_t x = 0; x < grid.XSpan; ++x) {
        for (int32_t y = 0; y < grid.YSpan; ++y) {
            if (Data::Play::ElementData* e = grid.GetCellAt(x, y)->Element) {
                hiddenElements.emplace_back(views->GridView->GetElement(e));
                EXPECT_FALSE(hiddenElements.back()->gameObject()->activeSelf());
            }
        }
    }
    ASSERT_FALSE(hiddenElements.empty());
    Play().Reload();  // board, panel and their views emptied, as for a new game
    StepFrames(2);
    // The pools park their views as they see fit; the release must leave them so.
    auto state = [](Engine::Component* view) {
        // Three outcomes are kept apart: shown, hidden, and no view any more. Comparing the
        // optionals also catches a view that changes from one to another.
        return view ? std::optional<bool>(view->gameObject()->activeSelf()) : std::nullopt;
    };
    // Recorded after the reload and before the release, so any difference found later can only
    // come from the two OnRelease calls.
    const std::optional<bool> blockState = state(hiddenBlock.Get());
    std::vector<std::optional<bool>> elementStates;
    for (const auto& ref : hiddenElements) elementStates.push_back(state(ref.Get()));
    block->OnRelease();
    board->OnRelease();
    EXPECT_EQ(state(hiddenBlock.Get()), blockState);
    for (size_t i = 0; i < hiddenElements.size(); ++i) EXPECT_EQ(state(hiddenElements[i].Get()), elementStates[i]);
    // Parked views are not made visible on the board by the release.
    EXPECT_EQ(views->GridView->ElementViewCount(), 0u);
}

// A screen element's delayed finish is cancelled when the step releases the action first.
TEST_F(GuideActionKindsTest, AReleasedScreenElementActionCancelsItsDelayedFinish) {
    auto c = Config<GuideActionTransformConfig>("GuideUIShowAction");
    c->UIName = "TestElement";
    c->DelayCloseMs = 100;
    std::shared_ptr<GuideAction> action = Start(c);
    // Borrowed from action and valid only until the reset below, so both questions about the
    // pending finish are asked before it.
    auto* show = dynamic_cast<Actions::GuideUIShowAction*>(action.get());
    ASSERT_NE(show, nullptr);
    EXPECT_TRUE(show->HasPendingFinish());
    action->OnRelease();
    EXPECT_FALSE(show->HasPendingFinish());
    EXPECT_FALSE(element->activeSelf());
    action.reset();  // the step drops it
    StepFrames(12);  // past the 100 ms: nothing may reach the freed action
}

}  // namespace

#include "presentation/effects/MsgPfxData.h"
#include "presentation/effects/PfxDataFactory.h"

namespace {

// A lesson's effect text is part of its configuration, shared by every run: the effect page recycles what it is
// shown with, so the configuration's payload must never reach the pool (another effect would take it and wipe it).
TEST_F(GuideActionKindsTest, AnEffectsConfiguredTextSurvivesTheEffect) {
    auto c = Config<GuideActionPfxConfig>("GuidePfxAction");
    c->AssetPath = "Prefab/Pfx/Play/GameStart";
    c->OriginPos = "GamePlayGridCenter";
    c->IsFromPool = false;
    c->Duration = 0.5f;
    // The test keeps its own reference to the payload, so it can later check both its identity and
    // its text.
    auto text = std::make_shared<Pfx::MsgPfxData>();
    text->Msg = "Link four!";
    c->Data = text;
    std::shared_ptr<GuideAction> action = Start(c);
    StepFrames(400);  // shown, played out and taken down
    action->OnRelease();
    // Popping until the count is 0 empties the pool, and the vector keeps each payload alive
    // meanwhile. Every object that was in the pool can then be compared with the configured one.
    std::vector<std::shared_ptr<Pfx::MsgPfxData>> pooled;
    while (Pfx::PfxDataFactory::Count<Pfx::MsgPfxData>() > 0)
        pooled.push_back(Pfx::PfxDataFactory::Pop<Pfx::MsgPfxData>());
    for (const auto& p : pooled) EXPECT_NE(p, text) << "the configuration's payload went to the pool";
    // The pointer check covers a payload still in the pool. This one also catches a payload whose
    // text was cleared without it being found there.
    EXPECT_EQ(text->Msg, "Link four!");
}

}  // namespace
