/*
 * Answers the model's configuration questions from values installed by the setters, or else from
 * the loaded tables. One shared set of tables holds the installed values and the converted shape
 * rows. An installed kind replaces its loaded table completely; the two are not merged.
 */
#include "puzzle/model/PlayConfig.h"

#include <utility>

#include "framework/app/Registry.h"
#include "framework/config/ConfBlockShape.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfHint.h"

namespace Data::Play {
namespace {
// Values installed by tests (or start-up code) win over the loaded tables; each kind is overridden on its own.
struct Tables {
    std::optional<PlayCommonValues> common;
    std::optional<std::map<int32_t, int32_t>> hintScores;
    std::map<int32_t, std::vector<std::optional<ShapePair>>> symmetry;
    // Set by the first installed shape; from then on a shape that was not installed counts as
    // absent, even if the loaded table has it.
    bool symmetryOverridden = false;
    // Converted shape rows of the loaded table, kept so the returned pointers stay valid.
    std::map<int32_t, std::vector<std::optional<ShapePair>>> loadedSymmetry;
};

// Built on first use, so it does not depend on the initialisation order of other statics.
Tables& T() {
    static Tables tables;
    return tables;
}
}  // namespace

PlayCommonValues PlayConfig::ReadCommonValues() {
    if (T().common) return *T().common;
    PlayCommonValues values;
    // Without the row, the defaults of PlayCommonValues stand.
    if (const Config::ConfCommon* row = Config::ConfCommon::Get(0)) {
        values.GridX = row->GridX;
        values.GridY = row->GridY;
        values.ColorMinInBlock = row->ColorMinInBlock;
        values.LowLimit = row->LowLimit;
    }
    return values;
}

std::optional<int32_t> PlayConfig::HintScore(int32_t rowId) {
    if (T().hintScores) {
        auto it = T().hintScores->find(rowId);
        if (it == T().hintScores->end()) return std::nullopt;
        return it->second;
    }
    if (const Config::ConfHint* row = Config::ConfHint::Get(rowId)) return row->Score;
    return std::nullopt;
}

const std::vector<std::optional<ShapePair>>* PlayConfig::ShapeSymmetry(int32_t shapeId) {
    if (T().symmetryOverridden) {
        auto it = T().symmetry.find(shapeId);
        return it == T().symmetry.end() ? nullptr : &it->second;
    }
    const Config::ConfBlockShape* row = Config::ConfBlockShape::Data.Find(shapeId);
    if (!row) return nullptr;
    std::vector<std::optional<ShapePair>> converted;
    converted.reserve(row->Symmetry.size());
    for (const auto& entry : row->Symmetry) {
        // Empty entries are kept, so each index still matches the column.
        if (entry) converted.push_back(ShapePair{entry->Id, entry->Count});
        else converted.push_back(std::nullopt);
    }
    // Map nodes do not move, so adding other shapes leaves earlier pointers valid. Asking for the
    // same shape again refills the same vector, which ends references to its old entries.
    auto& slot = T().loadedSymmetry[shapeId];
    slot = std::move(converted);
    return &slot;
}

void PlayConfig::SetCommonValues(const PlayCommonValues& values) { T().common = values; }

void PlayConfig::SetHintScores(std::map<int32_t, int32_t> scores) { T().hintScores = std::move(scores); }

void PlayConfig::SetShapeSymmetry(int32_t shapeId, std::vector<std::optional<ShapePair>> symmetry) {
    T().symmetryOverridden = true;
    T().symmetry[shapeId] = std::move(symmetry);
}

// Also destroys the converted rows, so pointers from ShapeSymmetry must not be used after this.
void PlayConfig::Reset() { T() = Tables{}; }

}  // namespace Data::Play

namespace {
// Back to a fresh process between tests (the composition root runs it at release).
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("PlayConfig", [] { Data::Play::PlayConfig::Reset(); });
}  // namespace
