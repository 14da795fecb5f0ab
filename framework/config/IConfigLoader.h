#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/config/ConfigEnum.h"
#include "framework/config/ConfigIdCount.h"

namespace Config {

// Column reader of one table's rows. Every Get takes the column's name; the binary reader ignores it
// (columns are positional) but it names the column in errors.
class IConfigLoader {
public:
    virtual ~IConfigLoader() = default;

    // True while unread row bytes remain.
    virtual bool Next() = 0;
    virtual std::string GetString(const char* name) = 0;
    virtual bool GetBool(const char* name) = 0;
    virtual int32_t GetInt(const char* name) = 0;
    virtual float GetFloat(const char* name) = 0;
    virtual double GetDouble(const char* name) = 0;
    virtual std::vector<int32_t> GetIntArray(const char* name) = 0;
    virtual std::optional<ConfigIdCount> GetIdCount(const char* name) = 0;
    virtual std::vector<std::optional<ConfigIdCount>> GetIdCountArray(const char* name) = 0;

    // An enumeration stored by member name (see ParseConfigEnum).
    template <typename T>
    T GetEnum(const char* name) {
        return ParseConfigEnum<T>(GetString(name));
    }
};

}  // namespace Config
