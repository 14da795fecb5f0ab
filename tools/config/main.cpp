// blockpuzzle-config: packs the configuration sources into the game's asset, lists and checks assets.
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/platform/Files.h"
#include "framework/config/ConfigChecker.h"
#include "framework/config/ConfigDump.h"
#include "framework/config/ConfigWriter.h"

namespace {

// Exit codes of the process. 1 means the input could be read but was rejected on its content; 2
// covers everything that stopped the command earlier or later: a bad command line, an input that
// cannot be read, an output that cannot be written.
constexpr int kOk = 0;
constexpr int kViolations = 1;
constexpr int kUnreadable = 2;

// Returns the exit code as well as printing, so main can end with "return Usage()".
int Usage() {
    std::cerr << "usage: blockpuzzle-config pack SRC_DIR -o ASSET\n"
                 "       blockpuzzle-config dump ASSET [--rows]\n"
                 "       blockpuzzle-config check ASSET\n";
    return kUnreadable;
}

// Reports its own failure, so callers only pass on the exit code. On failure bytes is left as it
// was; on success its old content is replaced.
bool ReadAsset(const std::string& path, std::vector<unsigned char>& bytes) {
    auto text = Engine::Files::Read(path);
    if (!text) {
        std::cerr << "blockpuzzle-config: cannot read " << path << "\n";
        return false;
    }
    bytes.assign(text->begin(), text->end());
    return true;
}

// Nothing is written until the sources have been both read and packed without errors, so a failed
// run leaves an existing asset alone.
int Pack(const std::string& dir, const std::string& out) {
    std::map<std::string, nlohmann::json> sources;
    std::vector<std::string> errors;
    if (!Config::ConfigWriter::ReadSources(dir, sources, errors)) {
        for (const auto& e : errors) std::cerr << e << "\n";
        return kUnreadable;
    }
    std::vector<unsigned char> asset;
    if (!Config::ConfigWriter::Pack(sources, asset, errors)) {
        for (const auto& e : errors) std::cerr << e << "\n";
        return kViolations;
    }
    // A view on the packed bytes, not a copy: asset must stay alive and unchanged until the write
    // returns.
    std::string_view content(reinterpret_cast<const char*>(asset.data()), asset.size());
    if (!Engine::Files::WriteAtomic(out, content)) {
        std::cerr << "blockpuzzle-config: cannot write " << out << "\n";
        return kUnreadable;
    }
    return kOk;
}

int Dump(const std::string& path, bool rows) {
    std::vector<unsigned char> bytes;
    if (!ReadAsset(path, bytes)) return kUnreadable;
    std::vector<Config::ConfigDump::Table> tables;
    std::string error;
    // The result is held back until after the loop, so whatever tables were filled in before a
    // failure are still listed.
    bool ok = Config::ConfigDump::Read(bytes, tables, error);
    for (const auto& table : tables) {
        std::cout << table.Name << " " << table.Rows.size() << (table.Known ? "" : " (not a table of the game)")
                  << "\n";
        // A table's own error goes to stderr and does not by itself change the exit code; that
        // depends on ok alone.
        if (!table.Error.empty()) std::cerr << table.Name << ": " << table.Error << "\n";
        if (rows) {
            for (const auto& row : table.Rows) std::cout << "  " << row.dump() << "\n";
        }
    }
    if (!ok) {
        std::cerr << "blockpuzzle-config: " << path << ": " << error << "\n";
        return kUnreadable;
    }
    return kOk;
}

int Check(const std::string& path) {
    std::vector<unsigned char> bytes;
    if (!ReadAsset(path, bytes)) return kUnreadable;
    auto result = Config::ConfigChecker::Check(bytes);
    if (!result.Readable) {
        // Relies on the checker putting the reason first in Violations whenever Readable is false;
        // front() needs a non-empty list.
        std::cerr << "blockpuzzle-config: " << path << ": " << result.Violations.front() << "\n";
        return kUnreadable;
    }
    for (const auto& v : result.Violations) std::cout << v << "\n";
    return result.Violations.empty() ? kOk : kViolations;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) return Usage();
    const std::string& command = args[0];
    // The size counts the command word too: "pack SRC -o ASSET" is four arguments. The next line
    // takes the same command with "-o ASSET" ahead of the source folder.
    if (command == "pack" && args.size() == 4 && args[2] == "-o") return Pack(args[1], args[3]);
    if (command == "pack" && args.size() == 4 && args[1] == "-o") return Pack(args[3], args[2]);
    if (command == "dump" && args.size() == 2) return Dump(args[1], false);
    if (command == "dump" && args.size() == 3 && (args[2] == "--rows" || args[1] == "--rows")) {
        return Dump(args[2] == "--rows" ? args[1] : args[2], true);
    }
    if (command == "check" && args.size() == 2) return Check(args[1]);
    return Usage();
}
