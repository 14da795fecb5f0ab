#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/DelayedTasks.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "framework/config/PropsType.h"
#include "puzzle/engine/RoundState.h"
#include "puzzle/model/CellPos.h"
#include "puzzle/model/PlayEnums.h"
#include "puzzle/model/PlayMatch.h"

namespace Data::Play {
class BlockData;
}
namespace Board {
class BlockView;
}
namespace Engine {
struct PointerEventData;
}
namespace Logic::Play {
class PlayManager;
}

namespace Logic {

using Play::ForbidReason;
using Play::StartGameFrom;

// The game controller: stands between the player (pages, the block panel) and the turn engine. A component of
// the root object (start-up step 12); it sets Instance when it is created and clears it when destroyed.
//
// What the turn engine calls of it lives here: dealing, the scoring hooks of the elimination, the game-end
// test, the play timer and the operation lock.
class LogicManager : public Engine::Component {
public:
    static inline LogicManager* Instance = nullptr;

    // How long a refused block keeps the lock (BlockMove), in ms.
    static constexpr int32_t BlockMoveLockMs = 150;

    // ---- lifecycle ----
    // Starts a game, or resumes the saved one unless restart is set; startSeed -1 asks for a new clock seed.
    // Without a level row nothing starts (logged).
    void StartGame(bool restart, StartGameFrom from, int32_t startSeed);
    // Ends the game and starts the restart sequence (the turn engine's replay state, then OnPlayReplay).
    void GameReplay(StartGameFrom from);
    // The restart proper: the controller's state reloaded, the timer on, a new game from the seed.
    void OnPlayReplay(int32_t seed);
    // Continues a lost game through the turn engine's revive step.
    void Revive();
    // Props mode off, the game flags back to a new game's, and OutGame held until the next StartGame.
    void Reload();
    // The game in progress into the store record (in memory); nothing before the first StartGame.
    void Save();
    // Pause (also quit): the timer stops and the game is saved; resume: the timer runs again.
    void DoApplicationPause(bool pauseStatus);
    // True while a recorded game plays back; no playback exists yet, so always false.
    bool IsReplay() const { return _isReplay; }
    // During playback only: dealing opens again when a tutorial group ends or is added.
    void UpdateForGuide(int32_t id);
    // The board's idle-hint timer fired.
    void TimeOut();
    // True once the first StartGame of the process ran (Save acts only then).
    bool CanSave() const { return _canSave; }
    StartGameFrom From() const { return _from; }

    // ---- placement ----
    // Places the block at (x, y) or refuses it (flies back, BlockMove for 150 ms).
    void FillBlock(Data::Play::BlockData& block, int32_t x, int32_t y, bool isForceBack);
    // No turn runs, the lock is free and no prop is in use.
    bool IsReady() const;
    // Lifts BlockMove after time ms (the refusal's lock).
    void WaitReady(int32_t time);
    // Points for a placed block of placeCount elements, then the level-up chain.
    void AddPlaceScore(int32_t placeCount);

    // ---- block input (the block panel's touches) ----
    // Whether the drag of view may start: a view, a game that runs, the tutorial allows that slot, no playback
    // and a free lock. An accepted start remembers the view as the drag target.
    bool DoUseBlockOnDragStart(const Engine::PointerEventData& e, Board::BlockView* view);
    // The target follows the pointer, lifted over the finger; a new cell under it refreshes the preview.
    void DoUseBlockOnDrag(const Engine::PointerEventData& e);
    // The release (isForceBack: a page opened; e may be null): placement at the cell under the block or refusal.
    void DoUseBlockOnDragEnd(const Engine::PointerEventData* e, bool isForceBack);
    // The release over the free holder slot.
    void DoBlockDragInHolder(const Engine::PointerEventData* e);
    // A tap on a panel block: told to the tutorial; turns the block once rotation is unlocked.
    void DoBlockOnClick(const Engine::PointerEventData& e, Board::BlockView* view);
    // Moves the view's block into the free holder; the panel refills and may end the game.
    void DoHolder(Board::BlockView* view);
    // Turns the view's block when it may turn; the rotate sound plays in every case.
    void DoRotate(Board::BlockView* view);
    // Shows the landing preview of the target at the remembered cell, or hides it.
    void CheckViewHint(bool checkReady);
    // A drag is in progress (the play page reads it).
    bool Dragging() const { return TargetBlock() != nullptr; }
    // The dragged view while its block is still in its panel slot; null otherwise.
    Board::BlockView* TargetBlock() const;
    // The board cell under the dragged block at the last lookup.
    Data::Play::CellPos DraggingCell() const { return {_draggingX, _draggingY}; }

    // ---- operation lock ----
    // true lifts the reason, false adds it; a set, so adding twice and lifting once unlocks.
    void SetOperateState(bool flag, ForbidReason reason);
    bool CanOperate() const { return _setForbidOperate.empty(); }
    bool IsForbidden(ForbidReason reason) const;

    // ---- dealing ----
    bool CanGenerateBlock() const { return true; }
    // Deals new blocks into the empty panel slots; the order of these calls is the order of play-stream draws.
    void GenerateBlock();

    // ---- scoring hooks ----
    // Once per removed element, with the elimination command's combo count.
    void AddElimScore(int32_t comboTimes, bool isLightning, int32_t elimCount, Data::Play::ItemColor color);
    // Once per lightning run, with the number of lightning cells as both counts.
    void AddBombScore(int32_t comboTimes, int32_t elimCount, int32_t bombCount);
    // The elimination score the groups will bring, for display.
    int32_t CalcScore(const Data::Play::PlayMatch::ComboList& cellSets, int32_t combos) const;
    // The level-up chain after every added score: a gained level reaches the engine, the chest, the shop, the
    // tutorial and the analytics record, and the saved state is written.
    void CheckLevelUp();

    // ---- game over ----
    // The game can go no further: it is marked failed or ended, or no waiting block fits.
    bool IsGameEnd() const;

    // ---- play timer ----
    void TimerStart();
    void TimerPause();
    float GetLeaveTime() const;
    bool IsTimerRunning() const { return _isRunning; }

    // ---- bus handlers ----
    void OnPlayRoundEnd();
    void OnPlayGameEnd();
    void OnPlayGameEndAnimStop();
    void OnHomePanelStateChange(bool isOpen);
    // A tap on the board: in props mode, a cell whose prop finds a target becomes the selection.
    void OnClickPropsOnGrid(Data::Play::CellPos pos);

    // ---- props ----
    // Applies the prop to the selected cell (the preview page's apply button); nothing without a selection or
    // while a turn runs. The prop is consumed and props mode ends.
    void TryUseProps();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void Release();
    // The turn engine's target search of the prop at the cell; fills its target list and shows the selection.
    static bool FindPropsTarget(Play::PlayManager& play, Config::PropsType type, Data::Play::CellPos pos);
    // The new-game bookkeeping of StartGame: seed stored, game and analytics records started.
    void NewGameAnalyze(StartGameFrom from, int32_t seed);

    std::vector<ForbidReason> _setForbidOperate;
    bool _canSave = false;
    bool _isReplay = false;
    StartGameFrom _from = StartGameFrom::HomePage;
    Engine::DelayHandle _waitReady;
    // The drag target, with the block it showed when the drag started: a pooled view may be reused for another
    // block (the panel cleared at game over, a reload) while the player still holds it.
    Engine::Ref<Board::BlockView> _targetBlock;
    Data::Play::BlockData* _targetData = nullptr;
    int32_t _draggingX = 0;
    int32_t _draggingY = 0;
    float _timer = 0.0f;
    bool _isRunning = false;
};

}  // namespace Logic
