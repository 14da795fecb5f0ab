/*
 * Builds the drag, rotate and merge tutorials as groups of steps, each step a list of action
 * configurations. Small helpers make one configuration each, and its action type string decides
 * which kind of action runs it. The first request for any tutorial builds all three into one
 * shared table, and later requests return the same objects. The play view's scale and the
 * translated ending texts are read during that build, so they stay fixed until Release empties the
 * table.
 */
#include "tutorial/GuideConfigDefine.h"

#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "framework/app/Registry.h"
#include "framework/config/ConfCommon.h"
#include "framework/util/LocaleExtension.h"
#include "presentation/board/PlayViewManager.h"
#include "presentation/effects/MsgPfxData.h"
#include "presentation/effects/PfxDefine.h"
#include "tutorial/config/GuideActionBlackPfxConfig.h"
#include "tutorial/GuideActionConfig.h"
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

namespace Logic::Guide {

using Data::Play::WaitBlockType;

namespace {

// Build fills the three together; a non-null Drag is what marks the table as built.
struct Tables {
    std::shared_ptr<GuideGroupConfig> Drag;
    std::shared_ptr<GuideGroupConfig> Rotate;
    std::shared_ptr<GuideGroupConfig> Merge;
};

// A function-local static exists from the first call on, whatever the order of static
// initialisation.
Tables& Built() {
    static Tables tables;
    return tables;
}

// The variable exists for its initialiser, which registers the reset at start-up; a registry reset
// then drops the built tutorials.
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("Logic::Guide::GuideConfigDefine",
                                                                    [] { GuideConfigDefine::Release(); });

using ActionPtr = std::shared_ptr<const GuideActionConfig>;

// One argument sets both forbids, so a step made here blocks dragging and rotating together or
// neither.
GuideStepConfig Step(std::vector<ActionPtr> actions, float delayFinish = 0.0f, bool forbidDragAndRotate = false) {
    GuideStepConfig step;
    step.Actions = std::move(actions);
    step.DelayFinish = delayFinish;
    step.IsForbidDrag = forbidDragAndRotate;
    step.IsForbidRotate = forbidDragAndRotate;
    return step;
}

ActionPtr NextBlock(int32_t id) {
    auto c = std::make_shared<GuideActionNextBlockConfig>("GuideNextBlockAction");
    c->NextGuideBlockId = id;
    return c;
}

ActionPtr NextGoUp(int32_t id) {
    auto c = std::make_shared<GuideActionNextGoUpConfig>("GuideNextGoUpAction");
    c->NextGuideGoUpId = id;
    return c;
}

// The hand and the drop check share this configuration class, so the kind has to be passed in.
ActionPtr Drag(const char* kind, WaitBlockType type, int32_t x, int32_t y, float blackAlpha = 0.5f) {
    auto c = std::make_shared<GuideActionDragConfig>(kind);
    c->Type = type;
    c->X = x;
    c->Y = y;
    c->BlackAlpha = blackAlpha;
    return c;
}

// The hand and its mask, and the drop check at the same cell for the same slot.
std::vector<ActionPtr> DragLesson(WaitBlockType type, int32_t x, int32_t y, float blackAlpha = 0.5f) {
    // Two objects are needed because each carries its own action type; building both from the same
    // arguments keeps the shown target and the checked cell equal.
    return {Drag("GuideDragAction", type, x, y, blackAlpha), Drag("GuideCheckFillAction", type, x, y, blackAlpha)};
}

// The key is a number written as text. Positions are in hundredths of a world unit, so a y of 300
// means 3 units.
ActionPtr Tip(const char* key, float x, float y) {
    auto c = std::make_shared<GuideActionTipPfxConfig>("GuideTipAction");
    c->Msg = key;
    c->X = x;
    c->Y = y;
    return c;
}

// The order is x, y, width, height: 1, 3, 1, 1 is the single cell (1, 3).
ActionPtr MaskGrid(const char* kind, int32_t x, int32_t y, int32_t weight, int32_t height) {
    auto c = std::make_shared<GuideActionMaskGridConfig>(kind);
    c->X = x;
    c->Y = y;
    c->Weight = weight;
    c->Height = height;
    return c;
}

ActionPtr MaskBlock(WaitBlockType type) {
    auto c = std::make_shared<GuideActionMaskBlockConfig>("MaskBlockAction");
    c->Type = type;
    return c;
}

ActionPtr Timer(float seconds) {
    auto c = std::make_shared<GuideActionTimerConfig>("GuideTimerAction");
    c->Timer = seconds;
    return c;
}

ActionPtr UIShow(const char* name, bool andAnimation, int32_t delayCloseMs) {
    auto c = std::make_shared<GuideActionTransformConfig>("GuideUIShowAction");
    c->UIName = name;
    c->AndAnimation = andAnimation;
    c->DelayCloseMs = delayCloseMs;
    return c;
}

// Returns the modifiable type, unlike the other helpers, so that callers can set looping, offsets
// and timing before the configuration is stored as const in a step.
std::shared_ptr<GuideActionPfxConfig> Pfx(std::string path, const char* origin) {
    auto c = std::make_shared<GuideActionPfxConfig>("GuidePfxAction");
    c->AssetPath = std::move(path);
    c->OriginPos = origin;
    return c;
}

// A game-start style ending: the text over the board centre for 4 s after 1 s.
ActionPtr Ending(const std::string& path, std::string text) {
    auto c = Pfx(path, "GamePlayGridCenter");
    c->IsFromPool = false;
    c->Duration = 4.0f;
    c->DelayTime = 1.0f;
    auto data = std::make_shared<::Pfx::MsgPfxData>();
    data->Msg = std::move(text);
    c->Data = std::move(data);
    return c;
}

std::string EffectPath(::Pfx::PfxType type) {
    // A type without a path gives an empty string instead of a null dereference.
    const std::string* path = ::Pfx::PfxDefine::GetPath(type);
    return path ? *path : std::string();
}

// The play view's local scale; 1 without a play view (a table built before the board exists), said once.
Engine::Vector3 PlayViewScale() {
    if (Board::PlayViewManager* view = Board::PlayViewManager::Instance) return view->transform()->localScale();
    Engine::Log::Warning("[GuideConfigDefine] no play view when the tutorials were built; the merge tips use scale 1");
    return Engine::Vector3::one();
}

// The two ending texts from the common table's GuideTip keys; an absent entry gives an empty text, said once.
std::pair<std::string, std::string> TipTexts() {
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    // Without a common row the list is empty, so the same size check covers a missing row and a
    // short one.
    std::vector<int32_t> keys = common ? common->GuideTip : std::vector<int32_t>{};
    if (keys.size() < 2) {
        Engine::Log::Warning("[GuideConfigDefine] common row 0 has " + std::to_string(keys.size()) +
                             " GuideTip entries (2 needed); the missing ending texts are empty");
    }
    // Each index is checked on its own: with one key the first text is still translated and only
    // the second is empty.
    const auto text = [&keys](size_t i) {
        return i < keys.size() ? Utils::LocaleExtension::Translate(std::to_string(keys[i])) : std::string();
    };
    // The order is rotate, then merge, and Build unpacks the pair in that order.
    return {text(0), text(1)};
}

// Sets up a scripted board, then teaches three drops in turn: Middle to (1, 4), Left to (3, 5) and
// Right to (1, 2). The slots must match the order in which the opening step hands out its blocks.
std::shared_ptr<GuideGroupConfig> BuildDrag() {
    auto group = std::make_shared<GuideGroupConfig>();
    group->CloseGenerator = true;
    group->CloseHint = true;
    group->DelayNext = 0.0f;

    auto board = std::make_shared<GuideActionFillBlockConfig>("GuideFillBlockAction");
    board->GuideBlockGroupsId = 48;
    board->UseBlockShow = true;
    board->PreBlockShow = false;
    board->NextBlockShow = false;
    // The 1 by 1 rectangle at (1, 3) is the same one the first lesson's grid mask uses, so change
    // both together.
    board->ShowMaskX = 1;
    board->ShowMaskY = 3;
    board->ShowMaskWeight = 1;
    board->ShowMaskHeight = 1;
    // An empty panel takes them as Middle 301, Right 302, Left 300.
    group->Steps.push_back(Step({NextBlock(301), NextBlock(302), NextBlock(300), board, NextGoUp(49), NextGoUp(50)},
                                1.5f));

    std::vector<ActionPtr> first = DragLesson(WaitBlockType::Middle, 1, 4);
    first.push_back(Tip("100", 0.0f, 300.0f));
    first.push_back(MaskGrid("ShowMaskGridAction", 1, 3, 1, 1));
    // Hiding Left and Right leaves Middle, the slot this lesson asks for, as the one on show.
    first.push_back(MaskBlock(WaitBlockType::Left));
    first.push_back(MaskBlock(WaitBlockType::Right));
    group->Steps.push_back(Step(std::move(first), 2.0f));

    std::vector<ActionPtr> second = DragLesson(WaitBlockType::Left, 3, 5);
    second.push_back(Tip("100", 0.0f, 500.0f));
    group->Steps.push_back(Step(std::move(second), 2.0f));

    // A black alpha of 0 means this last drop has no dark mask, unlike the two before it.
    std::vector<ActionPtr> third = DragLesson(WaitBlockType::Right, 1, 2, 0.0f);
    third.push_back(Tip("100", 0.0f, 300.0f));
    group->Steps.push_back(Step(std::move(third), 1.0f));
    return group;
}

// Runs three steps: the arrow, the rotation lesson and the ending text.
std::shared_ptr<GuideGroupConfig> BuildRotate(const std::string& endingText) {
    auto group = std::make_shared<GuideGroupConfig>();
    // Dragging and rotating are forbidden during this step, so the player cannot rotate before the
    // lesson starts counting.
    group->Steps.push_back(Step({UIShow("MainPlayPage_RotateArrow", true, 0)}, 0.0f, true));

    // The press effect, the round hole and the rotate tip all name the same screen position;
    // moving one means moving the others.
    auto press = Pfx("Prefab/Pfx/PressPfx", "GamePlayBlockUse");
    press->IsLoop = true;
    auto rotate = std::make_shared<GuideActionCountConfig>("GuideCheckRotateAction");
    // The lesson waits for two rotations.
    rotate->Count = 2;
    auto round = std::make_shared<GuideActionRoundBlackPfxConfig>("GuideRoundBlackAction");
    round->RoundBlackInfos.push_back({"GamePlayBlockUse", 5.0f});
    round->IsFadeIn = true;
    round->IsFadeOut = false;
    auto tips = Pfx("Prefab/Pfx/TipsRotate", "GamePlayBlockUse");
    tips->OffsetX = 0.0f;
    tips->OffsetY = 1.0f;
    tips->IsFromPool = false;
    tips->IsLoop = true;
    group->Steps.push_back(
        Step({press, rotate, round, Tip("102", 0.0f, 300.0f), tips, UIShow("GamePlayRound", false, 100)}));

    group->Steps.push_back(Step({Ending(EffectPath(::Pfx::PfxType::GameStart), endingText)}));
    return group;
}

// Runs eight steps: an opening text, a cleared board, a dark screen with a second text, the
// scripted board, three drops and the ending. The scale is passed in because the bomb tips'
// offsets depend on it.
std::shared_ptr<GuideGroupConfig> BuildMerge(const std::string& endingText, Engine::Vector3 scale) {
    auto group = std::make_shared<GuideGroupConfig>();
    group->CloseHint = true;
    // The timer gives the text a two-second wait, with dragging and rotating forbidden for the
    // step.
    group->Steps.push_back(Step({Tip("125", 0.0f, 300.0f), Timer(2.0f)}, 0.0f, true));
    // Clearing the board takes no parameters, so the plain base configuration is enough.
    group->Steps.push_back(Step({std::make_shared<GuideActionConfig>("GuideClearGridAction")}));

    // No holes are added, which makes this a plain dark screen.
    auto dark = std::make_shared<GuideActionBlackPfxConfig>("GuideBlackAction");
    dark->IsFadeIn = true;
    dark->IsFadeOut = true;
    group->Steps.push_back(Step({Tip("124", 0.0f, 300.0f), dark, Timer(2.0f)}));

    auto board = std::make_shared<GuideActionFillBlockConfig>("GuideFillBlockAction");
    // The other fields keep their defaults: all three panel slots show, and the rectangle is 100
    // by 100 cells from (0, 0).
    board->GuideBlockGroupsId = 31;
    group->Steps.push_back(Step({board}, 0.0f, true));

    // The two match-bomb tips have no target, so their offsets move the origin.
    const auto bombTip = [](const char* path, float offsetX, float offsetY) {
        auto c = Pfx(path, "GamePlayGridCenter");
        c->OffsetX = offsetX;
        c->OffsetY = offsetY;
        c->IsFromPool = false;
        c->IsLoop = true;
        return c;
    };
    // These lessons name no panel slot, unlike those of the drag tutorial; None is passed to both
    // the hand and the drop check.
    std::vector<ActionPtr> first = DragLesson(WaitBlockType::None, 1, 3);
    first.push_back(Tip("244", 0.0f, 600.0f));
    // Offsets are multiplied by the play view's scale to follow the board's size: at scale 0.5
    // this tip moves by (-1, -0.6), at scale 1 by (-2, -1.2).
    first.push_back(bombTip("Prefab/Pfx/TipsMatchBomb1", -2.0f * scale.x, -1.2f * scale.y));
    group->Steps.push_back(Step(std::move(first), 1.0f));

    std::vector<ActionPtr> second = DragLesson(WaitBlockType::None, 0, 2);
    second.push_back(Tip("245", 0.0f, 600.0f));
    second.push_back(bombTip("Prefab/Pfx/TipsMatchBomb2", -1.8f * scale.x, -1.5f * scale.y));
    group->Steps.push_back(Step(std::move(second), 2.0f));

    std::vector<ActionPtr> third = DragLesson(WaitBlockType::None, 2, 2);
    third.push_back(Tip("244", 0.0f, 300.0f));
    group->Steps.push_back(Step(std::move(third)));

    group->Steps.push_back(Step({Ending(EffectPath(::Pfx::PfxType::GameGoal), endingText)}));
    return group;
}

}  // namespace

// Cheap to call repeatedly: once Drag is set it returns at once, so the warnings for a missing
// play view or missing texts appear once per build.
void GuideConfigDefine::Build() {
    Tables& t = Built();
    if (t.Drag) return;
    const Engine::Vector3 scale = PlayViewScale();
    const auto [rotateText, mergeText] = TipTexts();
    // The ids follow the construction order: drag, rotate, merge.
    t.Drag = BuildDrag();
    t.Rotate = BuildRotate(rotateText);
    t.Merge = BuildMerge(mergeText, scale);
}

// Each accessor builds first, so callers need no set-up call. They share the stored object and get
// it as const.
std::shared_ptr<const GuideGroupConfig> GuideConfigDefine::DragGuide() {
    Build();
    return Built().Drag;
}

std::shared_ptr<const GuideGroupConfig> GuideConfigDefine::RotateGuide() {
    Build();
    return Built().Rotate;
}

std::shared_ptr<const GuideGroupConfig> GuideConfigDefine::MergeGuide() {
    Build();
    return Built().Merge;
}

// Only looks at the table; unlike the accessors it does not start a build.
bool GuideConfigDefine::IsBuilt() { return Built().Drag != nullptr; }

// Drops the table's own references. A group that a caller still holds stays alive, and the next
// request builds new ones with the scale and language of that moment.
void GuideConfigDefine::Release() { Built() = Tables{}; }

}  // namespace Logic::Guide
