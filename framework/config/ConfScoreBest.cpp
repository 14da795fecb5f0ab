/*
 * Maps the scorebest table to row fields, with float Min and Max bounds and no Get lookup.
 */
#include "framework/config/ConfScoreBest.h"

namespace Config {

const std::vector<ConfigColumn<ConfScoreBest>>& ConfScoreBest::Columns() {
    static const std::vector<ConfigColumn<ConfScoreBest>> columns = {
        {"ID", &ConfScoreBest::ID},
        {"Min", &ConfScoreBest::Min},
        {"Max", &ConfScoreBest::Max},
    };
    return columns;
}

}  // namespace Config
