#include "puzzle/model/PlayConfig.h"

#include <utility>

namespace Data::Play {
namespace {
struct Tables {
    PlayCommonValues common;
    std::map<int32_t, int32_t> hintScores;
    std::map<int32_t, std::vector<std::optional<ShapePair>>> symmetry;
};

Tables& T() {
    static Tables tables;
    return tables;
}
}  // namespace

PlayCommonValues PlayConfig::ReadCommonValues() { return T().common; }

std::optional<int32_t> PlayConfig::HintScore(int32_t rowId) {
    auto it = T().hintScores.find(rowId);
    if (it == T().hintScores.end()) return std::nullopt;
    return it->second;
}

const std::vector<std::optional<ShapePair>>* PlayConfig::ShapeSymmetry(int32_t shapeId) {
    auto it = T().symmetry.find(shapeId);
    return it == T().symmetry.end() ? nullptr : &it->second;
}

void PlayConfig::SetCommonValues(const PlayCommonValues& values) { T().common = values; }

void PlayConfig::SetHintScores(std::map<int32_t, int32_t> scores) { T().hintScores = std::move(scores); }

void PlayConfig::SetShapeSymmetry(int32_t shapeId, std::vector<std::optional<ShapePair>> symmetry) {
    T().symmetry[shapeId] = std::move(symmetry);
}

void PlayConfig::Reset() { T() = Tables{}; }

}  // namespace Data::Play
