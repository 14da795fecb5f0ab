/*
 * Binds the column names of the block shape table to the members of ConfBlockShape, in the order a
 * row is read.
 */
#include "framework/config/ConfBlockShape.h"

namespace Config {

const std::vector<ConfigColumn<ConfBlockShape>>& ConfBlockShape::Columns() {
    // Shape and Symmetry hold optional entries, while Rotate is a plain integer list.
    static const std::vector<ConfigColumn<ConfBlockShape>> columns = {
        {"ID", &ConfBlockShape::ID},
        {"Shape", &ConfBlockShape::Shape},
        {"Num", &ConfBlockShape::Num},
        {"Color", &ConfBlockShape::Color},
        {"Space", &ConfBlockShape::Space},
        {"MinSpan", &ConfBlockShape::MinSpan},
        {"Symmetry", &ConfBlockShape::Symmetry},
        {"Rotate", &ConfBlockShape::Rotate},
        {"DyePos", &ConfBlockShape::DyePos},
    };
    return columns;
}

}  // namespace Config
