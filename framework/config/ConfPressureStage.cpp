/*
 * Maps the pressurestage table to row fields; Min and Max are floats, so fractional bounds survive
 * loading into the row.
 */
#include "framework/config/ConfPressureStage.h"

namespace Config {

const std::vector<ConfigColumn<ConfPressureStage>>& ConfPressureStage::Columns() {
    static const std::vector<ConfigColumn<ConfPressureStage>> columns = {
        {"ID", &ConfPressureStage::ID},
        {"Min", &ConfPressureStage::Min},
        {"Max", &ConfPressureStage::Max},
    };
    return columns;
}

}  // namespace Config
