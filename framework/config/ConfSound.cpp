/*
 * Maps the sound table to an integer ID and a string Clip, found through Get.
 */
#include "framework/config/ConfSound.h"

namespace Config {

const std::vector<ConfigColumn<ConfSound>>& ConfSound::Columns() {
    static const std::vector<ConfigColumn<ConfSound>> columns = {
        {"ID", &ConfSound::ID},
        {"Clip", &ConfSound::Clip},
    };
    return columns;
}

}  // namespace Config
