/*
 * Fills the shared play constants from the common settings and a few fixed values, and turns a
 * direction and a distance into a cell position.
 */
#include "puzzle/model/PlayDataDefine.h"

#include "framework/app/Registry.h"

namespace Data::Play {

void PlayDataDefine::Init() { Init(PlayConfig::ReadCommonValues()); }

void PlayDataDefine::Init(const PlayCommonValues& values) {
    GridX = values.GridX;
    GridY = values.GridY;
    // Must follow both spans; a 7 x 11 board gives 77.
    CellCount = GridX * GridY;
    MoveDirection = Direction::Down();
    MinColorComboCount = 4;
    SplitBlockAfterElim = true;
    ColorMinNumMoreThanFour = values.ColorMinInBlock;
    IsBlockRotate = true;
    GoUpAfterEmptyGrid = values.LowLimit;
}

// Rows count upwards, so 2 down from (3, 5) is (3, 3). A negative offset goes the opposite way,
// and the result is not checked against the board.
CellPos PlayDataDefine::GetDirectionPos(int32_t startX, int32_t startY, int32_t offset, const Direction& direction) {
    if (direction == Direction::Down()) return {startX, startY - offset};
    if (direction == Direction::Up()) return {startX, startY + offset};
    if (direction == Direction::Left()) return {startX - offset, startY};
    if (direction == Direction::Right()) return {startX + offset, startY};
    return {startX, startY};
}

}  // namespace Data::Play

namespace {
// Back to a fresh process between tests (the composition root runs it at release).
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("PlayDataDefine", [] { Data::Play::PlayDataDefine::Init(Data::Play::PlayCommonValues{0, 0, 0, 0}); });
}  // namespace
