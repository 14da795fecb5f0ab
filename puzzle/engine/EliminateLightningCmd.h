#pragma once
#include <cstdint>
#include <vector>

#include "engine/routine/Routine.h"
#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/ElementData.h"
#include "puzzle/model/PlayMatch.h"

namespace Logic::Play {

// Fires lightning elements: every colour element within reach takes the lightning's colour and is marked for
// matching; those and the same-coloured groups they join are flagged. All of that, and the bomb score, happens
// in Init; the display then shows each lightning in turn (glow, burst, recolouring), run on the root object.
// Without views the display keeps its waits and its score messages.
class EliminateLightningCmd : public BasePlayCmd {
public:
    static constexpr float ElimColorWaitTime = 1.0f;
    static constexpr float ColorWaitTime = 0.1f;

    // One fired lightning: its cell, its element and the elements it changed, in the order they were added.
    struct Bomb {
        Data::Play::CellData* cell = nullptr;
        Data::Play::ElementPtr element;
        std::vector<Data::Play::ElementData*> changed;
    };

    // cells is copied: the LoadItem state empties its own set on its next entry, while the display still runs.
    void Init(const Data::Play::CellSet& cells);
    void OnUpdate() override;

    const std::vector<Bomb>& DictBomb() const { return _dictBomb; }
    bool CanDone() const { return _canDone; }

private:
    void TryStart();
    void ExpendCell(Bomb& bomb, Data::Play::ItemColor color);
    void CheckGround(Data::Play::CellData* colorCell, Bomb& bomb, Data::Play::ItemColor color);
    static Engine::Routine PlayBombPfx(std::weak_ptr<BasePlayCmd> weak, EliminateLightningCmd* self);

    int32_t _oldScore = 0;
    float _delayTime = 0.0f;
    Data::Play::CellSet _cells;
    std::vector<Data::Play::ElementData*> _container;
    std::vector<Bomb> _dictBomb;
    std::vector<Data::Play::CellData*> _cellList;
    // Everything the command changed, kept while its display may still show it.
    std::vector<Data::Play::ElementPtr> _kept;
    bool _canView = false;
    bool _playBombPfx = true;
    bool _canDone = false;
};

}  // namespace Logic::Play
