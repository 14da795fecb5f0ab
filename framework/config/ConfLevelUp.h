#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// One row per level: the score that completes it and the generation rules while it is played.
class ConfLevelUp : public ConfigRow<ConfLevelUp> {
public:
    static constexpr const char* TableName = "levelup";
    static constexpr const char* ClassName = "ConfLevelUp";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t Score = 0;
    std::vector<int32_t> Diffs;
    std::vector<int32_t> ShapesA;
    std::vector<int32_t> ShapesB;
    std::vector<int32_t> ShapesC;
    std::vector<int32_t> ShapeWeightsA;
    std::vector<int32_t> ShapeWeightsB;
    std::vector<int32_t> ShapeWeightsC;
    int32_t ColorNum = 0;
    int32_t BlankWeight = 0;
    int32_t SnagWeigth = 0;
    std::vector<int32_t> AloneRandom;
    std::vector<int32_t> GenRandom;
    std::vector<int32_t> DeadRandom;
    std::vector<int32_t> RoundRandom;
    bool HasStar = false;
    std::vector<int32_t> Element;
    std::vector<int32_t> GenShapes;
    std::vector<int32_t> GoUpGroups;
    int32_t LightningCD = 0;
    int32_t HighWeightAddA = 0;
    int32_t LowWeightAddA = 0;
    int32_t LimitShapeIdA = 0;
    int32_t HighWeightAddB = 0;
    int32_t LowWeightAddB = 0;
    int32_t LimitShapeIdB = 0;
    int32_t HighWeightAddC = 0;
    int32_t LowWeightAddC = 0;
    int32_t LimitShapeIdC = 0;
    std::vector<int32_t> ScoreBestAddA;
    std::vector<int32_t> ScoreBestAddB;
    std::vector<int32_t> ScoreBestAddC;
    std::vector<int32_t> ScoreBestDyeing;
    int32_t MinHight = 0;
    std::vector<int32_t> LowDyeing;
    std::vector<int32_t> HighDyeing;

    ConfLevelUp() = default;
    // Reads one row's columns in order.
    explicit ConfLevelUp(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfLevelUp* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfLevelUp>>& Columns();
};

}  // namespace Config
