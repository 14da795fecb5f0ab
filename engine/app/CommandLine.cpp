/*
 * Turns the program's arguments into an options record, or into an error message with the options
 * back at their defaults. Arguments are read from left to right in one pass, and the first fault
 * ends it. Nothing is acted on here: help and version are flags for the caller, and a bad argument
 * after them still makes the parse fail. When an option is repeated, the later value replaces the
 * earlier one.
 */
#include "engine/app/CommandLine.h"

#include <charconv>
#include <string_view>

namespace Engine {
namespace {
// The whole text must be a number: "60x", " 60" and "+60" fail, as does a number too large for 64
// bits. "-1" parses but is refused by the sign check. out is written on success only.
bool ParseFrames(const std::string& text, int64_t& out) {
    if (text.empty()) return false;
    int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return false;
    out = value;
    return true;
}
}  // namespace

CommandLine::Result CommandLine::Parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    // Starts at 1 because argv[0] is the program's own name.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args);
}

CommandLine::Result CommandLine::Parse(const std::vector<std::string>& args) {
    Result result;
    CommandLineOptions& o = result.Options;
    // Resets the options, so values read before the fault never reach the caller.
    auto fail = [&result](std::string message) {
        result.Ok = false;
        result.Error = std::move(message);
        result.Options = CommandLineOptions{};
        return result;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        std::string name = args[i];
        std::string value;
        bool hasInlineValue = false;
        // Splits at the first '=', so "--log=a=b" gives the value "a=b". Names without the double
        // dash are not split, which makes "-h=1" an unknown option.
        if (size_t eq = name.find('='); name.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = name.substr(eq + 1);
            name = name.substr(0, eq);
            hasInlineValue = true;
        }
        // Options with a value take it from "=value" or from the next argument.
        auto takeValue = [&](std::string& out) {
            if (hasInlineValue) {
                out = value;
            } else if (i + 1 < args.size()) {
                // Moving i on keeps the loop from reading the value as an option. The next
                // argument is taken as it stands, even if it begins with dashes.
                out = args[++i];
            } else {
                return false;
            }
            // An empty value counts as missing, so "--log=" is an error.
            return !out.empty();
        };
        auto flag = [&](bool& out) {
            // A switch refuses any inline value: "--headless=0" fails instead of turning headless
            // on.
            if (hasInlineValue) return false;
            out = true;
            return true;
        };
        if (name == "--headless") {
            if (!flag(o.Headless)) return fail("--headless takes no value");
        } else if (name == "--help" || name == "-h") {
            if (!flag(o.Help)) return fail(name + " takes no value");
        } else if (name == "--version") {
            if (!flag(o.Version)) return fail("--version takes no value");
        } else if (name == "--frames") {
            std::string text;
            if (!takeValue(text)) return fail("--frames needs a number of frames");
            if (!ParseFrames(text, o.Frames)) return fail("--frames needs a whole number >= 0, not \"" + text + "\"");
        } else if (name == "--data-dir") {
            if (!takeValue(o.DataDir)) return fail("--data-dir needs a folder");
        } else if (name == "--content-dir") {
            if (!takeValue(o.ContentDir)) return fail("--content-dir needs a folder");
        } else if (name == "--log") {
            if (!takeValue(o.LogFile)) return fail("--log needs a file");
        } else if (name == "--screenshot") {
            if (!takeValue(o.Screenshot)) return fail("--screenshot needs a file");
        } else if (name == "--input") {
            if (!takeValue(o.InputFile)) return fail("--input needs a file");
        } else if (name == "--ui-dump") {
            if (!takeValue(o.UiDump)) return fail("--ui-dump needs a file");
        } else {
            // Quotes the argument as typed, including any "=value" that was split off name.
            return fail("unknown option \"" + args[i] + "\"");
        }
    }
    result.Ok = true;
    return result;
}

std::string CommandLine::Usage() {
    return "Usage: blockpuzzle [options]\n"
           "\n"
           "Options:\n"
           "  --headless           run without a window (fixed 1/60 s frames, as fast as possible)\n"
           "  --frames N           quit after N frames (through the normal quit path)\n"
           "  --data-dir DIR       keep saves and preferences in DIR\n"
           "                       (default: $XDG_DATA_HOME/blockpuzzle or ~/.local/share/blockpuzzle)\n"
           "  --content-dir DIR    read the game's content from DIR (default: the build's content folder)\n"
           "  --log FILE           append the log to FILE and turn the game's debug log on\n"
           "  --screenshot FILE    write the last frame as a PNG to FILE before quitting (also with --headless;\n"
           "                       the size of the window, or 1080x1920 headless)\n"
           "  --input FILE         apply the pointer steps of FILE at their frames (\"FRAME down|move|up X Y\" in\n"
           "                       window pixels, \"FRAME click PAGE.FIELD\"); a bad line exits with 2\n"
           "  --ui-dump FILE       write the open pages, their buttons and texts and the named positions as JSON\n"
           "                       to FILE at exit\n"
           "  --version            print the version and exit\n"
           "  --help               print this help and exit\n";
}

}  // namespace Engine
