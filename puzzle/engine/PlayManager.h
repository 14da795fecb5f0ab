#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/engine/IState.h"
#include "puzzle/engine/RoundState.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/OrderedMap.h"
#include "puzzle/model/PlayMatch.h"

namespace Config {
class ConfLevelUp;
}

namespace Logic::Play {

// The turn engine: plays out everything between two moves of the player (settling, matching, elimination,
// rising rows, dealing, the game-end test) through a round state machine and two lists of play commands.
// It advances once per frame from the per-frame message, and only while a turn runs.
//
// Ownership: the lists share their commands with whatever the commands started; the blocks waiting to be
// split are held by shared handle, so a block that lost its last element to an elimination (the grid lets
// such blocks go) stays valid until the engine has split it.
class PlayManager {
public:
    static inline PlayManager* Instance = nullptr;
    // The match groups found by the last LoadItem pass; read by the Eliminate state.
    static inline Data::Play::PlayMatch::ComboList _combos;

    // Constructs the engine with its state objects, stores it in Instance and calls Init.
    static void Create();
    // Drops the engine (tests, and a restart of the start-up); unsubscribes it.
    static void Release();

    PlayManager();
    ~PlayManager();
    PlayManager(const PlayManager&) = delete;
    PlayManager& operator=(const PlayManager&) = delete;

    bool IsGameEnd = true;
    // The board's spike bar stands up; false once the game-over sequence has cleared the board.
    bool IsSpikeOpen = true;
    bool IsRunning = false;
    // Dealing is closed (the tutorial); a block has been placed since the last deal.
    bool _isCloseGenerate = false;
    bool _isCanGenerate = true;

    // ---- life ----
    void Init();
    void OnUpdate();
    void Reload();
    void Save(bool isSkip);
    void SetGameEnd(bool isEnd) { IsGameEnd = isEnd; }

    // ---- starting a game ----
    // Without an opening board the panel is filled at once; with one, the opening board's command builds the
    // board and the panel and a turn settles it.
    void NewGame(const Config::ConfLevelUp* conf, bool isInitGrid, int32_t initGridIndex);
    void NewGameForGuide(const Config::ConfLevelUp* conf);
    bool CanRestore() const;
    void Restore(const Config::ConfLevelUp* conf);
    void UpdateForLevel(int32_t level, const Config::ConfLevelUp* config);

    // ---- machine and commands ----
    void SwitchState(RoundState toState);
    RoundState CurState() const { return _roundState; }
    void AddCmd(const PlayCmdPtr& cmd);
    bool HasCmds() const { return !_addCmds.empty() || !_updateCmds.empty(); }
    void UpdateCmds();
    // Empties both lists; each dropped command is stopped (see BasePlayCmd::Stop).
    void ReloadCmds();
    void ResetState();
    // The running list, in its current order (tests).
    const std::vector<PlayCmdPtr>& RunningCmds() const { return _updateCmds; }
    const std::vector<PlayCmdPtr>& QueuedCmds() const { return _addCmds; }
    IState* GetState(RoundState state) const;

    // ---- dealing ----
    bool CanFillBlockPanel() const;
    void ForceFillBlockPanel();
    void FillBlockPanel();
    void FullUpBlockPanel();
    void GenerateManyBlock(bool hasStar, int32_t num, int32_t scoreBestLv, int32_t birthRound);
    void SetCloseGenerate(bool isOn) { _isCloseGenerate = isOn; }
    void SetGenerateOn(bool flag) { _isCanGenerate = flag; }

    // ---- props (the controller aims and uses them between turns) ----
    // Whether the cell holds an element a prop may aim at: never during a turn or after the game's end, nor
    // off the board.
    bool IsSelectForProps(const Data::Play::CellPos& pos) const;
    // Each search fills the facade's selection list and shows the selection; false when it found nothing.
    bool FindForHammer(const Data::Play::CellPos& pos);
    bool FindForDye(const Data::Play::CellPos& pos, int32_t count);
    bool FindForElimGroup(const Data::Play::CellPos& pos);
    void ShowSelectEffect(const std::vector<Data::Play::ElementData*>& elems);
    // Each use starts a turn with the prop's command on the last selection.
    void UseHammer();
    void UseDye(const Data::Play::CellPos& pos);
    void UseElimGroup();

    // ---- bomb flights (run on the root object, outside the command lists) ----
    // Remembers a started flight so that a reload can stop it; flights end in the order they started.
    void TrackBombFlight(Engine::Component* host, Engine::RoutineHandle handle);
    void BombFlightEnded();
    size_t BombFlights() const { return _bombFlights.size(); }
    // Stops every running flight and lifts the StarFly lock they hold.
    void StopBombFlights();

    // ---- combo bookkeeping (the count lives in the saved game record) ----
    int32_t GetCombo() const;
    void AddCombo();
    void ReloadCombo();
    void SetCanAddCombo(bool flag) { _canAddCombo = flag; }

    // ---- elimination bookkeeping ----
    void EliminateCombo(const Data::Play::CellSet& combo, bool bomb);
    void EliminateElements(const std::vector<Data::Play::ElementData*>& elems);
    // Queues the lightning command for the cells (the LoadItem state's own set, which it empties later).
    void EliminateLightning(const Data::Play::CellSet& cells);
    void AddSplitBlock(const Data::Play::CellSet& cells);
    void SplitBlock();
    void ReloadSplitBlock() { _splitBlocks.clear(); }
    // The blocks waiting to be split, in the order they were added (tests).
    const std::vector<Data::Play::BlockPtr>& SplitBlocks() const { return _splitBlocks; }

private:
    bool _canAddCombo = true;
    RoundState _roundState = RoundState::None;
    IState* _curState = nullptr;
    // One object per reachable state, created in this order: Idle, AutoMove, Eliminate, LoadItem, GoUp,
    // BombStar, Info, GameEnd, Revive, Replay, RoundEnd.
    std::vector<std::pair<RoundState, std::unique_ptr<IState>>> _stateMap;
    std::vector<Data::Play::BlockPtr> _listGenerate;
    std::vector<PlayCmdPtr> _addCmds;
    std::vector<PlayCmdPtr> _updateCmds;
    struct BombFlight {
        Engine::Ref<Engine::Component> host;
        Engine::RoutineHandle handle;
    };
    std::vector<BombFlight> _bombFlights;
    // Insertion-ordered, each block once.
    std::vector<Data::Play::BlockPtr> _splitBlocks;
};

}  // namespace Logic::Play
