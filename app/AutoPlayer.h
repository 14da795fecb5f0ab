#pragma once
#include <cstdint>

#include "engine/scene/Component.h"

// A developer's player for headless runs (--autoplay): once start-up has finished it skips the drag tutorial,
// resumes the saved game or starts one from the seed, and whenever no turn runs places the block that lands
// lowest. It prints one line per event on stdout ("autoplay: start score S", "autoplay: turn N score S",
// "autoplay: game over score S"), and with a term turn it sends itself SIGTERM in the middle of that eliminating
// turn, after printing "autoplay: sigterm score S", so that the quit path runs while the turn does.
class AutoPlayer : public Engine::Component {
public:
    int32_t Seed = 0;
    // The eliminating turn (from 1) to be interrupted; -1: none.
    int32_t TermTurn = -1;

protected:
    void Update() override;

private:
    bool PlaceLowest();

    bool _started = false;
    bool _turnRunning = false;
    bool _over = false;
    bool _termSent = false;
    bool _readyLogged = false;
    int32_t _turns = 0;
    int32_t _elimTurns = 0;
    int32_t _scoreAtPlace = 0;
    bool _countedElim = false;
};
