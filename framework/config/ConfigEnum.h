#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Config {

// Member names of an enumeration stored by name in a configuration column; index = member value.
// Each such enumeration specialises this with a static Names().
template <typename T>
struct ConfigEnum;

// The member whose name is exactly the text; any other text (other letter case, a number, empty) gives 0.
template <typename T>
T ParseConfigEnum(std::string_view text) {
    const std::vector<std::string>& names = ConfigEnum<T>::Names();
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) return static_cast<T>(i);
    }
    return static_cast<T>(0);
}

}  // namespace Config
