#pragma once
#include <cstdint>

#include "puzzle/engine/BasePlayCmd.h"

namespace Data::Play {
class GridData;
}

namespace Logic::Play {

// Greys the board row by row from the top when the game is over; lasts at least DelayTime.
class GameEndCmd : public BasePlayCmd {
public:
    static constexpr float WaitTime = 0.5f;
    static constexpr float GrayTime = 0.1f;
    static constexpr float DelayTime = 2.0f;

    void Init();
    void OnUpdate() override;

    // The next row to grey (-1 once every row is done).
    int32_t BeginIndex() const { return _beginIndex; }

private:
    float _curTime = 0.0f;
    float _curGrayTime = 0.0f;
    Data::Play::GridData* _gridData = nullptr;
    int32_t _beginIndex = -1;
};

}  // namespace Logic::Play
