/*
 * Works through one step per frame: it waits for the managers, starts the game once, then
 * alternates between watching a running turn and placing the next block. _turnRunning links the
 * two halves: it is set after a placement and cleared once the play manager has stopped, which is
 * when the turn is counted and printed. Each printed line is flushed at once, so a reader on a
 * pipe has it even if the process then ends by a signal.
 */
#include "app/AutoPlayer.h"

#include <algorithm>
#include <csignal>
#include <cstdio>

#include "control/controller/LogicManager.h"
#include "control/data/GuideDataManager.h"
#include "control/data/LevelDataManager.h"
#include "framework/app/GameManager.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/LowestPlacement.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"

namespace {
int32_t Score() { return Data::Level::LevelDataManager::Instance->CurScore(); }
}  // namespace

void AutoPlayer::Update() {
    if (!GameManager::Instance || !GameManager::Instance->HasInit() || !Logic::LogicManager::Instance) {
        // The lesson counts as done before start-up ends, so that its forced entry starts no tutorial game.
        if (!_started && Data::Guide::GuideDataManager::Instance)
            Data::Guide::GuideDataManager::Instance->FinishDragGuide();
        return;
    }
    Logic::LogicManager& logic = *Logic::LogicManager::Instance;
    Logic::Play::PlayManager& play = *Logic::Play::PlayManager::Instance;
    if (!_started) {
        _started = true;
        if (Data::Guide::GuideDataManager::Instance) Data::Guide::GuideDataManager::Instance->FinishDragGuide();
        logic.TimerStart();
        logic.StartGame(false, Logic::StartGameFrom::HomePage, Seed);
        std::printf("autoplay: start score %d\n", Score());
        std::fflush(stdout);
        return;
    }
    if (_over) return;
    if (play.IsRunning) {
        // The first points after the placement's own are the turn's elimination.
        if (!_countedElim && Score() > _scoreAtPlace) {
            // Counted once per turn: with 104 points after the placement, a reading of 134 adds
            // one, and later rises add nothing until the next placement clears the flag.
            _countedElim = true;
            ++_elimTurns;
        }
        // A TermTurn of -1 cannot match, because _elimTurns starts at 0 and only grows.
        if (_countedElim && !_termSent && _elimTurns == TermTurn) {
            _termSent = true;
            std::printf("autoplay: sigterm score %d\n", Score());
            std::fflush(stdout);
            std::raise(SIGTERM);
        }
        return;
    }
    if (_turnRunning) {
        _turnRunning = false;
        ++_turns;
        std::printf("autoplay: turn %d score %d\n", _turns, Score());
        std::fflush(stdout);
    }
    if (play.IsGameEnd) {
        _over = true;
        std::printf("autoplay: game over score %d\n", Score());
        std::fflush(stdout);
        return;
    }
    if (!logic.IsReady()) return;
    if (!_readyLogged) {
        // The first moment the player may place: a new game's opening board or a resumed turn has settled.
        _readyLogged = true;
        std::printf("autoplay: ready score %d\n", Score());
        std::fflush(stdout);
    }
    if (!PlaceLowest()) return;
    // FillBlock has already added the placement's own points here, so only later points exceed
    // this mark.
    _scoreAtPlace = Score();
    _countedElim = false;
    // Stays false when the drop was refused, so no turn is counted for it.
    _turnRunning = play.IsRunning;
}

bool AutoPlayer::PlaceLowest() {
    const Data::Play::Placement best = Data::Play::FindLowestPlacement(*Data::Play::PlayDataManager::Instance);
    if (!best.Block) return false;
    Logic::LogicManager::Instance->FillBlock(*best.Block, best.X, best.Y, false);
    return true;
}
