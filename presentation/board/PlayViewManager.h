#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "framework/util/BaseBehaviour.h"

namespace Board {

class GridView;

// The single entry to the board presentation: the component of the play view. It sets the board's scale for
// the screen, creates and owns the grid view, and turns taps on the board into cell clicks.
class PlayViewManager : public Utils::BaseBehaviour {
public:
    // The facade, set at creation and cleared when it is destroyed.
    static inline PlayViewManager* Instance = nullptr;

    // The board view it created.
    Board::GridView* GridView = nullptr;

    // World position of grid cell (x, y).
    Engine::Vector3 GetCellPos(int32_t x, int32_t y) const;
    // A new game: the board emptied.
    void Reload();
    // After a saved game was loaded: the board rebuilt from the model.
    void Restore();
    // The scale given to the board: 1 on short screens, else the width match capped at 1.
    static float BoardScale();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTap(Engine::Vector3 worldPos);
};

}  // namespace Board
