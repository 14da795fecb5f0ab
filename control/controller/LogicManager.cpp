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
#include "presentation/board/PlayViewManager.h"

namespace Logic {

using Data::Play::PlayDataManager;

using Message::MessageCmd;
using Message::Messager;

namespace {
Guide::GuideManager* Guides() { return Guide::GuideManager::Instance; }
Data::Analyze::AnalyzeDataManager* Analyze() { return Data::Analyze::AnalyzeDataManager::Instance; }
Data::Timer::TimerDataManager* Timers() { return Data::Timer::TimerDataManager::Instance; }
Data::Guide::GuideDataManager* GuideData() { return Data::Guide::GuideDataManager::Instance; }
Platform::Analyze::AnalyzeMgr* Events() { return Platform::Analyze::AnalyzeMgr::Inst; }
bool DragGuided() { return !GuideData() || GuideData()->HasDragGuided(); }
}  // namespace

void LogicManager::Awake() {
    Instance = this;
    Init();
}

void LogicManager::OnDestroy() {
    Release();
    _waitReady.Cancel();
    if (Instance == this) Instance = nullptr;
}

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
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    // A configuration without level rows cannot deal; the player stays where they are.
    if (!level.CanStartGame()) return;
    const Config::ConfLevelUp* conf = level.Config;
    Play::PlayManager& play = *Play::PlayManager::Instance;
    const bool canRestore = play.CanRestore();
    if (GuideData()) GuideData()->UpdateForNewGame();
    if (canRestore && !restart) {
        if (Data::Random::RandomDataManager::Instance) Data::Random::RandomDataManager::Instance->Restore();
        play.Restore(conf);
        if (Analyze() && Analyze()->IsFirstGame())
            PlayDataManager::Instance->AddFirstNextGenerate(Analyze()->Data().GameRound);
    } else {
        const int32_t seed = startSeed == -1 ? Utils::RandomDefine::ReSetPlayRandom() : startSeed;
        if (startSeed != -1) Utils::RandomDefine::SetPlayRandomSeed(startSeed);
        NewGameAnalyze(from, seed);
        if (!DragGuided() && Analyze()) Analyze()->ResetData();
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
    _canSave = true;
    SetOperateState(true, ForbidReason::OutGame);
}

void LogicManager::NewGameAnalyze(StartGameFrom from, int32_t seed) {
    if (Data::Random::RandomDataManager::Instance) Data::Random::RandomDataManager::Instance->UpdateForStartGame(seed);
    Data::Game::GameDataManager::Instance->UpdateForStartGame();
    if (Analyze()) Analyze()->UpdateForStartGame();
    Messager::Dispatch<MessageCmd::OnFloorNumChange>();
    if (Events()) Events()->SendCreateEvent(static_cast<int32_t>(from));
}

void LogicManager::GameReplay(StartGameFrom from) {
    CommonHandler::DoGameEnd();
    Play::PlayManager::Instance->SwitchState(Play::RoundState::Replay);
    _from = from;
    Data::Game::GameDataManager::Instance->SetGameEnd(true);
}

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
    if (!_canSave || !Play::PlayManager::Instance) return;
    Play::PlayManager::Instance->Save(!DragGuided());
    if (Data::Random::RandomDataManager::Instance) Data::Random::RandomDataManager::Instance->SaveData();
}

void LogicManager::DoApplicationPause(bool pauseStatus) {
    if (pauseStatus) {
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
    const bool normal = analyze && analyze->IsNormalRound();
    // The break-record effect (EffectViewManager.BreakRecord) comes with the effect runtime.
    if (normal) model.UpdateCellGroup();
    // The lightning hints of the panel (PlayViewManager.FindHintForLightning) come with the play view facade.
    const bool lvUpRound = analyze && analyze->Data().IsLvUpRound;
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
        GuideData()->UpdateForRound(normal && model.IsUseBlockCanRotate() && !isGameEnd, GuideData()->HasRotateGuided(),
                                    level.CurLevel(), combos, rotateRound, analyze && analyze->IsFirstGame());
    }
    if (lvUpRound && Events()) Events()->SendLvEvent(1);
    if (Timers()) {
        Timers()->StartRoundTimer();
        Timers()->ResetDragGameTime();
    }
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
    // GameBestFail when the record was broken, else GameFail, queued: opened once the screen manager can open
    // pages.
}

// ---- placement ----

bool LogicManager::IsReady() const {
    const Play::PlayManager* play = Play::PlayManager::Instance;
    if (!play || play->IsRunning) return false;
    if (!CanOperate()) return false;
    return !(Data::Props::PropsDataManager::Instance && Data::Props::PropsDataManager::Instance->IsUsingProps);
}

void LogicManager::WaitReady(int32_t time) {
    _waitReady = Engine::DelayedTasks::Add(time, Engine::Ref<Engine::Object>(this),
                                           [this] { SetOperateState(true, ForbidReason::BlockMove); });
}

void LogicManager::FillBlock(Data::Play::BlockData& block, int32_t x, int32_t y, bool isForceBack) {
    PlayDataManager& model = *PlayDataManager::Instance;
    Play::PlayManager& play = *Play::PlayManager::Instance;
    const bool allowed = !Guides() || Guides()->CheckFillGuide(x, y);
    bool testFailed = false;
    if (allowed && !isForceBack && IsReady()) {
        if (model.GridData->FillTest(x, y, block)) {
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
            auto cmd = std::make_shared<Play::FillBlockCmd>();
            cmd->Init(x, y, held);
            play.AddCmd(cmd);
            play.SwitchState(Play::RoundState::Idle);
            model.BlockDone(slot);
            // VIEW_USE_DONE
            AddPlaceScore(count);
            play.SetGenerateOn(true);
            return;
        }
        testFailed = true;
    }
    if (testFailed && Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::BlockReturn);
    // VIEW_USE_BACK
    SetOperateState(false, ForbidReason::BlockMove);
    WaitReady(BlockMoveLockMs);
}

void LogicManager::AddPlaceScore(int32_t placeCount) {
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    const int32_t oldTotal = level.TotalScoreDay();
    level.AddPlaceScore(placeCount);
    Messager::Dispatch<MessageCmd::OnScoreChange>();
    CheckLevelUp();
    if (Events()) Events()->SendTotalScoreDayEvent(oldTotal, level.TotalScoreDay());
}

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
    if (analyze && analyze->IsGuideScore()) {
        level.AddGuideElimScore(elimCount);
    } else {
        level.AddElimScore(elimCount, comboTimes, isLightning);
    }
    if (auto* task = Data::Task::TaskDataManager::Instance) {
        task->UpdateForElim(color, elimCount);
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
    level.AddBombScore(elimCount, comboTimes, bombCount);
    if (auto* task = Data::Task::TaskDataManager::Instance) task->UpdateForScore(level.CurScore());
    // No score message: the lightning's effect sequence counts the display up bomb by bomb.
    CheckLevelUp();
    if (Platform::Analyze::AnalyzeMgr::Inst)
        Platform::Analyze::AnalyzeMgr::Inst->SendTotalScoreDayEvent(oldTotal, level.TotalScoreDay());
}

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
    if (Data::Game::GameDataManager::Instance->IsFailState()) return true;
    const bool canRotate = Data::Guide::GuideDataManager::Instance && Data::Guide::GuideDataManager::Instance->CanRotate();
    return PlayDataManager::Instance->IsGameEnd(canRotate);
}

void LogicManager::TimerStart() {
    if (_isRunning) return;
    _timer = Engine::Time::time();
    _isRunning = true;
}

void LogicManager::TimerPause() {
    if (!_isRunning) return;
    if (Data::Timer::TimerDataManager::Instance)
        Data::Timer::TimerDataManager::Instance->TimerPause(Engine::Time::time() - _timer);
    _isRunning = false;
}

float LogicManager::GetLeaveTime() const { return _isRunning ? Engine::Time::time() - _timer : 0.0f; }

}  // namespace Logic

namespace Logic {

// ---- props on the board ----

void LogicManager::OnClickPropsOnGrid(Data::Play::CellPos pos) {
    if (!CanOperate()) return;
    // A tap off the board comes as (-1, -1).
    if (pos.X < 0 && pos.Y < 0) return;
    if (Guides()) Guides()->GuideForClickGrid(pos.X, pos.Y);
    Data::Props::PropsDataManager* props = Data::Props::PropsDataManager::Instance;
    if (!props || !props->IsUsingProps) return;
    // The turn engine's prop targets (IsSelectForProps, FindForHammer, FindForDye, FindForElimGroup) come with
    // the prop commands; until then no cell is selectable and the selection stays as it was.
}

}  // namespace Logic
