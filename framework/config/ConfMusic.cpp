/*
 * Maps the music table to an integer ID and a string Clip, without a Get lookup.
 */
#include "framework/config/ConfMusic.h"

namespace Config {

const std::vector<ConfigColumn<ConfMusic>>& ConfMusic::Columns() {
    static const std::vector<ConfigColumn<ConfMusic>> columns = {
        {"ID", &ConfMusic::ID},
        {"Clip", &ConfMusic::Clip},
    };
    return columns;
}

}  // namespace Config
