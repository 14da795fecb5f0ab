#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace Data::Play {

// The settings of the common table's row 0 that the puzzle model reads.
// Without a loaded common table the model falls back to a 7 x 11 board.
struct PlayCommonValues {
    int32_t GridX = 7;
    int32_t GridY = 11;
    int32_t ColorMinInBlock = 2;
    int32_t LowLimit = 0;
};

// One (Id, Count) pair of a shape table column; a column may hold empty entries.
struct ShapePair {
    int32_t Id = 0;
    int32_t Count = 0;
};

// The puzzle model's one door to the configuration tables. Every table read of the model goes through
// these few functions, so the model does not depend on how the tables are stored. They answer from the
// loaded configuration tables, unless a test has installed its own values with the setters.
class PlayConfig {
public:
    // The common row 0 values (grid size, colour minimum, go-up limit).
    static PlayCommonValues ReadCommonValues();
    // Column Score of the hint table's row rowId, or nullopt when the row is absent.
    static std::optional<int32_t> HintScore(int32_t rowId);
    // Column Symmetry of the block-shape row shapeId, or nullptr when the row is absent.
    static const std::vector<std::optional<ShapePair>>* ShapeSymmetry(int32_t shapeId);

    static void SetCommonValues(const PlayCommonValues& values);
    static void SetHintScores(std::map<int32_t, int32_t> scores);
    static void SetShapeSymmetry(int32_t shapeId, std::vector<std::optional<ShapePair>> symmetry);
    // Drops every installed value: the loaded tables answer again.
    static void Reset();
};

}  // namespace Data::Play
