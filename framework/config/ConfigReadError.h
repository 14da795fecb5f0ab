#pragma once
#include <stdexcept>
#include <string>

namespace Config {

// Raised while reading a table's block (end of data, a bad length, a duplicate ID); caught per table.
class ConfigReadError : public std::runtime_error {
public:
    explicit ConfigReadError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Config
