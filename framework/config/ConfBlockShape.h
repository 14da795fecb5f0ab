#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/config/ConfigIdCount.h"
#include "framework/config/ConfigRow.h"

namespace Config {

// Block shapes: cells, colour count, spacing, symmetry and rotations.
class ConfBlockShape : public ConfigRow<ConfBlockShape> {
public:
    static constexpr const char* TableName = "blockshape";
    static constexpr const char* ClassName = "ConfBlockShape";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    std::vector<std::optional<ConfigIdCount>> Shape;
    int32_t Num = 0;
    int32_t Color = 0;
    int32_t Space = 0;
    int32_t MinSpan = 0;
    std::vector<std::optional<ConfigIdCount>> Symmetry;
    std::vector<int32_t> Rotate;
    int32_t DyePos = 0;

    ConfBlockShape() = default;
    // Reads one row's columns in order.
    explicit ConfBlockShape(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfBlockShape* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfBlockShape>>& Columns();
};

}  // namespace Config
