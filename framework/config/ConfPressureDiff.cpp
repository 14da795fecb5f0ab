/*
 * Maps the pressurediff table to row fields; Min and Max are integers here, unlike the float
 * bounds of ConfPressureStage.
 */
#include "framework/config/ConfPressureDiff.h"

namespace Config {

const std::vector<ConfigColumn<ConfPressureDiff>>& ConfPressureDiff::Columns() {
    static const std::vector<ConfigColumn<ConfPressureDiff>> columns = {
        {"ID", &ConfPressureDiff::ID},
        {"Min", &ConfPressureDiff::Min},
        {"Max", &ConfPressureDiff::Max},
    };
    return columns;
}

}  // namespace Config
