/*
 * Stands between the game logic and the board's views: it builds the grid and the block panel,
 * passes block and element calls on to them, and plays score effects, shakes and hints. The idle
 * hint runs from CheckHint, which sets a timer, through Update and PlayHint to the HintSequence
 * routine, which moves a copy of the middle block onto the board. PlayHint and HideHint share the
 * copy, its view and the tip effect. The lightning hints keep their own lists of element views,
 * one per block slot.
 */
#include "presentation/board/PlayViewManager.h"

#include <algorithm>

#include "control/controller/LogicManager.h"
#include "control/data/AnalyzeDataManager.h"
#include "control/data/GuideDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/SettingsDataManager.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfTimeOutHint.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/sound/SoundManager.h"
#include "framework/store/StoreRoot.h"
#include "framework/util/GameDefine.h"
#include "framework/util/LocaleExtension.h"
#include "framework/util/TransformExtension.h"
#include "platform/game/DeviceDefine.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewFactory.h"
#include "presentation/effects/BombScoreTipPfxData.h"
#include "presentation/effects/MsgPfxData.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxDefine.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "presentation/effects/PfxManager.h"
#include "presentation/effects/ScoreTipPfxData.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayDataFactory.h"
#include "puzzle/model/PlayDataManager.h"

namespace Board {

float PlayViewManager::BoardScale() {
    if (Platform::DeviceDefine::IsLowAspectRatio()) return 1.0f;
    return std::min(Utils::GameDefine::GetMatchWidthScale(), 1.0f);
}

void PlayViewManager::Awake() {
    Instance = this;
    const float scale = BoardScale();
    const Engine::Vector3 s = transform()->localScale();
    // Only x and y take the board scale; z keeps the template's value.
    transform()->SetLocalScale({scale, scale, s.z});

    GridView = PlayViewFactory::CreateGridView(transform());
    auto* model = ::Data::Play::PlayDataManager::Instance;
    // The grid needs the model's grid data at Init, so the model must exist before this view
    // wakes. The log tells which of the two was absent.
    if (GridView && model && model->GridData) {
        GridView->Init(model->GridData.get(), scale);
    } else {
        D::Error("[PlayViewManager] the board view cannot be built: {0}", GridView ? "no puzzle model" : "no grid view");
    }
    BlockPanel = PlayViewFactory::CreateBlockPanel(transform());
    if (!BlockPanel) D::Error("[PlayViewManager] the block panel cannot be built; no waiting blocks are shown");
    // Registered last, when both child views have been attempted; OnDestroy removes the same pair,
    // so no tap reaches a destroyed object.
    Message::Messager::Add(Message::MessageCmd::OnTap, this, &PlayViewManager::OnTap);
}

void PlayViewManager::OnDestroy() {
    Message::Messager::Remove(Message::MessageCmd::OnTap, this, &PlayViewManager::OnTap);
    _shake.Kill();
    // A newer manager may have taken the place in its own Awake; its pointer must survive the end
    // of this one.
    if (Instance == this) Instance = nullptr;
}

Engine::Vector3 PlayViewManager::GetCellPos(int32_t x, int32_t y) const {
    // Without a grid the result is the zero vector, which callers cannot tell from a real
    // position.
    return GridView ? GridView->GetWorldPosFromPoint(x, y) : Engine::Vector3{};
}

void PlayViewManager::Reload() {
    if (GridView) GridView->Reload();
    if (BlockPanel) BlockPanel->Reload();
    // Passing true also switches the idle timer off; it stays off until CheckHint sets a new
    // interval.
    HideHint(true);
}

// Unlike Reload, this leaves the hint and its timer as they are.
void PlayViewManager::Restore() {
    if (GridView) GridView->Restore();
    if (BlockPanel) BlockPanel->Restore();
}

void PlayViewManager::AddBlockView(::Data::Play::BlockData* data) {
    if (BlockPanel) BlockPanel->AddBlockView(data);
}

// Middle, left and right are the slots behind use, previous and next; the result is null without a
// panel.
BlockView* PlayViewManager::GetUseBlock() const { return BlockPanel ? BlockPanel->MiddleBlock() : nullptr; }
BlockView* PlayViewManager::GetPreBlock() const { return BlockPanel ? BlockPanel->LeftBlock() : nullptr; }
BlockView* PlayViewManager::GetNextBlock() const { return BlockPanel ? BlockPanel->RightBlock() : nullptr; }

void PlayViewManager::UseBack(::Data::Play::BlockData* data) {
    if (BlockPanel) BlockPanel->UseBack(data);
}

void PlayViewManager::UseDone(::Data::Play::WaitBlockType type) {
    if (BlockPanel) BlockPanel->UseDone(type);
}

ElementView* PlayViewManager::CreateElementView(::Data::Play::ElementData* data, Engine::Transform* parent) {
    // The view comes from the block panel, and PushElementView hands views back to that same
    // panel, so the two calls belong together.
    return BlockPanel ? BlockPanel->CreateElementView(data, parent) : nullptr;
}

void PlayViewManager::PushElementView(ElementView* view) {
    if (BlockPanel) BlockPanel->PushElementView(view);
}

void PlayViewManager::OnTap(Engine::Vector3 worldPos) {
    // The message goes out even without a grid, then with cell {-1, -1}, so listeners must check
    // the cell.
    const ::Data::Play::CellPos cell = GridView ? GridView->GetTargetPoint(worldPos) : ::Data::Play::CellPos{-1, -1};
    Message::Messager::Dispatch(Message::MessageCmd::OnClickGridView, cell);
}

// ---- effects ----

namespace {

// Read anew at each use and tested by the callers, since the effect manager may be absent.
Pfx::PfxManager* Effects() { return Pfx::PfxManager::Instance; }

const std::string& PathOf(Pfx::PfxType type) {
    // The function returns a reference, so the fallback needs static storage to outlive the call.
    static const std::string none;
    const auto& paths = Pfx::PfxDefine::PfxPath();
    auto it = paths.find(static_cast<int32_t>(type));
    return it == paths.end() ? none : it->second;
}

}  // namespace

void PlayViewManager::PlayComboPfx(int32_t combos) {
    if (Effects()) Effects()->PlayComboPfx(combos);
}

std::optional<int32_t> PlayViewManager::ComboSound(int32_t comboNum) {
    if (comboNum <= 0) return std::nullopt;
    // The combo sounds must have consecutive numbers, as the index is counted from the first:
    // combo 1 adds 0, combo 4 adds 3, and 6 or more adds 5.
    return static_cast<int32_t>(Sound::SoundIndex::BlockMatchCombo1) + std::min(comboNum, 6) - 1;
}

void PlayViewManager::PlayComboSound(int32_t comboNum) {
    const std::optional<int32_t> sound = ComboSound(comboNum);
    if (sound && Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(*sound);
}

// The sound is played even if the effect manager or the grid is absent; without effect data
// neither is played.
void PlayViewManager::PlayScorePfx(int32_t score, int32_t comboNum) {
    auto data = Pfx::PfxDataFactory::Pop<Pfx::ScoreTipPfxData>();
    if (!data) return;
    data->Score = score;
    if (Effects() && GridView) {
        const Engine::Vector3 origin{GridView->CenterPos.x, GridView->CenterPos.y, 0.0f};
        Pfx::PfxInfoRef info = Pfx::PfxInfoFactory::Pop(PathOf(Pfx::PfxType::ScoreTip), origin, {},
                                                        Effects()->PlayParent(), 1.0f, 0.0f, -1.0f, nullptr, true,
                                                        false, false, true, true, Engine::Ease::Linear);
        // Shown under the play page's content, but managed by the default page (it outlives a cleared board).
        Effects()->ShowEffect(info, data, false);
    }
    // Zero or negative combos give no sound, which ComboSound reports as an empty optional.
    PlayComboSound(comboNum);
}

// At most one bomb counter is kept here: each call takes down the previous one before it shows its
// own, so two totals do not overlap.
void PlayViewManager::PlayBombScorePfx(int32_t score, int32_t comboNum, int32_t num, int32_t lastScore) {
    auto data = Pfx::PfxDataFactory::Pop<Pfx::BombScoreTipPfxData>();
    if (!data) return;
    data->Score = score;
    data->LastScore = lastScore;
    data->Num = num;
    if (Effects()) {
        // The kept handle reads as empty once its request went to another effect, so this takes down only our
        // own counter.
        if (_bombPfxInfo) Effects()->RemoveEffect(_bombPfxInfo, _bombData, true);
        // Both handles are emptied even when no new counter follows, so a later call cannot remove
        // this one twice.
        _bombPfxInfo.Reset();
        _bombData.reset();
        if (GridView) {
            const Engine::Vector3 origin{GridView->CenterPos.x, GridView->CenterPos.y, 0.0f};
            _bombPfxInfo = Pfx::PfxInfoFactory::Pop(PathOf(Pfx::PfxType::BombScoreTip), origin, {},
                                                    Effects()->PlayParent(), 10.0f, 0.0f, -1.0f, nullptr, true,
                                                    false, false, true, true, Engine::Ease::Linear);
            // Kept together with the info because the next call needs both to remove this counter.
            _bombData = data;
            Effects()->ShowEffect(_bombPfxInfo, data, true);
        }
    }
    PlayComboSound(comboNum);
}

void PlayViewManager::GridShake(float duration, float strength, int32_t vibrato) {
    if (!GridView) return;
    Engine::Transform* board = GridView->transform();
    // The home is noted once: a shake that starts while another runs would otherwise take a displaced
    // position as home and leave the board off its place.
    if (!_gridHome) _gridHome = board->localPosition();
    // The old shake is stopped before the position is restored, or its next step would move the
    // board away again.
    _shake.Kill();
    board->SetLocalPosition(*_gridHome);
    Engine::Ref<Engine::Transform> target = board;
    // The callback gets its own copy of the home and a reference that reads as null once the board
    // is gone, so it does not depend on this manager.
    const Engine::Vector3 home = *_gridHome;
    // The strength is given on y alone, so the board shakes up and down.
    _shake = Utils::TransformExtension::Shake(board, duration, {0.0f, strength, 0.0f}, vibrato, 0.0f, false, true,
                                              true);
    _shake.OnComplete([target, home] {
        if (target) target->SetLocalPosition(home);
    });
}

// ---- the idle hint ----

void PlayViewManager::Update() {
    // A target of zero or less means the timer is off. Otherwise it repeats: with a target of 10
    // it fires after 10 seconds and again 10 seconds later, as only _timer is set back.
    if (_tarTimer <= 0.0f) return;
    _timer += Engine::Time::deltaTime();
    if (_timer < _tarTimer) return;
    _timer = 0.0f;
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->TimeOut();
    // PlayHint keeps _tarTimer when it clears the former hint, which is what lets the repetition
    // go on.
    PlayHint(0.0f);
}

// The two flags are independent: canTimer sets the idle interval, play shows a hint now. With only
// play set, a running timer goes on unchanged.
void PlayViewManager::CheckHint(bool play, bool canTimer, float delay) {
    if (canTimer) {
        const Store::PlayData* record = Store::StoreRoot::PlayRecord();
        const Config::ConfCommon* common = Config::ConfCommon::Get(0);
        // The recorded delay flag goes before the level table, whose rows are then not read.
        if (record && record->IsPlayHintDelay && common) {
            _timer = 0.0f;
            _tarTimer = static_cast<float>(common->GoodJobDelay);
        } else {
            // Without a level manager the rows for level 1 apply.
            const int32_t level =
                Data::Level::LevelDataManager::Instance ? Data::Level::LevelDataManager::Instance->CurLevel() : 1;
            // By ID from 1, up to the largest ID so that a row after a gap still counts; the last match wins.
            int32_t lastId = 0;
            // At goes by position and Get by ID. With IDs 1, 2 and 5 the count is 3 but lastId is
            // 5, so row 5 is still reached while 3 and 4 are logged.
            for (int32_t i = 0; i < Config::ConfTimeOutHint::Data.Count(); ++i)
                lastId = std::max(lastId, Config::ConfTimeOutHint::Data.At(static_cast<size_t>(i)).ID);
            for (int32_t id = 1; id <= lastId; ++id) {
                const Config::ConfTimeOutHint* row = Config::ConfTimeOutHint::Get(id);
                if (!row) {
                    Engine::Log::Warning("[PlayViewManager] idle hint row " + std::to_string(id) +
                                         " is missing; the walk goes on with the next ID");
                    continue;
                }
                // Both bounds are inclusive. If no row covers the level, the previous interval and
                // elapsed time stay.
                if (row->MinLv <= level && level <= row->MaxLv) {
                    _timer = 0.0f;
                    _tarTimer = static_cast<float>(row->TimeOut);
                }
            }
        }
    }
    if (play) {
        const ::Data::Play::PlayHintData* hint = FindUseBlockHint();
        // A hint that neither eliminates nor links is not shown from here; the timer's call in
        // Update does not make this test.
        if (hint && (hint->HasElim || hint->HasLink)) PlayHint(delay);
    }
}

// The search writes into the model's single hint record and the result points at it, so the next
// FindHint overwrites what the caller holds. Copy it when it must last.
const ::Data::Play::PlayHintData* PlayViewManager::FindUseBlockHint() const {
    auto* model = ::Data::Play::PlayDataManager::Instance;
    BlockView* use = GetUseBlock();
    if (!model || !use || !use->Data) return nullptr;
    // Without a guide manager the search treats rotation as not allowed.
    const bool canRotate = Data::Guide::GuideDataManager::Instance && Data::Guide::GuideDataManager::Instance->CanRotate();
    model->FindHint(canRotate, use->Data);
    return &model->GetHintData();
}

void PlayViewManager::PlayHint(float delay) {
    if (!Data::Settings::SettingsDataManager::Instance || !Data::Settings::SettingsDataManager::Instance->HasPlayHint())
        return;
    BlockView* use = GetUseBlock();
    // The timer may fire while the middle slot waits for its next block.
    if (!use || !use->Data || !BlockPanel) return;
    const ::Data::Play::PlayHintData* found = FindUseBlockHint();
    // Nothing eliminates: there is no cell to glide onto.
    if (!found || found->X < 0) return;
    // Copied by value because the routine reads it over several seconds, during which other
    // searches may refill the model's record.
    const ::Data::Play::PlayHintData hint = *found;

    // The weak pointer tells a living source from a new block that happens to sit at the same
    // address: once the source is gone, lock gives null and the comparison fails.
    const auto copiedFrom = _copiedFrom.lock();
    // Same block as last time: the copy, its view and the tip are reused and only the motion
    // starts over.
    if (_blockData && _blockView && copiedFrom.get() == use->Data) {
        StopHintSequence();
        StartHintSequence(hint, delay);
        return;
    }
    // False keeps the idle interval, since this call may itself come from the timer.
    HideHint(false);

    const ::Data::Play::BlockData& source = *use->Data;
    _blockData = CopyUseBlock(source);
    if (!_blockData) return;
    // A const block yields a pointer to const, hence the cast. If no shared pointer owns the
    // block, the result is empty and the next hint builds a fresh copy.
    _copiedFrom = std::const_pointer_cast<::Data::Play::BlockData>(source.weak_from_this().lock());

    BlockView* view = BlockPanel->CreatePlayHintView(_blockData.get());
    if (!view) {
        // Copy and view are held together or not at all; PlayHint tests both before it reuses
        // them.
        _blockData.reset();
        return;
    }
    _blockView = view;
    const Engine::Vector3 scale = view->transform()->localScale();
    // The view starts unscaled and upright, so the turns made in HintSequence are counted from a
    // known pose.
    view->transform()->SetLocalScale({1.0f, 1.0f, scale.z});
    view->transform()->SetLocalRotation(0.0f);
    view->HideShadow();

    _tipPfxInfo = Pfx::PfxInfoFactory::Pop("Prefab/Pfx/PlayTipPfx", {0.0f, 5.0f, 0.0f}, {}, nullptr, 1.0f, 0.0f, -1.0f,
                                           nullptr, true, true, false, true, true, Engine::Ease::Linear);
    _tipPfxData = Pfx::PfxDataFactory::Pop<Pfx::MsgPfxData>();
    if (!_tipPfxData) return;
    // The text is chosen once for this copy; a restart for the same block keeps it.
    _tipPfxData->Msg = Utils::LocaleExtension::Translate(HintTextKey(hint));
    if (Effects()) Effects()->ShowEffect(_tipPfxInfo, _tipPfxData, true);
    StartHintSequence(hint, delay);
}

// The hint turns its block while it plays, so it works on separate elements and leaves the
// player's block untouched. Null elements and those the factory does not create are left out.
std::shared_ptr<::Data::Play::BlockData> PlayViewManager::CopyUseBlock(const ::Data::Play::BlockData& source) {
    const int32_t round =
        Data::Analyze::AnalyzeDataManager::Instance ? Data::Analyze::AnalyzeDataManager::Instance->Data().GameRound : 0;
    std::vector<::Data::Play::ElementPtr> elems;
    elems.reserve(source.Elements.size());
    for (const auto& e : source.Elements) {
        if (!e) continue;
        auto copy = ::Data::Play::PlayDataFactory::CreateElement(e->Type, e->PosX, e->PosY, round, e->Color, e->SubType, 0);
        if (copy) elems.push_back(std::move(copy));
    }
    auto block = ::Data::Play::PlayDataFactory::CreateBlock(elems, -1, source.IsAlone, ::Data::Play::BirthType::Use,
                                                            source.ShapeId, source.GenType);
    // The elements were copied at their current, already turned places, so the direction must be
    // carried over to match them.
    if (block) block->SetRotateDir(source.RotateDir);
    return block;
}

// Elimination goes before linking, and a positive RotateAdd picks the text variant: an eliminating
// hint gives "71" with RotateAdd 1 and "70" with 0.
const char* PlayViewManager::HintTextKey(const ::Data::Play::PlayHintData& hint) {
    if (hint.HasElim) return hint.RotateAdd > 0 ? "71" : "70";
    if (hint.HasLink) return hint.RotateAdd > 0 ? "69" : "68";
    return "73";
}

// Counts the quarter turns from the block's direction to the hinted one. For hint 3 and direction
// 1 that is (3 - 1 + 4) % 4 = 2.
PlayViewManager::HintTurns PlayViewManager::TurnsToShow(int32_t hintRotate, int32_t useDir, bool fourDirSymmetry,
                                                        bool twoDirSymmetry) {
    HintTurns t;
    // Remainders toward zero, as the turn counters may be negative.
    t.animated = fourDirSymmetry ? 0 : ((hintRotate % 4) - (useDir % 4) + 4) % 4;
    // A block that looks the same after half a turn needs at most one visible turn: 3 becomes a
    // silent half turn plus 1 animated, 2 becomes the half turn alone.
    if (twoDirSymmetry && t.animated >= 2) {
        t.halfFirst = true;
        t.animated %= 2;
    }
    return t;
}

void PlayViewManager::StartHintSequence(const ::Data::Play::PlayHintData& hint, float delay) {
    // An earlier routine is not stopped here, so both paths in PlayHint end it first, directly or
    // through HideHint.
    _hintRoutine = StartRoutine(HintSequence(hint, _blockView, _blockData, delay));
}

void PlayViewManager::StopHintSequence() {
    // Only the hint's own routine: other sequences run on the facade too (the opening board's rise).
    StopRoutine(_hintRoutine);
    _hintRoutine = {};
}

bool PlayViewManager::IsHintRunning() const { return Engine::RoutineScheduler::IsRunning(_hintRoutine); }

// The arguments are taken by value since the routine outlives the call. The shared pointer keeps
// the copy alive, while the view may vanish during a wait and is fetched again from viewRef after
// each one.
Engine::Routine PlayViewManager::HintSequence(::Data::Play::PlayHintData hint, Engine::Ref<BlockView> viewRef,
                                              std::shared_ptr<::Data::Play::BlockData> data, float delay) {
    BlockView* view = viewRef.Get();
    BlockView* use = GetUseBlock();
    if (!view || !data || !use || !use->Data) co_return;
    for (ElementView* e : view->ElementViews) {
        // The copy fades to half transparency, to set it apart from the real block.
        if (e) e->SetColor({1.0f, 1.0f, 1.0f, 0.5f}, true);
    }
    view->gameObject()->SetActive(true);
    if (Effects()) Effects()->EffectShow(_tipPfxInfo, true);
    if (GridView) GridView->HideHint();
    view->HideShadow();
    // On a restart the former glide may still run and would pull the view away from the position
    // set below.
    Engine::Tweens::Kill(view->transform());
    {
        const Engine::Vector3 p = view->transform()->localPosition();
        view->transform()->SetLocalPosition({0.0f, 0.0f, p.z});
    }
    std::string layer = "UI";
    // These defaults apply if the block has no first element or that element has no sprite.
    int32_t order = 0;
    if (!use->ElementViews.empty() && use->ElementViews.front() && use->ElementViews.front()->Renderer()) {
        layer = use->ElementViews.front()->Renderer()->sortingLayerName();
        order = use->ElementViews.front()->Renderer()->sortingOrder();
    }
    // One order above the real block, so the copy lies over it during the turns and the glide.
    view->SetRenderLayer(layer, order + 1);

    const int32_t useDir = use->Data->RotateDir % 4;
    const HintTurns shown = TurnsToShow(hint.Rotate, use->Data->RotateDir, data->IsFourDirSymmetry(),
                                        data->IsTwoDirSymmetry());
    const int32_t turns = shown.animated;
    // A reused copy may still be turned from the last run. With the block at 1 and the copy at 3,
    // (1 - 3 + 4) % 4 = 2 turns bring them together.
    const int32_t align = (useDir - (data->RotateDir % 4) + 4) % 4;
    for (int32_t i = 0; i < align; ++i) {
        // Data and view are turned in pairs, here and below, so the drawn cells keep matching the
        // copy's cells.
        data->Rotate(::Data::Play::RotateReason::PreInit);
        view->Rotate(false, false);
    }
    if (shown.halfFirst) {
        // Done without animation before the wait: the shape looks the same afterwards, but the
        // copy's direction now fits the hint.
        for (int32_t i = 0; i < 2; ++i) {
            data->Rotate(::Data::Play::RotateReason::PreRotate);
            view->Rotate(false, false);
        }
    }
    // Hidden during the delay; the setup above was done with the object active.
    view->gameObject()->SetActive(false);
    co_await Engine::WaitSeconds{delay};
    // The view may have been destroyed while the routine waited, and the old pointer must not be
    // used then.
    if (!(view = viewRef.Get())) co_return;

    view->gameObject()->SetActive(true);
    for (int32_t i = 0; i < turns; ++i) {
        data->Rotate(::Data::Play::RotateReason::PreRotate);
        view->Rotate(true, false);
        // Each turn gets 0.4 seconds before the next, so two turns take 0.8 seconds before the
        // glide.
        co_await Engine::WaitSeconds{0.4f};
        if (!(view = viewRef.Get())) co_return;
    }
    // A turn still running lays its elements out at its end: finish it before measuring the first element.
    Engine::Tweens::Kill(view->transform(), true);
    if (GridView) GridView->ShowPlayHint(hint.X, hint.Y, view);
    if (!view->ElementViews.empty() && view->ElementViews.front()) {
        const Engine::Vector3 cell = GetCellPos(hint.X, hint.Y);
        const Engine::Vector3 p = view->transform()->position();
        const Engine::Vector3 first = view->ElementViews.front()->transform()->position();
        // The hint names the cell of the first element, not of the view's origin, so their offset
        // is added. With the view at x 3, its first element at 2 and the cell at 5, the view goes
        // to 6 and the element lands on 5.
        const Engine::Vector3 target{cell.x + (p.x - first.x), cell.y + (p.y - first.y), p.z};
        // OutBack runs slightly past the target and settles back on it.
        Engine::Tweens::Move(view->transform(), target, 1.0f)
            .SetEase(Engine::Ease::OutBack)
            .OnComplete([viewRef, layer, order] {
                if (BlockView* v = viewRef.Get()) {
                    // After landing, the copy drops below its former place: a block order of 200
                    // means 201 in flight and 195 here.
                    v->SetRenderLayer(layer, order - 5);
                    v->ShowLightAnim(3);
                }
            });
    }
    // Counted from the start of the glide, so about 2 seconds remain after the landing.
    co_await Engine::WaitSeconds{3.0f};
    if (!(view = viewRef.Get())) co_return;
    view->ResetLightAnim();
    // The view is hidden but not given back: _blockView and _blockData stay set, so the next hint
    // for the same block can reuse them.
    view->gameObject()->SetActive(false);
    if (GridView) GridView->HidePlayHint();
    if (Effects()) Effects()->EffectHide(_tipPfxInfo, true);
}

// Ends the hint and gives its parts back; with no hint up, the handles are simply empty and the
// call does no harm to repeat.
void PlayViewManager::HideHint(bool clearTime) {
    // Stopped first, or the routine could wake later and move a view that is already back with the
    // panel.
    StopHintSequence();
    if (BlockView* view = _blockView.Get()) {
        Engine::Tweens::Kill(view->transform());
        view->ResetLightAnim();
        for (ElementView* e : view->ElementViews) {
            // The view is handed back, so the half-transparent tint is undone at once, without a
            // tween.
            if (e) e->SetColor(Engine::Color::white(), false);
        }
        if (BlockPanel) BlockPanel->HidePlayHintView(view);
    }
    _blockView.Reset();
    // The view held the copy's data: the copy goes after its view was given back.
    _blockData.reset();
    _copiedFrom.reset();
    if (_tipPfxInfo && Effects()) Effects()->RemoveEffect(_tipPfxInfo, _tipPfxData, true);
    _tipPfxInfo.Reset();
    _tipPfxData.reset();
    // With false the idle timer runs on, as PlayHint needs when it replaces one hint by another.
    if (clearTime) _tarTimer = 0.0f;
    if (GridView) GridView->HidePlayHint();
}

// ---- the lightning hints ----

void PlayViewManager::FindHintForLightning(::Data::Play::BlockData* left, ::Data::Play::BlockData* middle,
                                           ::Data::Play::BlockData* right, ::Data::Play::BlockData* holder) {
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    auto* model = ::Data::Play::PlayDataManager::Instance;
    if (!model) return;
    const bool newUser = analyze && analyze->IsInNewUserRound();
    // Outside a new user's round the search is made only while the model reports a low score.
    if (!newUser && !model->IsLowScore()) return;
    // The lists of all slots are emptied before the search, so a slot skipped below keeps no views
    // from the former blocks.
    HideLightningHint(true);
    const bool canRotate = Data::Guide::GuideDataManager::Instance && Data::Guide::GuideDataManager::Instance->CanRotate();
    ::Data::Play::BlockData* blocks[4] = {left, middle, right, holder};
    for (size_t i = 0; i < 4; ++i) {
        ::Data::Play::BlockData* block = blocks[i];
        // In a new user's round each present block is searched; otherwise only those that carry a
        // lightning.
        if (!block || !(block->HasLightning() || newUser)) continue;
        model->FindHint(canRotate, block);
        // This refers to the model's shared record, so its cells must be used before the next
        // slot's search refills it.
        const ::Data::Play::PlayHintData& hint = model->GetHintData();
        auto& list = _lightElementView[i];
        // An empty optional marks a slot that was never searched. Once made, the list is only
        // cleared and keeps its storage.
        if (!list) {
            list.emplace();
            list->reserve(4);
        }
        list->clear();
        if (!model->GridData || !GridView) continue;
        for (const ::Data::Play::CellPos& pos : hint.ElimPos) {
            ::Data::Play::CellData* cell = model->GridData->GetCellAt(pos.X, pos.Y);
            // Cells without an element, and elements without a view in the grid, add nothing, so
            // the list can be shorter than ElimPos.
            if (!cell || !cell->Element) continue;
            if (ElementView* view = GridView->GetElement(cell->Element)) list->push_back(view);
        }
    }
}

void PlayViewManager::UpdateForHolder(::Data::Play::WaitBlockType type) {
    size_t slot = static_cast<size_t>(::Data::Play::BlockPos::Holder);
    // The slot numbers follow the block order in FindHintForLightning: left 0, middle 1, right 2,
    // holder 3.
    switch (type) {
        case ::Data::Play::WaitBlockType::Left: slot = 0; break;
        case ::Data::Play::WaitBlockType::Middle: slot = 1; break;
        case ::Data::Play::WaitBlockType::Right: slot = 2; break;
        default: break;
    }
    // Its own copy: emptying the slot's list later must not empty the holder's.
    if (_lightElementView[slot]) _lightElementView[3] = *_lightElementView[slot];
}

void PlayViewManager::HideLightningHint(bool clear) {
    for (auto& list : _lightElementView) {
        if (!list) continue;
        for (ElementView* view : *list) {
            // The affected look is taken off in any case; without clear the views stay listed and
            // can be lit again.
            if (view) view->HideAffect();
        }
        if (clear) list->clear();
    }
}

const std::vector<ElementView*>* PlayViewManager::LightElementViews(::Data::Play::BlockPos pos) const {
    const auto i = static_cast<size_t>(pos);
    // A negative position becomes a huge index and fails the range test. The result points into
    // this manager's own list, whose contents change with the next search or clearing.
    return i < _lightElementView.size() && _lightElementView[i] ? &*_lightElementView[i] : nullptr;
}

void PlayViewManager::PlayLightningArrow(int32_t x, int32_t y) {
    if (!Effects()) return;
    // The handle is kept so that HideLightningArrow can find this arrow; a new call overwrites it.
    _pfxInfo = Pfx::PfxInfoFactory::Pop(PathOf(Pfx::PfxType::BombTipArrowPfx), GetCellPos(x, y), {}, nullptr, 3.0f,
                                        0.0f, -1.0f, nullptr, true, false, false, true, true, Engine::Ease::Linear);
    Effects()->ShowEffect(_pfxInfo, nullptr, true);
}

void PlayViewManager::HideLightningArrow() {
    // A handle that reports itself gone is only dropped. A live one is asked to hide and stays
    // kept.
    if (_pfxInfo.IsGone()) {
        _pfxInfo.Reset();
        return;
    }
    if (Effects()) Effects()->EffectHide(_pfxInfo, true);
}

}  // namespace Board
