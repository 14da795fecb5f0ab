/*
 * Maps the levelup table, one row per level, to its fields through a single ordered list. Most
 * settings come in A, B and C variants: shapes and their weights are listed kind by kind, while
 * the weight additions and shape limits are listed letter by letter.
 */
#include "framework/config/ConfLevelUp.h"

namespace Config {

const std::vector<ConfigColumn<ConfLevelUp>>& ConfLevelUp::Columns() {
    // Order matters here: many neighbours share a type, so swapping two integer entries such as
    // HighWeightAddA and LowWeightAddA still compiles but changes which asset value each field
    // gets. A new column needs both a field in the class and an entry at its asset position. The
    // list is built once, on the first call.
    static const std::vector<ConfigColumn<ConfLevelUp>> columns = {
        {"ID", &ConfLevelUp::ID},
        {"Score", &ConfLevelUp::Score},
        {"Diffs", &ConfLevelUp::Diffs},
        {"ShapesA", &ConfLevelUp::ShapesA},
        {"ShapesB", &ConfLevelUp::ShapesB},
        {"ShapesC", &ConfLevelUp::ShapesC},
        {"ShapeWeightsA", &ConfLevelUp::ShapeWeightsA},
        {"ShapeWeightsB", &ConfLevelUp::ShapeWeightsB},
        {"ShapeWeightsC", &ConfLevelUp::ShapeWeightsC},
        {"ColorNum", &ConfLevelUp::ColorNum},
        {"BlankWeight", &ConfLevelUp::BlankWeight},
        {"SnagWeigth", &ConfLevelUp::SnagWeigth},
        {"AloneRandom", &ConfLevelUp::AloneRandom},
        {"GenRandom", &ConfLevelUp::GenRandom},
        {"DeadRandom", &ConfLevelUp::DeadRandom},
        {"RoundRandom", &ConfLevelUp::RoundRandom},
        {"HasStar", &ConfLevelUp::HasStar},
        {"Element", &ConfLevelUp::Element},
        {"GenShapes", &ConfLevelUp::GenShapes},
        {"GoUpGroups", &ConfLevelUp::GoUpGroups},
        {"LightningCD", &ConfLevelUp::LightningCD},
        {"HighWeightAddA", &ConfLevelUp::HighWeightAddA},
        {"LowWeightAddA", &ConfLevelUp::LowWeightAddA},
        {"LimitShapeIdA", &ConfLevelUp::LimitShapeIdA},
        {"HighWeightAddB", &ConfLevelUp::HighWeightAddB},
        {"LowWeightAddB", &ConfLevelUp::LowWeightAddB},
        {"LimitShapeIdB", &ConfLevelUp::LimitShapeIdB},
        {"HighWeightAddC", &ConfLevelUp::HighWeightAddC},
        {"LowWeightAddC", &ConfLevelUp::LowWeightAddC},
        {"LimitShapeIdC", &ConfLevelUp::LimitShapeIdC},
        {"ScoreBestAddA", &ConfLevelUp::ScoreBestAddA},
        {"ScoreBestAddB", &ConfLevelUp::ScoreBestAddB},
        {"ScoreBestAddC", &ConfLevelUp::ScoreBestAddC},
        {"ScoreBestDyeing", &ConfLevelUp::ScoreBestDyeing},
        {"MinHight", &ConfLevelUp::MinHight},
        {"LowDyeing", &ConfLevelUp::LowDyeing},
        {"HighDyeing", &ConfLevelUp::HighDyeing},
    };
    return columns;
}

}  // namespace Config
