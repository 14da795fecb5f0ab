#pragma once
#include <string>
#include <vector>

#include "framework/config/ByteArray.h"
#include "framework/config/IConfigLoader.h"

namespace Config {

// Reads the rows of one table block. Never trusts a length: a negative count, or one larger than the
// bytes left, throws ConfigReadError before anything is allocated from it.
class ConfigBinLoader : public IConfigLoader {
public:
    ConfigBinLoader(std::string file, std::vector<unsigned char> block)
        : _file(std::move(file)), _buff(std::move(block)) {}

    bool Next() override { return _buff.ReadAvailable(); }
    std::string GetString(const char* name) override;
    bool GetBool(const char* name) override;
    int32_t GetInt(const char* name) override;
    float GetFloat(const char* name) override;
    double GetDouble(const char* name) override;
    std::vector<int32_t> GetIntArray(const char* name) override;
    std::optional<ConfigIdCount> GetIdCount(const char* name) override;
    std::vector<std::optional<ConfigIdCount>> GetIdCountArray(const char* name) override;

    // Bytes left in the block.
    size_t Remaining() const { return _buff.Remaining(); }
    void Dispose() { _buff.Dispose(); }

private:
    // Reads a length and checks that count * minBytes more bytes are there.
    int32_t ReadCount(const char* name, size_t minBytes);

    std::string _file;
    ByteArray _buff;
};

}  // namespace Config
