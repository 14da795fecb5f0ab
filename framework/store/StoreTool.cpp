/*
 * Converts between a store copy and its JSON text, driven by command-line arguments. Run strips
 * the flags, picks the key and dispatches on the exact shape of what remains. Decode and Encode
 * then read a file, check it and pass it through StoreFile::Scramble, which serves both directions
 * with the same key. Output is produced only after the checks have passed, and failures leave
 * through Fail.
 */
#include "framework/store/StoreTool.h"

#include <optional>
#include <string>

#include "engine/platform/Files.h"
#include "engine/platform/JsonLimits.h"
#include "framework/store/StoreFile.h"
#include "framework/store/StoreJson.h"
#include "framework/store/StoreKey.h"
#include "framework/store/StoreSerializer.h"

namespace Store {
namespace {
constexpr int kBadInput = 2;
constexpr const char* kUsage =
    "usage: blockpuzzle-store decode FILE [--plain] [--pretty] | encode JSON_FILE -o FILE [--plain]";

// Removes a flag from the arguments; true when it was there.
bool TakeFlag(std::vector<std::string>& args, const std::string& flag) {
    for (auto it = args.begin(); it != args.end(); ++it) {
        if (*it == flag) {
            // erase invalidates the iterator, so the function returns at once. A second copy of
            // the flag stays in args and counts as a positional argument.
            args.erase(it);
            return true;
        }
    }
    return false;
}

// Errors are one line: texts from parsers can hold line breaks.
std::string OneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

int Fail(std::ostream& err, const std::string& message) {
    err << "blockpuzzle-store: " << OneLine(message) << "\n";
    return kBadInput;
}

int Decode(const std::string& path, const std::string& key, bool pretty, std::ostream& out, std::ostream& err) {
    std::string why;
    auto data = Engine::Files::Read(path, Engine::JsonLimits::MaxFileBytes, &why);
    if (!data) return Fail(err, path + " " + why);
    std::string_view bytes = *data;
    // A UTF-8 byte order mark is dropped first, since Scramble would otherwise treat its three
    // bytes as part of the text.
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    auto text = StoreFile::Scramble(bytes, key);
    if (!text) return Fail(err, path + " is not a store copy: not UTF-8 text");
    if (!Engine::JsonLimits::WithinDepth(*text))
        return Fail(err, path + " is nested deeper than " + std::to_string(Engine::JsonLimits::MaxDepth) +
                             " levels: not a saved state");
    Json parsed;
    try {
        parsed = Json::parse(*text);
    } catch (const Json::parse_error& e) {
        // Only the position: quoting the unscrambled text could give away characters of the key.
        return Fail(err, path + " does not unscramble to JSON with this key (syntax error at byte " +
                             std::to_string(e.byte) + ")");
    }
    // Without --pretty the text is printed exactly as unscrambled, and the parse above serves only
    // as a check.
    if (pretty) {
        out << parsed.dump(2, ' ', false, Json::error_handler_t::replace) << "\n";
    } else {
        out << *text << "\n";
    }
    return 0;
}

int Encode(const std::string& input, const std::string& output, const std::string& key, std::ostream& err) {
    std::string why;
    auto text = Engine::Files::Read(input, Engine::JsonLimits::MaxFileBytes, &why);
    if (!text) return Fail(err, input + " " + why);
    if (!Engine::JsonLimits::WithinDepth(*text))
        return Fail(err, input + " is nested deeper than " + std::to_string(Engine::JsonLimits::MaxDepth) +
                             " levels: not a saved state");
    Json parsed;
    try {
        parsed = Json::parse(*text);
    } catch (const Json::exception& e) {
        return Fail(err, input + " is not JSON (" + e.what() + ")");
    }
    // The decoded tree is discarded: this call only validates. What gets written is the dump of
    // `parsed`, so unknown keys survive and absent fields stay absent.
    if (!StoreSerializer::TryDecode(*text, &why)) return Fail(err, input + " is not a saved state: " + why);
    auto scrambled = StoreFile::Scramble(parsed.dump(-1, ' ', false, Json::error_handler_t::replace), key);
    if (!scrambled) return Fail(err, input + " is not UTF-8 text");
    if (!Engine::Files::WriteAtomic(output, *scrambled, &why)) return Fail(err, why);
    return 0;
}
}  // namespace

int StoreTool::Run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
    std::vector<std::string> args = arguments;
    bool plain = TakeFlag(args, "--plain");
    bool pretty = TakeFlag(args, "--pretty");
    std::string key = plain ? std::string() : StoreKey::Value();
    if (args.size() == 2 && args[0] == "decode") return Decode(args[1], key, pretty, out, err);
    // "-o" must come third once the flags are removed, as in `encode in.json -o out`. Combining
    // encode with --pretty falls through to the usage error.
    if (args.size() == 4 && args[0] == "encode" && args[2] == "-o" && !pretty) return Encode(args[1], args[3], key, err);
    return Fail(err, kUsage);
}

}  // namespace Store
