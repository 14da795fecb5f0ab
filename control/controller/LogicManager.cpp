/*
 * Connects the turn engine with the rest of the game: it starts, resumes and saves games, turns
 * drags and taps into placements, rotations and holder moves, and passes the results to score,
 * statistics, tasks, tutorial and views. A drag runs from DoUseBlockOnDragStart through
 * DoUseBlockOnDrag to DoUseBlockOnDragEnd or DoBlockDragInHolder, which share _targetBlock and
 * _targetData; a drop ends in FillBlock and its round in OnPlayRoundEnd. Input is held back by a
 * list of reasons, and each reason has to be released on its own. Statistics, tutorial, timers,
 * tasks and views may be absent and are tested before use.
 */
#include "control/controller/LogicManager.h"

#include <algorithm>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/CommonDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/ShopDataManager.h"
#include "control/data/StarDataManager.h"
#include "control/data/TaskDataManager.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreManager.h"
#include "platform/game/AnalyzeMgr.h"
#include "tutorial/GuideManager.h"
#include "control/data/GuideDataManager.h"
#include "control/data/TimerDataManager.h"
#include "engine/core/Time.h"
#include "puzzle/engine/PlayManager.h"
#include "control/data/GameDataManager.h"
#include "control/handlers/CommonHandler.h"
#include "engine/Log.h"
#include "framework/random/RandomDataManager.h"
#include "framework/random/RandomDefine.h"
#include "framework/sound/SoundManager.h"
#include "puzzle/engine/FillBlockCmd.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"
#include "presentation/board/BlockPanelView.h"
#include "screens/core/UIManager.h"
#include "presentation/board/BlockPanelViewDefine.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "engine/input/PointerEventData.h"
#include "engine/input/ScreenSpace.h"
#include "engine/render/Camera.h"
#include "framework/app/GameManager.h"
#include "puzzle/model/BlockPanelData.h"

namespace Logic {

using Data::Play::PlayDataManager;

using Message::MessageCmd;
using Message::Messager;

namespace {
// These shortcuts return null while their manager does not exist, so callers test the result each
// time instead of keeping it.
Guide::GuideManager* Guides() { return Guide::GuideManager::Instance; }
Data::Analyze::AnalyzeDataManager* Analyze() { return Data::Analyze::AnalyzeDataManager::Instance; }
Data::Timer::TimerDataManager* Timers() { return Data::Timer::TimerDataManager::Instance; }
Data::Guide::GuideDataManager* GuideData() { return Data::Guide::GuideDataManager::Instance; }
Platform::Analyze::AnalyzeMgr* Events() { return Platform::Analyze::AnalyzeMgr::Inst; }
// Without guide data the drag lesson counts as done, so nothing that waits for the lesson
// (rotating, using the holder) stays blocked.
bool DragGuided() { return !GuideData() || GuideData()->HasDragGuided(); }
}  // namespace

void LogicManager::Awake() {
    Instance = this;
    Init();
}

void LogicManager::OnDestroy() {
    Release();
    // The delayed unlock calls back into this object, so it must not outlive it.
    _waitReady.Cancel();
    // Cleared only if it still points here: a successor that has already registered itself in
    // Awake keeps its place.
    if (Instance == this) Instance = nullptr;
}

// Each subscription here needs its counterpart in Release with the same message and method, or a
// message would reach a destroyed object. _canSave starts false so that Save writes nothing until
// StartGame has set up a game.
void LogicManager::Init() {
    Messager::Add<MessageCmd::OnPlayRoundEnd>(this, &LogicManager::OnPlayRoundEnd);
    Messager::Add<MessageCmd::OnPlayGameEnd>(this, &LogicManager::OnPlayGameEnd);
    Messager::Add<MessageCmd::OnPlayGameEndAnimStop>(this, &LogicManager::OnPlayGameEndAnimStop);
    Messager::Add<MessageCmd::OnPlayReplay>(this, &LogicManager::OnPlayReplay);
    Messager::Add<MessageCmd::OnHomePanelStateChange>(this, &LogicManager::OnHomePanelStateChange);
    Messager::Add<MessageCmd::OnClickGridView>(this, &LogicManager::OnClickPropsOnGrid);
    if (Timers()) Timers()->InitTimer();
    _isRunning = false;
    // No record playback exists yet: its flags stay clear.
    _isReplay = false;
    _canSave = false;
}

void LogicManager::Release() {
    Messager::Remove<MessageCmd::OnPlayRoundEnd>(this, &LogicManager::OnPlayRoundEnd);
    Messager::Remove<MessageCmd::OnPlayGameEnd>(this, &LogicManager::OnPlayGameEnd);
    Messager::Remove<MessageCmd::OnPlayGameEndAnimStop>(this, &LogicManager::OnPlayGameEndAnimStop);
    Messager::Remove<MessageCmd::OnPlayReplay>(this, &LogicManager::OnPlayReplay);
    Messager::Remove<MessageCmd::OnHomePanelStateChange>(this, &LogicManager::OnHomePanelStateChange);
    Messager::Remove<MessageCmd::OnClickGridView>(this, &LogicManager::OnClickPropsOnGrid);
}

// ---- lifecycle ----

void LogicManager::StartGame(bool restart, StartGameFrom from, int32_t startSeed) {
    // Resumes the saved game if there is one and no restart is asked for; otherwise begins a new
    // one. A startSeed of -1 means that the play stream picks its own seed, while another value is
    // set as given, which makes the deal repeatable. The restart flag alone decides whether a
    // saved game is passed over: a seed given without it has no effect when a game can be
    // restored.
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    // A configuration without level rows cannot deal; the player stays where they are.
    if (!level.CanStartGame()) return;
    const Config::ConfLevelUp* conf = level.Config;
    Play::PlayManager& play = *Play::PlayManager::Instance;
    const bool canRestore = play.CanRestore();
    if (GuideData()) GuideData()->UpdateForNewGame();
    if (canRestore && !restart) {
        // The random streams are restored together with the game, as Save stores the two together;
        // a board resumed without them would be dealt different blocks from those the interrupted
        // game had ahead.
        if (Data::Random::RandomDataManager::Instance) Data::Random::RandomDataManager::Instance->Restore();
        play.Restore(conf);
        if (Analyze() && Analyze()->IsFirstGame())
            PlayDataManager::Instance->AddFirstNextGenerate(Analyze()->Data().GameRound);
    } else {
        // Both paths leave the stream seeded and the number in seed, because NewGameAnalyze
        // records it for this game.
        const int32_t seed = startSeed == -1 ? Utils::RandomDefine::ReSetPlayRandom() : startSeed;
        if (startSeed != -1) Utils::RandomDefine::SetPlayRandomSeed(startSeed);
        NewGameAnalyze(from, seed);
        if (!DragGuided() && Analyze()) Analyze()->ResetData();
        // The tutorial may claim the new game. Its lesson then gets its own opening, and the
        // current and best scores are cleared, so that the lesson starts from zero.
        if (Guides() && Guides()->CheckStartGameBeforeInit()) {
            play.NewGameForGuide(conf);
            level.ClearCurScore();
            level.ClearBestScore();
            PlayDataManager::Instance->AddFirstNextGenerate(0);
        } else {
            PlayDataManager::Instance->AddFirstNextGenerate(0);
            play.NewGame(conf, true, level.StartIndex());
        }
    }
    if (Timers()) Timers()->StartGameTimer();
    // The board's idle-hint timer (PlayViewManager.CheckHint) comes with the play view facade.
    if (Guides()) Guides()->CheckStartGameAfterInit();
    // From here on Save has a game to write. The OutGame lock, which Reload sets, is lifted as the
    // last step, when the board, timers and tutorial are ready for input.
    _canSave = true;
    SetOperateState(true, ForbidReason::OutGame);
}

// Does the bookkeeping that belongs to a new game and not to a resumed one, which is why StartGame
// calls it in one branch only. The create event goes out last, after the game and statistics
// records have moved on to the new game.
void LogicManager::NewGameAnalyze(StartGameFrom from, int32_t seed) {
    if (Data::Random::RandomDataManager::Instance) Data::Random::RandomDataManager::Instance->UpdateForStartGame(seed);
    Data::Game::GameDataManager::Instance->UpdateForStartGame();
    if (Analyze()) Analyze()->UpdateForStartGame();
    Messager::Dispatch<MessageCmd::OnFloorNumChange>();
    if (Events()) Events()->SendCreateEvent(static_cast<int32_t>(from));
}

// Ends the current game but does not start the next: that happens in OnPlayReplay, which hands the
// origin kept in _from to StartGame.
void LogicManager::GameReplay(StartGameFrom from) {
    CommonHandler::DoGameEnd();
    Play::PlayManager::Instance->SwitchState(Play::RoundState::Replay);
    _from = from;
    Data::Game::GameDataManager::Instance->SetGameEnd(true);
}

// Reload must come first: it sets the OutGame lock that StartGame lifts at its end, and the other
// way round the new game would begin locked. The clock is started again because
// OnPlayGameEndAnimStop paused it; if it still runs, TimerStart changes nothing.
void LogicManager::OnPlayReplay(int32_t seed) {
    Reload();
    TimerStart();
    StartGame(true, _from, seed);
}

void LogicManager::Revive() {
    Play::PlayManager::Instance->SwitchState(Play::RoundState::Revive);
    // The board's idle-hint timer (PlayViewManager.CheckHint) comes with the play view facade.
}

void LogicManager::Reload() {
    if (Data::Props::PropsDataManager::Instance) Data::Props::PropsDataManager::Instance->Reload();
    Data::Game::GameDataManager::Instance->Reload();
    SetOperateState(false, ForbidReason::OutGame);
}

void LogicManager::Save() {
    // Does nothing before the first StartGame has gone through, so quitting or pausing during
    // start-up does not overwrite a stored game with an empty one. The play manager is also told
    // whether the drag lesson is still open.
    if (!_canSave || !Play::PlayManager::Instance) return;
    Play::PlayManager::Instance->Save(!DragGuided());
    if (Data::Random::RandomDataManager::Instance) Data::Random::RandomDataManager::Instance->SaveData();
}

void LogicManager::DoApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
        // The clock stops before the save, so the stretch played so far has already been handed to
        // the timer data.
        TimerPause();
        Save();
    } else {
        TimerStart();
    }
    if (Analyze()) Analyze()->ApplicationPause(pauseStatus);
}

void LogicManager::UpdateForGuide(int32_t id) {
    (void)id;
    if (_isReplay && Play::PlayManager::Instance) Play::PlayManager::Instance->SetCloseGenerate(false);
}

void LogicManager::TimeOut() {
    if (Analyze()) Analyze()->UpdateForTimeOut();
}

void LogicManager::OnHomePanelStateChange(bool isOpen) {
    if (isOpen) {
        TimerPause();
    } else {
        TimerStart();
    }
}

// ---- round end and game over ----

void LogicManager::OnPlayRoundEnd() {
    Data::Analyze::AnalyzeDataManager* analyze = Analyze();
    PlayDataManager& model = *PlayDataManager::Instance;
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    // Taken before analyze->Eliminate below. The test is asked again for UpdateForRound instead of
    // reusing this value, since the answer may have changed by then.
    const bool normal = analyze && analyze->IsNormalRound();
    // The break-record effect (EffectViewManager.BreakRecord) comes with the effect runtime.
    if (normal) model.UpdateCellGroup();
    // The lightning hints of the panel (PlayViewManager.FindHintForLightning) come with the play view facade.
    const bool lvUpRound = analyze && analyze->Data().IsLvUpRound;
    // The values of the finished round (combos, lvUpRound, rotateRound, canShowHint) are copied
    // into locals before analyze->RoundEnd runs, so the tutorial, guide and level event further
    // down still see this round and not the next.
    const int32_t combos = Data::Game::GameDataManager::Instance->Combos();
    if (analyze && analyze->Data().FirstDragAfterGuideDrag) analyze->Data().FirstDragAfterGuideDrag = false;
    if (analyze) analyze->Eliminate(combos);
    if (Events()) Events()->SendRoundEndEvent(combos);
    model.UpdateForRound(level.CurLevel(), analyze && analyze->IsNormalRound());
    const bool canShowHint = model.CanShowHint();
    const bool rotateRound = analyze && analyze->Data().RotateRound;
    if (analyze) {
        analyze->RoundEnd();
        analyze->CheckShowHintRound(canShowHint ? 1 : 0);
    }
    if (Guides()) Guides()->GuideForRound();
    if (GuideData()) {
        const bool isGameEnd = Play::PlayManager::Instance && Play::PlayManager::Instance->IsGameEnd;
        // The first argument holds only in a normal round with a rotatable waiting block while the
        // game goes on, so no rotate lesson is prompted on a board that is already lost.
        GuideData()->UpdateForRound(normal && model.IsUseBlockCanRotate() && !isGameEnd, GuideData()->HasRotateGuided(),
                                    level.CurLevel(), combos, rotateRound, analyze && analyze->IsFirstGame());
    }
    if (lvUpRound && Events()) Events()->SendLvEvent(1);
    if (Timers()) {
        Timers()->StartRoundTimer();
        Timers()->ResetDragGameTime();
    }
    // Input comes back last, once statistics, tutorial and timers have finished with the round.
    SetOperateState(true, ForbidReason::StateMachineRunning);
}

void LogicManager::OnPlayGameEnd() {
    CommonHandler::DoGameFail();
    // The idle hint (PlayViewManager.HideHint) comes with the play view facade.
}

void LogicManager::OnPlayGameEndAnimStop() {
    TimerPause();
    if (Timers()) Timers()->StartFailToStartTimer();
    if (Guides()) Guides()->GuideForNewQuestion();
    if (UI::UIManager* screens = UI::UIManager::Instance) {
        const bool best = Data::Level::LevelDataManager::Instance->IsBreakingRecord();
        // Queued: behind any queued page that is open.
        screens->OpenPage(best ? UI::UIType::GameBestFail : UI::UIType::GameFail, UI::UIPolicy::Queue);
    }
    // The rate-us guide comes with the tutorial triggers.
}

// ---- placement ----

bool LogicManager::IsReady() const {
    // A placement needs three things: no turn running, no lock that blocks operation, and no prop
    // in use. A missing play manager counts as not ready. DoUseBlockOnDragStart tests less than
    // this, so a block can be picked up while a turn still runs, but it is previewed and placed
    // only when this holds.
    const Play::PlayManager* play = Play::PlayManager::Instance;
    if (!play || play->IsRunning) return false;
    if (!CanOperate()) return false;
    return !(Data::Props::PropsDataManager::Instance && Data::Props::PropsDataManager::Instance->IsUsingProps);
}

void LogicManager::WaitReady(int32_t time) {
    // Lifts only the BlockMove lock; other reasons set meanwhile stay in force. The task is tied
    // to this object through the Ref and kept in _waitReady, so that OnDestroy can cancel it.
    _waitReady = Engine::DelayedTasks::Add(time, Engine::Ref<Engine::Object>(this),
                                           [this] { SetOperateState(true, ForbidReason::BlockMove); });
}

// Places the block at (x, y) or sends it home. It is accepted when the drop is not forced back,
// the game is ready, the block fits and the tutorial agrees. The accepted path records the move
// while the block still waits in its slot, then queues the command, empties the slot and scores
// the cells. Each refusal ends in the same tail: the view flies back and input is locked for
// BlockMoveLockMs.
void LogicManager::FillBlock(Data::Play::BlockData& block, int32_t x, int32_t y, bool isForceBack) {
    PlayDataManager& model = *PlayDataManager::Instance;
    Play::PlayManager& play = *Play::PlayManager::Instance;
    bool testFailed = false;
    if (!isForceBack && IsReady()) {
        // The tutorial hears of a drop only once the game would accept it: a drop lesson told of a refused drop
        // on its cell would end with the block unplaced.
        const bool fits = model.GridData->FillTest(x, y, block);
        if (fits && (!Guides() || Guides()->CheckFillGuide(x, y))) {
            // The placement keeps the block alive through its command.
            Data::Play::BlockPtr held = block.shared_from_this();
            const Data::Play::WaitBlockType slot = block.WaitType;
            model.SaveFillBlock(x, y, block);
            model.SavePlayRecordRound(x, y,
                                      Analyze() ? static_cast<Data::Play::WaitBlockType>(Analyze()->Data().ToHolderType)
                                                : Data::Play::WaitBlockType::None,
                                      slot, Analyze() ? Analyze()->Data().GoUpIdRound : std::vector<int32_t>{});
            if (GuideData()) GuideData()->UpdateForMoveBlock();
            if (Timers()) Timers()->EndRoundTimer();
            const int32_t count = static_cast<int32_t>(block.Elements.size());
            if (Analyze()) {
                // FillCount does not include this block yet, as its command is created further
                // down, so its elements are added: 30 filled cells and a block of 4 are reported
                // as 34. The predicted result below also needs the board as it is before the
                // placement.
                Analyze()->SetGridFills(model.FillCount() + count, block.ShapeId, static_cast<int32_t>(block.GenType),
                                        x, y, block.InitRotateNum, slot, model.GridData->FindElementMaxLine());
                const int32_t offset =
                    model.GridData->GetMoveOffset(x, y, &block, Data::Play::PlayDataDefine::MoveDirection);
                Analyze()->PreResult(model.PreFillResult(x, y, block), offset);
            }
            if (Events()) {
                Events()->SendBlockEvent(block);
                Events()->SendReplayEvent(false);
                if (slot == Data::Play::WaitBlockType::Holder) Events()->SendHolderOutEvent(block);
            }
            // The command is queued before the switch to Idle, so the state machine finds it when
            // it starts to run. Only then is the slot emptied, in the model first and in the view
            // after it.
            auto cmd = std::make_shared<Play::FillBlockCmd>();
            cmd->Init(x, y, held);
            play.AddCmd(cmd);
            play.SwitchState(Play::RoundState::Idle);
            model.BlockDone(slot);
            if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->UseDone(slot);
            // May raise the level, and CheckLevelUp then saves at once. Coming after BlockDone,
            // that save sees the block already gone from its slot.
            AddPlaceScore(count);
            play.SetGenerateOn(true);
            return;
        }
        // Set only when the cell itself was the reason. A drop turned down by the tutorial, by a
        // running turn or by isForceBack goes home without the return sound.
        testFailed = !fits;
    }
    if (testFailed && Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::BlockReturn);
    if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->UseBack(&block);
    SetOperateState(false, ForbidReason::BlockMove);
    WaitReady(BlockMoveLockMs);
}

void LogicManager::AddPlaceScore(int32_t placeCount) {
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    // The day's total is read before the points are added, because the event below reports the old
    // and the new value. AddElimScore and AddBombScore follow the same pattern.
    const int32_t oldTotal = level.TotalScoreDay();
    level.AddPlaceScore(placeCount);
    Messager::Dispatch<MessageCmd::OnScoreChange>();
    CheckLevelUp();
    if (Events()) Events()->SendTotalScoreDayEvent(oldTotal, level.TotalScoreDay());
}

// A flag of true releases the reason, false sets it. Each reason is listed at most once, so one
// release is enough however often it was set: after OutGame twice and BlockMove once the list
// holds two entries, and releasing OutGame leaves BlockMove. Releasing a reason that is not set is
// harmless.
void LogicManager::SetOperateState(bool flag, ForbidReason reason) {
    auto it = std::find(_setForbidOperate.begin(), _setForbidOperate.end(), reason);
    if (flag) {
        if (it != _setForbidOperate.end()) _setForbidOperate.erase(it);
    } else if (it == _setForbidOperate.end()) {
        _setForbidOperate.push_back(reason);
    }
}

bool LogicManager::IsForbidden(ForbidReason reason) const {
    return std::find(_setForbidOperate.begin(), _setForbidOperate.end(), reason) != _setForbidOperate.end();
}

void LogicManager::GenerateBlock() {
    // In this order: the star chance may draw from the play stream.
    const bool star = Data::Star::StarDataManager::Instance && Data::Star::StarDataManager::Instance->CanGenerateStar();
    // The deal fills exactly the number of blocks the panel says it lacks. Without statistics the
    // game round is passed as 0.
    const int32_t count = PlayDataManager::Instance->BlockPanel->GetNeedNum();
    const int32_t band = Data::Level::LevelDataManager::Instance->GetScoreBestLv();
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    const int32_t round = analyze ? analyze->Data().GameRound : 0;
    Play::PlayManager::Instance->GenerateManyBlock(star, count, band, round);
}

void LogicManager::AddElimScore(int32_t comboTimes, bool isLightning, int32_t elimCount, Data::Play::ItemColor color) {
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    const int32_t oldTotal = level.TotalScoreDay();
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    // Guided scoring ignores combo and lightning and takes the element count alone; CalcScore
    // makes the same distinction, so change both together, or the predicted score differs from the
    // one awarded.
    if (analyze && analyze->IsGuideScore()) {
        level.AddGuideElimScore(elimCount);
    } else {
        level.AddElimScore(elimCount, comboTimes, isLightning);
    }
    if (auto* task = Data::Task::TaskDataManager::Instance) {
        task->UpdateForElim(color, elimCount);
        // Tasks get the score after the points were added. Listeners of the score message run
        // next, before a possible level-up changes the level under them.
        task->UpdateForScore(level.CurScore());
    }
    Message::Messager::Dispatch<Message::MessageCmd::OnScoreChange>();
    CheckLevelUp();
    if (Platform::Analyze::AnalyzeMgr::Inst)
        Platform::Analyze::AnalyzeMgr::Inst->SendTotalScoreDayEvent(oldTotal, level.TotalScoreDay());
}

void LogicManager::AddBombScore(int32_t comboTimes, int32_t elimCount, int32_t bombCount) {
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    const int32_t oldTotal = level.TotalScoreDay();
    // The level manager takes elimCount first, while this method takes comboTimes first. Both are
    // integers, so the compiler does not notice if they are swapped.
    level.AddBombScore(elimCount, comboTimes, bombCount);
    if (auto* task = Data::Task::TaskDataManager::Instance) task->UpdateForScore(level.CurScore());
    // No score message: the lightning's effect sequence counts the display up bomb by bomb.
    CheckLevelUp();
    if (Platform::Analyze::AnalyzeMgr::Inst)
        Platform::Analyze::AnalyzeMgr::Inst->SendTotalScoreDayEvent(oldTotal, level.TotalScoreDay());
}

// Predicts the points for the matched sets without awarding them. Each cell is priced on its own
// because the lightning flag belongs to the element; cells without an element add nothing. In
// guided scoring an element is worth 1, so sets of 3 and 4 elements give 7. A cell listed in two
// sets counts twice.
int32_t LogicManager::CalcScore(const Data::Play::PlayMatch::ComboList& cellSets, int32_t combos) const {
    const Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    const bool guide = analyze && analyze->IsGuideScore();
    int32_t score = 0;
    for (const auto& set : cellSets) {
        for (const auto& entry : *set) {
            const Data::Play::ElementData* e = entry.second->Element;
            if (!e) continue;
            score += guide ? 1 : level.CalcElimScore(1, combos, e->IsLightningFlag);
        }
    }
    return score;
}

// Runs after each change of score. Statistics and the tutorial hear of every change; the rest
// happens only when the level manager has flagged a level-up. The new level is first passed to the
// play manager, props, shop and tasks, then the flag is reset, and only then is the game saved, so
// the stored state already belongs to the new level. The level message goes last, so that its
// listeners read finished data.
void LogicManager::CheckLevelUp() {
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    if (analyze) analyze->UpdateForScoreChange(level.CurScore());
    if (Guide::GuideManager::Instance) Guide::GuideManager::Instance->GuideForAddScore();
    if (!level.IsLevelUp) return;
    const int32_t lv = level.CurLevel();
    if (Play::PlayManager::Instance) Play::PlayManager::Instance->UpdateForLevel(lv, level.Config);
    level.UnlockForLv();
    if (Data::Props::PropsDataManager::Instance) Data::Props::PropsDataManager::Instance->UpdateForLevel(lv);
    if (Data::Shop::ShopDataManager::Instance) Data::Shop::ShopDataManager::Instance->UpdateForLevel(lv);
    if (Data::Task::TaskDataManager::Instance) Data::Task::TaskDataManager::Instance->UpdateForLvUp(lv);
    if (Guide::GuideManager::Instance) Guide::GuideManager::Instance->GuideForLevel();
    if (analyze) analyze->SetLvUpRound();
    level.ResetLevelUp();
    // The game in progress goes into the store record, then the store file is written.
    Save();
    if (Store::StoreManager::Instance) Store::StoreManager::Instance->Save();
    Message::Messager::Dispatch<Message::MessageCmd::OnLevelChange>();
}

bool LogicManager::IsGameEnd() const {
    // A recorded failure ends the game without searching the board. Otherwise the model is asked
    // whether a waiting block still fits, and turned positions count only if the guide data allows
    // rotating; without guide data they do not.
    if (Data::Game::GameDataManager::Instance->IsFailState()) return true;
    const bool canRotate = Data::Guide::GuideDataManager::Instance && Data::Guide::GuideDataManager::Instance->CanRotate();
    return PlayDataManager::Instance->IsGameEnd(canRotate);
}

void LogicManager::TimerStart() {
    // A second start is ignored, since it would move _timer forward and lose the stretch already
    // running.
    if (_isRunning) return;
    _timer = Engine::Time::time();
    _isRunning = true;
}

void LogicManager::TimerPause() {
    // Hands over the time since the last start and stops: started at 10.0 and paused at 25.5, it
    // reports 15.5 seconds. A second pause returns here, so no stretch is counted twice when the
    // home panel, the application pause and the game end each stop the clock.
    if (!_isRunning) return;
    if (Data::Timer::TimerDataManager::Instance)
        Data::Timer::TimerDataManager::Instance->TimerPause(Engine::Time::time() - _timer);
    _isRunning = false;
}

// The stretch not yet handed over by TimerPause; 0 while the clock stands, because the earlier
// time is already in the timer data.
float LogicManager::GetLeaveTime() const { return _isRunning ? Engine::Time::time() - _timer : 0.0f; }

}  // namespace Logic

namespace Logic {

// ---- props on the board ----

void LogicManager::OnClickPropsOnGrid(Data::Play::CellPos pos) {
    if (!CanOperate()) return;
    // A tap off the board comes as (-1, -1).
    if (pos.X < 0 && pos.Y < 0) return;
    // The tutorial hears of each accepted tap on the board, whether or not a prop is in use.
    if (Guides()) Guides()->GuideForClickGrid(pos.X, pos.Y);
    Data::Props::PropsDataManager* props = Data::Props::PropsDataManager::Instance;
    if (!props || !props->IsUsingProps) return;
    // The turn engine's prop targets (IsSelectForProps, FindForHammer, FindForDye, FindForElimGroup) come with
    // the prop commands; until then no cell is selectable and the selection stays as it was.
}

}  // namespace Logic

namespace Logic {

// ---- block input ----

namespace {
Board::GridView* GridView() {
    return Board::PlayViewManager::Instance ? Board::PlayViewManager::Instance->GridView : nullptr;
}
Board::BlockPanelView* PanelView() {
    return Board::PlayViewManager::Instance ? Board::PlayViewManager::Instance->BlockPanel : nullptr;
}
Engine::Vector3 PointerToWorld(const Engine::PointerEventData& e) {
    // The game's own camera is preferred; the engine's main camera serves while the game manager
    // is missing or has none.
    Engine::Camera* camera = GameManager::Instance && GameManager::Instance->MainCamera
                                 ? GameManager::Instance->MainCamera
                                 : Engine::Camera::main();
    return Engine::ScreenSpace::ScreenToWorld(e.Position, camera);
}
}  // namespace

Board::BlockView* LogicManager::TargetBlock() const {
    // Gives the dragged view only while the drag is still valid, and null otherwise. The view must
    // exist and still show the block it showed when the drag began, as a view may have been given
    // another block since. Callers treat null as a drag that has ended.
    Board::BlockView* view = _targetBlock.Get();
    if (!view || !_targetData || view->Data != _targetData) return nullptr;
    // The block must still wait in its slot: a cleared or reloaded panel took it away.
    const PlayDataManager* model = PlayDataManager::Instance;
    if (!model || model->BlockPanel->Get(_targetData->WaitType) != _targetData) return nullptr;
    return view;
}

// Runs through the refusals first and stores the target only when all have passed, so a refused
// start leaves the drag fields untouched. The result tells the caller whether the drag began.
bool LogicManager::DoUseBlockOnDragStart(const Engine::PointerEventData& e, Board::BlockView* view) {
    (void)e;
    if (!view || !view->Data) return false;
    if (!Play::PlayManager::Instance || Play::PlayManager::Instance->IsGameEnd) return false;
    if (Guides() && !Guides()->CheckDragGuide()) return false;
    if (Guides() && !Guides()->CheckDrag(view->Data->WaitType)) return false;
    if (IsReplay()) return false;
    if (!CanOperate()) return false;
    _targetBlock = view;
    _targetData = view->Data;
    // A new drag looks its cell up afresh: the cell where the last drag ended gets its preview too.
    _draggingX = -1;
    _draggingY = -1;
    if (Guides()) Guides()->CheckDragStart();
    if (GuideData()) GuideData()->UpdateForMoveBlock();
    if (Timers()) Timers()->StartDragGameTimer();
    return true;
}

void LogicManager::DoUseBlockOnDrag(const Engine::PointerEventData& e) {
    Board::BlockView* view = TargetBlock();
    if (!view) {
        _targetBlock.Reset();
        _targetData = nullptr;
        return;
    }
    const Engine::Vector3 world = PointerToWorld(e);
    // The lift is half the block's height plus UpDis, and from world.y = -7 downwards the UpDis
    // part shrinks evenly. At -7 the factor is (-7 + 9) * 0.5 = 1, so the two formulas meet
    // without a jump; at -8 it is 0.5, and at -9 only the half height remains.
    const float half = static_cast<float>(_targetData->Range.Y) * 0.5f;
    const float up = Board::BlockPanelViewDefine::UpDis;
    // Near the bottom of the screen the block rises less above the finger.
    const float lift = world.y >= -7.0f ? half + up : half + (world.y + 9.0f) * up * 0.5f;
    Engine::Transform* content = view->Content();
    // Only the content is raised; the view itself stays under the finger, so the two positions can
    // be set independently.
    if (content) {
        Engine::Vector3 local = content->localPosition();
        local.y = lift;
        content->SetLocalPosition(local);
    }
    Engine::Transform* t = view->transform();
    // The view keeps its own z, and with it its depth against the board. It has to be moved before
    // the grid is asked for the target cell.
    t->SetPosition({world.x, world.y, t->position().z});
    Board::GridView* grid = GridView();
    if (!grid) return;
    int32_t x = 0;
    int32_t y = 0;
    grid->GetTargetFillPoint(view, x, y);
    // The preview is rebuilt only when the target cell changes, not on each pointer move. The new
    // cell is stored before CheckViewHint, which reads it from the two fields.
    if (x == _draggingX && y == _draggingY) return;
    _draggingX = x;
    _draggingY = y;
    CheckViewHint(true);
}

void LogicManager::CheckViewHint(bool checkReady) {
    Board::BlockView* view = TargetBlock();
    if (!view) return;
    // With checkReady false the preview is refreshed even while a turn runs or input is locked.
    if (checkReady && !IsReady()) return;
    Board::GridView* grid = GridView();
    if (!grid) return;
    PlayDataManager& model = *PlayDataManager::Instance;
    const Data::Play::GridData& data = *model.GridData;
    Data::Play::BlockData& block = *_targetData;
    const int32_t x = _draggingX;
    const int32_t y = _draggingY;
    if (!data.FillTest(x, y, block) || (Guides() && !Guides()->CanHint())) {
        grid->HideHint();
        return;
    }
    // The old preview is removed once, ahead of both branches: the loop below shows the new one
    // element by element, and hiding inside it would wipe the parts already shown.
    grid->HideHint();
    const Data::Play::Direction& down = Data::Play::PlayDataDefine::MoveDirection;
    if (!block.IsAlone) {
        // A joined block falls as one piece, so a single offset serves all its cells. A negative
        // offset is taken as no fall.
        const int32_t offset = std::max(data.GetMoveOffset(x, y, &block, down), 0);
        grid->ShowHint(x, y, offset, view, down);
        return;
    }
    // Alone elements slide one by one, column by column.
    const PlayDataManager::BlockGrid& cells = model.GetBlockGrid(block.Elements);
    int32_t offset = 0;
    int32_t noted = -1;
    for (int32_t i = 0; i < Data::Play::BlockData::BlockSpan; ++i) {
        for (int32_t j = 0; j < Data::Play::BlockData::BlockSpan; ++j) {
            Data::Play::ElementData* elem = cells[static_cast<size_t>(i)][static_cast<size_t>(j)];
            if (elem) {
                if (i != noted) {
                    // The fall is measured at the first element met in each column, from its board
                    // cell: the block's corner plus the element's own position. For x = 3 and PosX
                    // = 1 that is column 4.
                    offset = data.GetMoveOffset(elem, x + elem->PosX, y + elem->PosY, down);
                    noted = i;
                }
                if (offset < 0) offset = 0;
                if (Board::ElementView* ev = view->GetElement(elem)) grid->ShowHint(x, y, offset, ev, down);
            } else if (offset > 0 && i == noted) {
                --offset;
            }
        }
    }
}

void LogicManager::DoUseBlockOnDragEnd(const Engine::PointerEventData* e, bool isForceBack) {
    (void)e;
    if (IsReplay()) return;
    // Must be read before the two fields are cleared, as TargetBlock works from them. They are
    // cleared before anything else happens, so the drag is over on each way out and FillBlock runs
    // without a target.
    Board::BlockView* view = TargetBlock();
    _targetBlock.Reset();
    Data::Play::BlockData* data = _targetData;
    _targetData = nullptr;
    // Without a target, or with one whose block left its slot (the panel was cleared), nothing is placed.
    if (!view) return;
    Board::GridView* grid = GridView();
    if (grid) {
        grid->HideHint();
        grid->HideLightningHint();
    }
    PlayDataManager::Instance->ClearPre();
    // Without a grid view the cell stays (-1, -1). The cell is taken from the view's position, so
    // it has to be read before FillBlock, which may send the view home.
    int32_t x = -1;
    int32_t y = -1;
    if (grid) grid->GetTargetFillPoint(view, x, y);
    if (Timers()) Timers()->EndDragGameTimer();
    FillBlock(*data, x, y, isForceBack);
}

// The other end of a drag: the block was let go over the holder. As in DoUseBlockOnDragEnd, the
// target is read first and then cleared, so no later drag event can act on it.
void LogicManager::DoBlockDragInHolder(const Engine::PointerEventData* e) {
    (void)e;
    if (IsReplay()) return;
    Board::BlockView* view = TargetBlock();
    Data::Play::BlockData* data = _targetData;
    _targetBlock.Reset();
    _targetData = nullptr;
    if (!view) return;
    const bool ended = !Play::PlayManager::Instance || Play::PlayManager::Instance->IsGameEnd;
    if (ended || !DragGuided()) {
        // Refused like a drop: the block flies home and the lock holds for a moment.
        if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->UseBack(data);
        SetOperateState(false, ForbidReason::BlockMove);
        WaitReady(BlockMoveLockMs);
        return;
    }
    if (GridView()) GridView()->HideLightningHint();
    DoHolder(view);
}

// Moves a waiting block into the holder, refills the panel and checks whether the game is lost.
// Nothing happens if the block already lies in the holder, if the holder has a usable block, or if
// the view's block is no longer the one in its slot.
void LogicManager::DoHolder(Board::BlockView* view) {
    if (!view || !view->Data) return;
    PlayDataManager& model = *PlayDataManager::Instance;
    Data::Play::BlockData& block = *view->Data;
    if (block.IsHolder() || model.BlockPanel->HolderBlockCanUse()) return;
    // Copied before the move, because the view, the statistics and the check above all need the
    // slot the block came from.
    const Data::Play::WaitBlockType slot = block.WaitType;
    if (model.BlockPanel->Get(slot) != &block) return;
    model.BlockPanel->Holder(slot);
    if (PanelView()) PanelView()->Holder(slot);
    if (Events()) Events()->SendActHolderEvent(block);
    model.CalculateInfo();
    Play::PlayManager& play = *Play::PlayManager::Instance;
    // The move leaves a slot empty, so the panel is filled again before IsGameEnd below; the test
    // then covers the blocks the player really has.
    play.FillBlockPanel();
    if (GuideData()) GuideData()->UpdateForHolder();
    if (Analyze()) Analyze()->UpdateForHolder(slot);
    // The holder's lightning hints (PlayViewManager.UpdateForHolder) come with the play view facade.
    if (Guides()) Guides()->GuideForAfterHolder();
    if (IsGameEnd()) {
        // The failure is recorded before the state changes, so code that runs on entering GameEnd
        // and asks IsGameEnd gets true.
        Data::Game::GameDataManager::Instance->SetGameFail(true);
        play.SwitchState(Play::RoundState::GameEnd);
        return;
    }
    // The cost-stars step (a waiting block's colour element may turn into a lightning bomb) comes with the
    // lightning commands.
}

void LogicManager::DoBlockOnClick(const Engine::PointerEventData& e, Board::BlockView* view) {
    (void)e;
    if (!view || !view->Data) return;
    if (!Play::PlayManager::Instance || Play::PlayManager::Instance->IsGameEnd || IsReplay()) return;
    // The tutorial hears of the tap even when rotating is still locked, for instance while the
    // drag lesson is open.
    if (Guides()) Guides()->CheckClick(view->Data->WaitType);
    if (Data::Play::BlockPanelData::RotatePreUnlock() && DragGuided()) DoRotate(view);
}

void LogicManager::DoRotate(Board::BlockView* view) {
    if (!view || !view->Data) return;
    Data::Play::BlockData& block = *view->Data;
    // A single element looks the same in each rotation, so turning it would only count a rotation
    // that changes nothing.
    if (block.IsRotate && block.Elements.size() > 1) {
        // The task reads NextRotateRound before Analyze()->Rotate() updates the statistics.
        if (Data::Task::TaskDataManager::Instance)
            Data::Task::TaskDataManager::Instance->UpdateForRotate(Analyze() && Analyze()->Data().NextRotateRound);
        if (Analyze()) Analyze()->Rotate();
        if (GuideData()) GuideData()->UpdateForRotate();
        // The model turns first and the view follows, since the view draws from the block's data.
        block.Rotate(Data::Play::RotateReason::PlayerOperate);
        view->Rotate(true, true);
    }
    // Reached for blocks that do not turn as well: the tutorial step and the sound answer the tap
    // itself.
    if (Guides()) Guides()->RotateGuide();
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::BlockRotate);
}

}  // namespace Logic
