/*
 * The model is complete when Init returns; what follows is presentation. Init picks a block group,
 * BuildBoard places its blocks and collects their elements in lists, and the Rise coroutine later
 * turns those lists into moving views through RiseList. The mask decides which views start hidden,
 * and EndMask releases them at any point before, during or after the rise. The command ends
 * through the coroutine, or through OnUpdate when there is no play view or it disappears.
 */
#include "puzzle/engine/FillGridCmd.h"

#include "control/data/AnalyzeDataManager.h"
#include "control/data/GuideDataManager.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/config/ConfGuideBlock.h"
#include "framework/config/ConfGuideBlockGroup.h"
#include "framework/config/ConfInitGrid.h"
#include "framework/log/D.h"
#include "framework/random/RandomDefine.h"
#include "framework/sound/SoundManager.h"
#include "platform/game/AnalyzeMgr.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockView.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

using Data::Play::PlayDataManager;

namespace {
int32_t GameRound() {
    return Data::Analyze::AnalyzeDataManager::Instance ? Data::Analyze::AnalyzeDataManager::Instance->Data().GameRound
                                                        : 0;
}

void SetSlotShown(Board::BlockView* view, bool shown) {
    if (view) view->gameObject()->SetActive(shown);
}
}  // namespace

void FillGridCmd::Init(int32_t index, int32_t forceId, bool useBlockShow, bool preBlockShow, bool nextBlockShow) {
    const Config::ConfInitGrid* row = Config::ConfInitGrid::Get(index);
    _useBlockShow = useBlockShow;
    _preBlockShow = preBlockShow;
    _nextBlockShow = nextBlockShow;
    // A positive forceId bypasses the table row, so a missing row matters only when a group has to
    // be drawn.
    if (forceId <= 0) {
        // A row without groups cannot choose one: the same configuration fault as a missing row.
        if (!row || row->Groups.empty()) {
            D::Error("初始牌面失败");
            Done();
            return;
        }
        const int32_t draw =
            Utils::RandomDefine::GetPlayRandom("FillGrid", 0, static_cast<int32_t>(row->Groups.size()));
        forceId = row->Groups[static_cast<size_t>(draw)];
    }
    _groupConfig = Config::ConfGuideBlockGroup::Get(forceId);
    if (!_groupConfig) {
        // A group the table does not hold: nothing to build, the turn goes on without an opening board.
        D::Error("初始牌面失败");
        Done();
        return;
    }
    if (Data::Analyze::AnalyzeDataManager::Instance) Data::Analyze::AnalyzeDataManager::Instance->UpdateForFillGrid(forceId);
    _configs = _groupConfig->BlockIds;
    ElementLists lists;
    BuildBoard(lists);
    // Set after the build has succeeded; on the failure paths above it stays -1 and the command is
    // already done.
    _initFrame = Engine::Time::frameCount();
    Board::PlayViewManager* host = Board::PlayViewManager::Instance;
    if (host) {
        _host = host;
        // Set before the start because the coroutine's first step runs inside StartRoutine. The
        // command must be owned by a shared_ptr here: otherwise weak_from_this is empty and the
        // coroutine gives up at its first check.
        _rising = true;
        // The routine's first step (hiding the panel, and without a spike bar the whole rise) runs here.
        Track(host, host->StartRoutine(Rise(weak_from_this(), this, std::move(lists))));
    } else {
        // No board to raise: only the sounds of the rising lists remain.
        for (size_t i = 0; i < lists.size(); ++i) {
            if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::BlockMove);
        }
    }
    if (Platform::Analyze::AnalyzeMgr::Inst) Platform::Analyze::AnalyzeMgr::Inst->SendReplayEvent(true);
}

// Sends each configured block either to the board or to the block panel, then brings the panel,
// the saved record and the hint up to date. Blocks that cannot be generated or placed are skipped
// and add no list.
void FillGridCmd::BuildBoard(ElementLists& lists) {
    PlayDataManager& model = *PlayDataManager::Instance;
    const int32_t round = GameRound();
    for (int32_t id : _configs) {
        const Config::ConfGuideBlock* config = Config::ConfGuideBlock::Get(id);
        if (!config) {
            // The blocks built so far still rise and the panel is still dealt, so model and views agree.
            D::Error("Error GuideBlockId : {0}", id);
            break;
        }
        // Id serves as the column and Count as the row. Without a Pos both become -1, which sends
        // the block to the panel.
        const int32_t x = config->Pos ? config->Pos->Id : -1;
        const int32_t y = config->Pos ? config->Pos->Count : -1;
        if (x < 0 || y < 0) {
            // When PreBlockCanUse holds, only the config id is queued and no block is generated
            // now; otherwise the block is generated and given a view at once.
            if (model.BlockPanel->PreBlockCanUse()) {
                model.AddNextGenerate(config->ID);
            } else if (Data::Play::BlockPtr block = model.GenerateForCustom(config, true, round)) {
                if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->AddBlockView(block.get());
            }
            continue;
        }
        Data::Play::BlockPtr block = model.GenerateForCustom(config, false, round);
        if (!block) continue;
        std::optional<std::vector<Data::Play::ElementData*>> placed = model.GridData->FillBlock(x, y, block);
        if (!placed) {
            Engine::Log::Warning("[FillGridCmd] Block " + std::to_string(id) + " does not fit at (" +
                                 std::to_string(x) + ", " + std::to_string(y) + "); it is left out");
            continue;
        }
        if (block->IsAlone) {
            model.SplitBlockOneByOne(*block);
        } else {
            PlayDataManager::SortElements(block->Elements, Data::Play::PlayDataDefine::MoveDirection);
        }
        for (Data::Play::ElementData* e : *placed) {
            // Opening elements start without the match mark, unlike a block the player drops.
            e->SetMatch(false);
            _kept.push_back(e->shared_from_this());
        }
        // Moved last, as the loop above still reads it. The position in lists sets how deep the
        // elements start in RiseList; skipped blocks leave no gap there.
        lists.push_back(std::move(*placed));
    }
    // These steps run once, after the loop, because they need the finished board: the panel is
    // filled up before the generated blocks are recorded, and the hint search comes last so that
    // it sees both board and panel.
    model.GridData->CalculateColorWeight();
    PlayManager::Instance->FullUpBlockPanel();
    model.SavePlayRecordInit(_groupConfig->ID);
    model.SavePlayRecordGenerate();
    const bool firstGame = Data::Analyze::AnalyzeDataManager::Instance &&
                           Data::Analyze::AnalyzeDataManager::Instance->IsFirstGame();
    model.UpdateForStartGame(firstGame);
    const bool canRotate = Data::Guide::GuideDataManager::Instance && Data::Guide::GuideDataManager::Instance->CanRotate();
    model.FindHint(canRotate);
}

// Without a spike bar the elements are shown inside Init, so the mask then has to be set before
// Init is called.
void FillGridCmd::SetMask(int32_t maskX, int32_t maskY, int32_t maskWeight, int32_t maskHeight) {
    _maskXShow = maskX;
    _maskYShow = maskY;
    _maskWeightShow = maskWeight;
    _maskHeightShow = maskHeight;
}

void FillGridCmd::EndMask() {
    _maskEnded = true;
    // The panel slots kept hidden after the rise show too (a rise still running shows them at its end).
    _useBlockShow = _preBlockShow = _nextBlockShow = true;
    if (!_rising) ShowPanel(true, true, true);
    // An element that was freed fails the lock, and one taken off the board has no Parent; neither
    // gets its view switched back on.
    for (const auto& [ref, weak] : _maskedOut) {
        Board::ElementView* view = ref.Get();
        const std::shared_ptr<Data::Play::ElementData> element = weak.lock();
        // A view recycled for another element meanwhile is its new owner's.
        if (view && element && element->Parent && view->Data == element.get()) view->gameObject()->SetActive(true);
    }
    _maskedOut.clear();
}

bool FillGridCmd::InMask(const Data::Play::ElementData& e) const {
    // With _maskXShow 2 and _maskWeightShow 3, columns 2, 3, 4 and 5 are inside. The defaults of 0
    // and 1000 cover columns and rows 0 to 1000.
    return _maskXShow <= e.PosX && e.PosX <= _maskXShow + _maskWeightShow && _maskYShow <= e.PosY &&
           e.PosY <= _maskYShow + _maskHeightShow;
}

void FillGridCmd::ShowPanel(bool use, bool pre, bool next) {
    Board::PlayViewManager* views = Board::PlayViewManager::Instance;
    if (!views) return;
    SetSlotShown(views->GetUseBlock(), use);
    SetSlotShown(views->GetPreBlock(), pre);
    SetSlotShown(views->GetNextBlock(), next);
}

// The lists move into the coroutine's own frame. Their raw pointers stay valid because _kept owns
// the elements for as long as the command lives, which is checked after each wait before they are
// used.
Engine::Routine FillGridCmd::Rise(std::weak_ptr<BasePlayCmd> weak, FillGridCmd* self, ElementLists lists) {
    ShowPanel(false, false, false);
    Board::GridView* grid = PlayViews::Grid();
    if (Engine::GameObject* spike = grid ? grid->GetSpike() : nullptr) {
        Engine::Transform* t = spike->transform();
        Engine::Vector3 p = t->localPosition();
        // The bar starts 12 units down, waits one second and takes another to reach 0, so elements
        // appear two seconds after the start. Without a bar there is no such wait.
        p.y = -12.0f;
        t->SetLocalPosition(p);
        // The grid and bar are looked up again after this wait, as they may have gone in the
        // meantime.
        co_await Engine::WaitSeconds{1.0f};
        if (weak.expired()) co_return;
        // Tracked so that a reload during the rise stops the bar where it is.
        if (Engine::GameObject* still = PlayViews::Grid() ? PlayViews::Grid()->GetSpike() : nullptr)
            self->Track(Engine::Tweens::MoveLocalY(still->transform(), 0.0f, 1.0f));
        co_await Engine::WaitSeconds{1.0f};
        if (weak.expired()) co_return;
    }
    for (size_t i = 0; i < lists.size(); ++i) self->RiseList(lists[i], static_cast<int32_t>(i));
    ShowPanel(self->_useBlockShow, self->_preBlockShow, self->_nextBlockShow);
    // This frame's pause also keeps Done from being called inside Init when there is no spike bar.
    co_await Engine::NextFrame{};
    // The lock keeps the command alive through the Done call, and a command stopped during the
    // pause is not finished a second way.
    PlayCmdPtr alive = weak.lock();
    if (!alive || alive->IsStopped()) co_return;
    self->_rising = false;
    self->Done();
}

void FillGridCmd::RiseList(const std::vector<Data::Play::ElementData*>& list, int32_t index) {
    Board::GridView* grid = PlayViews::Grid();
    for (Data::Play::ElementData* e : list) {
        // An element the board no longer holds (nothing should take one during the rise) gets no view.
        if (!grid || !e || !e->Parent) continue;
        grid->AddElement(e);
        Board::ElementView* view = grid->GetElement(e);
        if (!view) continue;
        view->SetMaskMaterial();
        // Evaluated per element at the moment it appears, so an EndMask call during the bar's rise
        // already counts.
        const bool shown = _maskEnded || InMask(*e);
        view->gameObject()->SetActive(shown);
        if (!shown) _maskedOut.emplace_back(Engine::Ref<Board::ElementView>(view), e->weak_from_this());
        Engine::Transform* t = view->transform();
        // The target height is read before the view is lowered; afterwards the resting position
        // would be lost.
        const float y = t->position().y;
        Engine::Vector3 local = t->localPosition();
        // List 0 starts at -2 and list 2 at -4, and both take 0.3 seconds, so later lists travel
        // faster for the same target height.
        local.y = -2.0f - static_cast<float>(index);
        t->SetLocalPosition(local);
        Engine::Ref<Board::ElementView> ref(view);
        // The mask material stays on for the climb and is removed on arrival. The Ref yields null
        // if the view was destroyed first.
        Track(Engine::Tweens::MoveY(t, y, 0.3f).OnComplete([ref] {
            if (Board::ElementView* v = ref.Get()) v->SetMaterial(nullptr);
        }));
        // A fade of zero length makes the view transparent, and its callback then fades it in over
        // 0.1 seconds.
        view->DoFade(0.0f, 0.0f, [ref] {
            if (Board::ElementView* v = ref.Get()) v->DoFade(1.0f, 0.1f, nullptr);
        });
    }
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::BlockMove);
}

void FillGridCmd::OnUpdate() {
    if (IsDone) return;
    if (_rising) {
        // The play view went away mid-rise: nothing left to raise, the turn must not wait for ever.
        if (!_host.Get()) {
            _rising = false;
            Done();
        }
        return;
    }
    // Init in frame 100 ends the command in frame 101 at the earliest, never in the frame that
    // built the board.
    if (_initFrame >= 0 && Engine::Time::frameCount() > _initFrame) Done();
}

}  // namespace Logic::Play
