/*
 * Drives a turn by stepping play commands and then the current round state once per frame, and
 * holds the entry points that start, save, restore and abandon a game. Commands enter through a
 * queue and join the running list at the end of a command pass; states and props add them and
 * SwitchState moves the turn on. IsRunning gates the whole frame step, so switching to None
 * freezes the commands as well as the states. Eliminations also feed a list of blocks to split,
 * which is saved and restored with the board. Most work goes through the model singleton, which
 * has to exist before a game is started.
 */
#include "puzzle/engine/PlayManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "control/controller/LogicManager.h"
#include "control/data/AnalyzeDataManager.h"
#include "framework/app/Registry.h"
#include "framework/message/Messager.h"
#include "framework/random/RandomDefine.h"
#include "puzzle/engine/EliminateColorCmd.h"
#include "puzzle/engine/EliminateLightningCmd.h"
#include "puzzle/engine/FillGridCmd.h"
#include "puzzle/engine/UseDyeCmd.h"
#include "puzzle/engine/UseElimGroupCmd.h"
#include "puzzle/engine/UseHammerCmd.h"
#include "control/data/PropsDataManager.h"
#include "control/data/GameDataManager.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/engine/states/AutoMoveState.h"
#include "puzzle/engine/states/BombStarState.h"
#include "puzzle/engine/states/EliminateState.h"
#include "puzzle/engine/states/GameEndState.h"
#include "puzzle/engine/states/GoUpState.h"
#include "puzzle/engine/states/IdleState.h"
#include "puzzle/engine/states/InfoState.h"
#include "puzzle/engine/states/LoadItemState.h"
#include "puzzle/engine/states/ReplayState.h"
#include "puzzle/engine/states/ReviveState.h"
#include "puzzle/engine/states/RoundEndState.h"
#include "puzzle/model/BlockGenerator.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

using Data::Play::PlayDataManager;

namespace {
std::unique_ptr<PlayManager> g_owned;
// Tests that make an engine by hand leave none behind.
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("Logic::Play::PlayManager", [] { PlayManager::Release(); });
}  // namespace

// Releases an earlier engine first, so its OnUpdate subscription cannot linger beside the new one.
// Instance is set before Init but after construction, so the state objects' constructors must not
// rely on it.
void PlayManager::Create() {
    Release();
    g_owned = std::make_unique<PlayManager>();
    Instance = g_owned.get();
    Instance->Init();
}

// The order matters: the frame message is cut first, then commands and flights are stopped while
// Instance still points to the engine, and only then is the object destroyed. _combos is static
// and would outlive the engine, so it is emptied by hand. Without an owned engine nothing happens.
void PlayManager::Release() {
    if (!g_owned) return;
    Message::Messager::Remove(Message::MessageCmd::OnUpdate, g_owned.get(), &PlayManager::OnUpdate);
    g_owned->ReloadCmds();
    g_owned->StopBombFlights();
    Instance = nullptr;
    g_owned.reset();
    _combos.clear();
}

// The states live behind unique_ptr, so the raw _curState pointer stays valid however the vector
// stores its entries. The reserved sizes only avoid early reallocations; they are not limits.
PlayManager::PlayManager() {
    _listGenerate.reserve(3);
    _addCmds.reserve(10);
    _updateCmds.reserve(10);
    _stateMap.emplace_back(RoundState::Idle, std::make_unique<IdleState>());
    _stateMap.emplace_back(RoundState::AutoMove, std::make_unique<AutoMoveState>());
    _stateMap.emplace_back(RoundState::Eliminate, std::make_unique<EliminateState>());
    _stateMap.emplace_back(RoundState::LoadItem, std::make_unique<LoadItemState>());
    _stateMap.emplace_back(RoundState::GoUp, std::make_unique<GoUpState>());
    _stateMap.emplace_back(RoundState::BombStar, std::make_unique<BombStarState>());
    _stateMap.emplace_back(RoundState::Info, std::make_unique<InfoState>());
    _stateMap.emplace_back(RoundState::GameEnd, std::make_unique<GameEndState>());
    _stateMap.emplace_back(RoundState::Revive, std::make_unique<ReviveState>());
    _stateMap.emplace_back(RoundState::Replay, std::make_unique<ReplayState>());
    _stateMap.emplace_back(RoundState::RoundEnd, std::make_unique<RoundEndState>());
}

PlayManager::~PlayManager() = default;

void PlayManager::Init() { Message::Messager::Add(Message::MessageCmd::OnUpdate, this, &PlayManager::OnUpdate); }

// Commands step before the state, so the state sees a list from which this frame's finished
// commands are gone. A command queued by a state in frame 1 joins the running list at the end of
// frame 2's command pass and takes its first step in frame 3; one queued by another command's step
// joins in the same pass and steps a frame sooner.
void PlayManager::OnUpdate() {
    if (!IsRunning) return;
    UpdateCmds();
    // Tested after the commands have run, since one of them may have switched the machine to None.
    if (_curState) _curState->OnUpdate();
}

// Abandons the current game. The switch to None runs the current state's Exit while the commands
// still exist, and whatever that Exit queues is dropped by ReloadCmds right after. The model is
// reloaded before the views.
void PlayManager::Reload() {
    IsGameEnd = true;
    ReloadCombo();
    SwitchState(RoundState::None);
    ReloadCmds();
    ReloadSplitBlock();
    StopBombFlights();
    if (PlayDataManager::Instance) PlayDataManager::Instance->Reload();
    if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->Reload();
}

// Gathers the turn's loose ends, which are command credits, waiting blocks and the row rise, and
// hands them to the model together with the skip flag. Once the game has ended, the flag is passed
// as true whatever the caller asked.
void PlayManager::Save(bool isSkip) {
    // A save in the middle of a turn (pause, quit, a level gained) counts what the running commands took from
    // the board first, so the saved score goes with the saved board. A copy: crediting may save again.
    std::vector<PlayCmdPtr> running = _updateCmds;
    running.insert(running.end(), _addCmds.begin(), _addCmds.end());
    for (const PlayCmdPtr& cmd : running) cmd->CreditForSave();
    // The blocks waiting to be split go with the board, so a resumed turn splits them as this one would.
    std::vector<const Data::Play::BlockData*> waiting;
    // Collected after the crediting above, so the list reflects what it may have changed. The raw
    // pointers rely on _splitBlocks keeping the blocks alive during the call.
    for (const Data::Play::BlockPtr& block : _splitBlocks) waiting.push_back(block.get());
    // So does the row rise: after this turn's rows have risen, the resumed turn must not raise them again.
    const auto* goUp = static_cast<const GoUpState*>(GetState(RoundState::GoUp));
    if (PlayDataManager::Instance)
        PlayDataManager::Instance->Save(isSkip || IsGameEnd, waiting, goUp ? goUp->Carry() : Data::Play::GoUpCarry{});
}

// Without an opening board this only fills the panel and leaves the machine as it is, so no turn
// starts. With one, the command is queued before the switch and is already pending when Idle is
// entered.
void PlayManager::NewGame(const Config::ConfLevelUp* conf, bool isInitGrid, int32_t initGridIndex) {
    IsGameEnd = false;
    PlayDataManager::Instance->LoadLevelConfig(conf);
    if (!isInitGrid) {
        FullUpBlockPanel();
        return;
    }
    // The opening board deals the panel itself; the turn that follows settles and matches it.
    auto cmd = std::make_shared<FillGridCmd>();
    cmd->Init(initGridIndex, -1, true, true, true);
    AddCmd(cmd);
    SwitchState(RoundState::Idle);
}

void PlayManager::NewGameForGuide(const Config::ConfLevelUp* conf) {
    IsGameEnd = false;
    PlayDataManager::Instance->LoadLevelConfig(conf);
}

bool PlayManager::CanRestore() const { return PlayDataManager::Instance && PlayDataManager::Instance->CanRestore(); }

// The model is restored first, because the split blocks, the row-rise carry and the views are all
// taken from it. The turn starts last, so Idle's Enter finds the whole restored state in place.
void PlayManager::Restore(const Config::ConfLevelUp* conf) {
    IsGameEnd = false;
    PlayDataManager& model = *PlayDataManager::Instance;
    model.LoadLevelConfig(conf);
    model.Restore();
    // Blocks left from an earlier game must not mix with the restored ones.
    ReloadSplitBlock();
    for (const Data::Play::BlockPtr& block : model.GetPlayRestore().RestoredSplitBlocks()) _splitBlocks.push_back(block);
    if (auto* goUp = static_cast<GoUpState*>(GetState(RoundState::GoUp)))
        goUp->SetCarry(model.GetPlayRestore().RestoredGoUp());
    if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->Restore();
    const bool firstGame = Data::Analyze::AnalyzeDataManager::Instance &&
                           Data::Analyze::AnalyzeDataManager::Instance->IsFirstGame();
    model.UpdateForStartGame(firstGame);
    SwitchState(RoundState::Idle);
}

void PlayManager::UpdateForLevel(int32_t level, const Config::ConfLevelUp* config) {
    PlayDataManager::Instance->UnlockForLv(level);
    PlayDataManager::Instance->LoadLevelConfig(config);
}

// Linear search over the few states; None has no entry and gives null.
IState* PlayManager::GetState(RoundState state) const {
    for (const auto& [key, object] : _stateMap) {
        if (key == state) return object.get();
    }
    return nullptr;
}

// Switching to the current state does nothing, so its Exit and Enter are not run again. Exit still
// sees the old value in CurState, while Enter sees the new one with IsRunning already true. Enter
// comes last, so a state may switch again from inside it without this call overwriting the result.
void PlayManager::SwitchState(RoundState toState) {
    if (toState == _roundState) return;
    if (_roundState != RoundState::None && _curState) _curState->Exit();
    _roundState = toState;
    if (toState != RoundState::None) {
        IsRunning = true;
        _curState = GetState(toState);
        if (!_curState) {
            Engine::Log::Error("[PlayManager] no state object for state " + std::to_string(static_cast<int32_t>(toState)) +
                               "; the turn waits in it");
            // IsRunning stays true with a null _curState, so queued commands still advance
            // although no state does.
            return;
        }
        _curState->Enter();
    } else {
        IsRunning = false;
        _curState = nullptr;
    }
}

void PlayManager::AddCmd(const PlayCmdPtr& cmd) {
    if (!cmd) return;
    _addCmds.push_back(cmd);
}

// Steps each running command once, from last to first, and gathers the finished ones at the tail
// so that one resize drops them. New commands wait in _addCmds until the pass is over, so the list
// does not grow while it is walked.
void PlayManager::UpdateCmds() {
    const size_t n = _updateCmds.size();
    size_t removed = 0;
    for (size_t k = n; k-- > 0;) {
        // Keep the command alive through its own step even if something inside it reloads the engine.
        PlayCmdPtr cmd = _updateCmds[k];
        cmd->OnUpdate();
        if (cmd->IsDone) {
            // The tail slot before those already filled. With A, B, C, D where D and B finish, D
            // stays at 3, then B at 1 swaps with C at 2, and resizing to 2 leaves A, C. The
            // swapped-in command has already been stepped, as its index was higher; survivors may
            // change their order.
            const size_t target = n - 1 - removed;
            ++removed;
            if (k < target) std::swap(_updateCmds[k], _updateCmds[target]);
        }
    }
    if (removed > 0) _updateCmds.resize(n - removed);
    if (!_addCmds.empty()) {
        _updateCmds.insert(_updateCmds.end(), _addCmds.begin(), _addCmds.end());
        _addCmds.clear();
    }
}

// Queued commands are stopped too, even those that never took a step, so Stop has to cope with a
// command that has only been set up.
void PlayManager::ReloadCmds() {
    // Taken out first: a stop may reach code that looks at the lists.
    std::vector<PlayCmdPtr> dropped;
    dropped.swap(_updateCmds);
    dropped.insert(dropped.end(), _addCmds.begin(), _addCmds.end());
    _addCmds.clear();
    for (const PlayCmdPtr& cmd : dropped) cmd->Stop();
}

void PlayManager::ResetState() {
    for (const auto& [key, object] : _stateMap) object->Reset();
}

// Every gate must be open: the controller allows dealing, dealing is not closed, a block was
// placed since the last deal, and the panel accepts new blocks.
bool PlayManager::CanFillBlockPanel() const {
    if (!LogicManager::Instance || !LogicManager::Instance->CanGenerateBlock()) return false;
    if (_isCloseGenerate) return false;
    if (!_isCanGenerate) return false;
    return PlayDataManager::Instance->BlockPanel->CanGenerate();
}

// Skips the gates but closes _isCanGenerate afterwards, so FillBlockPanel deals nothing more until
// SetGenerateOn(true) opens it again.
void PlayManager::ForceFillBlockPanel() {
    if (LogicManager::Instance) LogicManager::Instance->GenerateBlock();
    PlayDataManager::Instance->SavePlayRecordGenerate();
    _isCanGenerate = false;
}

void PlayManager::FillBlockPanel() {
    if (CanFillBlockPanel()) ForceFillBlockPanel();
}

// Asks for one generation per missing block, with the count fixed before the loop. It neither
// checks the dealing gates nor closes _isCanGenerate.
void PlayManager::FullUpBlockPanel() {
    const int32_t n = PlayDataManager::Instance->BlockPanel->GetNeedNum();
    for (int32_t i = 0; i < n; ++i) {
        if (LogicManager::Instance) LogicManager::Instance->GenerateBlock();
    }
}

// Makes up to num blocks that differ from each other where possible, then adds them to the panel
// and the view in a random order. Slots are generated from the highest down, so _listGenerate
// starts with the highest slot.
void PlayManager::GenerateManyBlock(bool hasStar, int32_t num, int32_t scoreBestLv, int32_t birthRound) {
    if (num <= 0) return;
    PlayDataManager& model = *PlayDataManager::Instance;
    _listGenerate.clear();
    // Drawn even when no star is wanted, so hasStar does not change which draws are made here.
    const int32_t starPos = Utils::RandomDefine::GetPlayRandom("StarPos", 0, num);
    for (int32_t index = num - 1; index >= 0; --index) {
        int32_t attempt = 0;
        const bool star = hasStar && index == starPos;
        while (true) {
            Data::Play::GenType type = Data::Play::GenType::Normal;
            if (index == 0) {
                type = Data::Play::GenType::None;
            } else if (index == 2) {
                // Inside the retry loop, so each new attempt for slot 2 also draws a new type.
                type = static_cast<Data::Play::GenType>(Utils::RandomDefine::GetPlayRandom("GenerateGenType", 0, 4));
            }
            Data::Play::BlockPtr block = model.OnlyGenerateBlock(star, type, static_cast<Data::Play::BlockPos>(index),
                                                                 scoreBestLv, birthRound);
            if (!block) {
                // The generator gave nothing for this slot: it stays empty for this deal.
                Engine::Log::Error("[PlayManager] the generator gave no block for slot " + std::to_string(index) +
                                   "; the slot stays empty in this deal");
                break;
            }
            bool same = false;
            // Attempts 0 to 9 are compared with the earlier blocks; after ten duplicates the
            // eleventh candidate is accepted unchecked, which keeps the loop from running forever.
            if (attempt <= 9) {
                for (const Data::Play::BlockPtr& earlier : _listGenerate) {
                    if (earlier->CheckSame(*block)) {
                        same = true;
                        break;
                    }
                }
            }
            if (same) {
                ++attempt;
                continue;
            }
            _listGenerate.push_back(block);
            break;
        }
    }
    // The two order draws belong to every deal, also one whose blocks the generator could not all make.
    const int32_t count = static_cast<int32_t>(_listGenerate.size());
    const int32_t first = Utils::RandomDefine::GetPlayRandom("FirstGeneratePos", 0, count);
    if (count > 0) {
        model.BlockPanel->AddBlockData(_listGenerate[static_cast<size_t>(first)]);
        PlayViews::AddBlockView(_listGenerate[static_cast<size_t>(first)].get());
    }
    const int32_t order = Utils::RandomDefine::GetPlayRandom("UpdateGeneratePos", 0, 100);
    // The rest follows forwards or backwards. With three blocks the list holds slots 2, 1, 0; if
    // first is 1, an order of 20 deals slots 1, 2, 0 and an order of 70 deals 1, 0, 2.
    if (order < 50) {
        for (int32_t i = 0; i < count; ++i) {
            if (i == first) continue;
            model.BlockPanel->AddBlockData(_listGenerate[static_cast<size_t>(i)]);
            PlayViews::AddBlockView(_listGenerate[static_cast<size_t>(i)].get());
        }
    } else {
        for (int32_t i = count - 1; i >= 0; --i) {
            if (i == first) continue;
            model.BlockPanel->AddBlockData(_listGenerate[static_cast<size_t>(i)]);
            PlayViews::AddBlockView(_listGenerate[static_cast<size_t>(i)].get());
        }
    }
}

bool PlayManager::IsSelectForProps(const Data::Play::CellPos& pos) const {
    if (IsGameEnd || IsRunning) return false;
    const Data::Play::CellData* cell = PlayDataManager::Instance->GridData->GetCellAt(pos.X, pos.Y);
    return cell && cell->Element;
}

// The model's search result is also the PropsElems list that UseHammer reads later, so the find
// must come before the use.
bool PlayManager::FindForHammer(const Data::Play::CellPos& pos) {
    const auto& elems = PlayDataManager::Instance->GetHammerData(pos);
    if (elems.empty()) return false;
    ShowSelectEffect(elems);
    return true;
}

bool PlayManager::FindForDye(const Data::Play::CellPos& pos, int32_t count) {
    const auto& elems = PlayDataManager::Instance->GetDyeData(pos, count);
    if (elems.empty()) return false;
    ShowSelectEffect(elems);
    return true;
}

bool PlayManager::FindForElimGroup(const Data::Play::CellPos& pos) {
    const auto& elems = PlayDataManager::Instance->GetElimGroupData(pos);
    if (elems.empty()) return false;
    ShowSelectEffect(elems);
    return true;
}

void PlayManager::ShowSelectEffect(const std::vector<Data::Play::ElementData*>& elems) {
    if (Board::GridView* grid = PlayViews::Grid()) {
        // The previous highlight goes first, otherwise two selections would show at once.
        grid->HideSelectEffect();
        grid->ShowSelectEffect(elems);
    }
}

namespace {
// A prop used without a selection would act on nothing; the controller only uses one after a find.
bool HasSelection(const char* prop) {
    if (!PlayDataManager::Instance->PropsElems.empty()) return true;
    Engine::Log::Warning(std::string("[PlayManager] ") + prop + " used without a selection; nothing happens");
    return false;
}
}  // namespace

// Props are used while the machine is at rest: the command waits in the queue until the switch to
// Idle sets IsRunning and frames start to advance it.
void PlayManager::UseHammer() {
    if (!HasSelection("Hammer")) return;
    auto cmd = std::make_shared<UseHammerCmd>();
    cmd->Init(PlayDataManager::Instance->PropsElems);
    AddCmd(cmd);
    SwitchState(RoundState::Idle);
}

void PlayManager::UseDye(const Data::Play::CellPos& pos) {
    (void)pos;
    if (!HasSelection("Dye")) return;
    auto cmd = std::make_shared<UseDyeCmd>();
    cmd->Init(PlayDataManager::Instance->PropsElems);
    AddCmd(cmd);
    SwitchState(RoundState::Idle);
}

void PlayManager::UseElimGroup() {
    if (!HasSelection("ElimGroup")) return;
    auto cmd = std::make_shared<UseElimGroupCmd>();
    const Data::Play::CellPos pos =
        Data::Props::PropsDataManager::Instance ? Data::Props::PropsDataManager::Instance->SelectPos : Data::Play::CellPos{-1, -1};
    // The aimed cell goes along with the elements; without a props manager it is -1, -1, which
    // lies off the board.
    cmd->Init(PlayDataManager::Instance->PropsElems, pos);
    AddCmd(cmd);
    SwitchState(RoundState::Idle);
}

void PlayManager::EliminateLightning(const Data::Play::CellSet& cells) {
    auto cmd = std::make_shared<EliminateLightningCmd>();
    cmd->Init(cells);
    AddCmd(cmd);
}

void PlayManager::TrackBombFlight(Engine::Component* host, Engine::RoutineHandle handle) {
    _bombFlights.push_back({Engine::Ref<Engine::Component>(host), handle});
}

// Drops the oldest entry, as the caller does not say which flight ended: with A and B tracked, the
// first call removes A. An empty list is accepted, for a call that comes after StopBombFlights.
void PlayManager::BombFlightEnded() {
    if (!_bombFlights.empty()) _bombFlights.erase(_bombFlights.begin());
}

// The early return leaves the StarFly lock untouched when no flight is tracked.
void PlayManager::StopBombFlights() {
    if (_bombFlights.empty()) return;
    std::vector<BombFlight> flights;
    // Swapped out before stopping, so a BombFlightEnded call made by a stopping routine cannot
    // change the list being walked.
    flights.swap(_bombFlights);
    for (const BombFlight& flight : flights) {
        if (Engine::Component* host = flight.host.Get()) host->StopRoutine(flight.handle);
    }
    // The stopped flights never reach their unlock: the next game must not start with drags refused.
    if (LogicManager::Instance) LogicManager::Instance->SetOperateState(true, ForbidReason::StarFly);
}

int32_t PlayManager::GetCombo() const { return Data::Game::GameDataManager::Instance->Combos(); }

// Does nothing while SetCanAddCombo(false) holds, so eliminations then go on with an unchanged
// count.
void PlayManager::AddCombo() {
    if (_canAddCombo) Data::Game::GameDataManager::Instance->SetCombos(Data::Game::GameDataManager::Instance->Combos() + 1);
}

void PlayManager::ReloadCombo() { Data::Game::GameDataManager::Instance->SetCombos(0); }

// The blocks are looked up through the cells' elements, so this has to happen before the command
// is queued and starts to eliminate them. The combo count is read here and not raised; a caller
// that wants this elimination counted must raise it first.
void PlayManager::EliminateCombo(const Data::Play::CellSet& combo, bool bomb) {
    AddSplitBlock(combo);
    SplitBlock();
    auto cmd = std::make_shared<EliminateColorCmd>();
    cmd->Init(combo, GetCombo(), bomb);
    AddCmd(cmd);
}

// Raises the combo before EliminateCombo reads it, so a count of 2 reaches the command as 3. Null
// elements and those without a cell are left out, but the combo rises even if none remain.
void PlayManager::EliminateElements(const std::vector<Data::Play::ElementData*>& elems) {
    AddCombo();
    Data::Play::CellSet cells;
    for (Data::Play::ElementData* e : elems) {
        if (e && e->Parent) cells.Add(e->Parent->Pos(), e->Parent);
    }
    EliminateCombo(cells, false);
}

void PlayManager::AddSplitBlock(const Data::Play::CellSet& cells) {
    for (const auto& [pos, cell] : cells) {
        if (!cell || !cell->Element || !cell->Element->Block) continue;
        // Turns the element's raw block pointer into a shared handle, which keeps the block alive
        // until it is split. A block not owned by a shared pointer gives null and is skipped.
        Data::Play::BlockPtr block = cell->Element->Block->weak_from_this().lock();
        if (!block) continue;
        // Three cells of one block add it once, so it is not split three times.
        if (std::find(_splitBlocks.begin(), _splitBlocks.end(), block) == _splitBlocks.end())
            _splitBlocks.push_back(std::move(block));
    }
}

// With SplitBlockAfterElim off, the function returns before the swap and the blocks stay on the
// list until ReloadSplitBlock clears it.
void PlayManager::SplitBlock() {
    if (!Data::Play::PlayDataDefine::SplitBlockAfterElim || _splitBlocks.empty()) return;
    // Taken out first: the list is emptied whatever the split does.
    std::vector<Data::Play::BlockPtr> blocks;
    blocks.swap(_splitBlocks);
    for (const Data::Play::BlockPtr& block : blocks) {
        PlayDataManager::Instance->SplitBlockOneByOne(*block);
        // The old block keeps its element list: each of those elements shows its split.
        for (const Data::Play::ElementPtr& e : block->Elements) {
            if (Board::ElementView* view = PlayViews::Element(e.get())) view->SplitAnim();
        }
    }
}

}  // namespace Logic::Play
