#pragma once
#include <string>
#include <vector>

#include "framework/config/ConfigEnum.h"

namespace Config {

// The kinds of props and currencies; the props table stores the member's name.
enum class PropsType : int { None = 0, Hammer = 1, Dye = 2, ElimGroup = 3, Star = 4, Life = 5, Coin = 6 };

template <>
struct ConfigEnum<PropsType> {
    static const std::vector<std::string>& Names() {
        static const std::vector<std::string> names = {"None", "Hammer", "Dye", "ElimGroup", "Star", "Life", "Coin"};
        return names;
    }
};

}  // namespace Config
