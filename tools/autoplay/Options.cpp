/*
 * Turns the command line into an options value, or into an error message at the first bad
 * argument. Parse walks the arguments once; small helpers fetch an option's value, convert it
 * strictly and check its range. Rules that involve two options are checked after the walk, so
 * their order on the command line does not matter. Nothing is printed here: the usage text and the
 * error go back to the caller.
 */
#include "tools/autoplay/Options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace Autoplay {

namespace {
// The whole text must be a number: "12x" stops before the end and fails, as do a leading space or
// plus sign and values too large for 64 bits.
bool ToInt(std::string_view text, int64_t& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}
// std::stof throws when there is no number or it is out of range, and it ignores trailing text,
// hence the comparison with used. It also accepts "inf" and "nan", which the finite test turns
// away.
bool ToFloat(const std::string& text, float& out) {
    if (text.empty()) return false;
    size_t used = 0;
    try {
        out = std::stof(text, &used);
    } catch (...) {
        return false;
    }
    return used == text.size() && std::isfinite(out);
}
}  // namespace

std::string Usage() {
    return "usage: blockpuzzle-autoplay [options]\n"
           "Plays whole games headless through the game's own placement call and prints one line per game.\n"
           "  --seed N         seed of the first game (game i plays seed N + i; default 1)\n"
           "  --games G        games to play (default 1)\n"
           "  --turn-limit T   placements after which a game ends as 'limit' (default 500)\n"
           "  --dt S           seconds per frame (default 1/60; at most 0.1)\n"
           "  --data-dir DIR   data folder (default: a fresh temporary one, removed at the end)\n"
           "  --views          build the play view from its templates (nothing is drawn)\n"
           "  --drag           with --views: every placement is a press, drag and release of the pointer\n"
           "  --tutorial       leave the drag tutorial and the guides to run\n"
           "  --print-board    print the final board after each game line\n"
           "  --quiet          no progress and no log on stderr\n"
           "  --help           this text\n"
           "Exit codes: 0 done, 1 a turn did not end within 20000 frames, 2 bad option.\n";
}

ParseResult Parse(int argc, char** argv) {
    ParseResult r;
    Options& o = r.Value;
    // Returns a copy of r, which still holds the options read before the error, so a caller has to
    // look at Ok before using Value.
    auto fail = [&r](std::string message) {
        r.Ok = false;
        r.Error = std::move(message);
        return r;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Moves i past the value, so the loop does not read it again as an option. As the last
        // argument, an option has no value and this returns false.
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        // Parsing in 64 bits lets "3000000000" be read and then refused by the range instead of
        // wrapping. The limits also make the later casts to int32_t lossless.
        auto integer = [&](int64_t min, int64_t max, int64_t& out) {
            std::string text;
            return value(text) && ToInt(text, out) && out >= min && out <= max;
        };
        int64_t n = 0;
        if (arg == "--seed") {
            if (!integer(0, INT32_MAX, n)) return fail("--seed needs a number from 0 to 2147483647");
            o.Seed = n;
        } else if (arg == "--games") {
            if (!integer(1, 1000000, n)) return fail("--games needs a number from 1 to 1000000");
            o.Games = static_cast<int32_t>(n);
        } else if (arg == "--turn-limit") {
            if (!integer(1, 1000000, n)) return fail("--turn-limit needs a number from 1 to 1000000");
            o.TurnLimit = static_cast<int32_t>(n);
        } else if (arg == "--stuck-after") {
            if (!integer(1, 1000000, n)) return fail("--stuck-after needs a number from 1 to 1000000");
            o.StuckAfter = static_cast<int32_t>(n);
        } else if (arg == "--dt") {
            std::string text;
            // The checks run left to right, so the range is tested only after a successful
            // conversion. Zero is refused, while 0.1 itself is allowed.
            if (!value(text) || !ToFloat(text, o.Dt) || o.Dt <= 0.0f || o.Dt > 0.1f)
                return fail("--dt needs seconds above 0 and at most 0.1");
        } else if (arg == "--data-dir") {
            if (!value(o.DataDir) || o.DataDir.empty()) return fail("--data-dir needs a folder");
        } else if (arg == "--views") {
            o.Views = true;
        } else if (arg == "--drag") {
            o.Drag = true;
        } else if (arg == "--tutorial") {
            o.Tutorial = true;
        } else if (arg == "--print-board") {
            o.PrintBoard = true;
        } else if (arg == "--quiet") {
            o.Quiet = true;
        } else if (arg == "--help" || arg == "-h") {
            // Parsing goes on after the help flag, so a bad option later on the line still gives
            // an error.
            o.Help = true;
        } else {
            return fail("unknown option \"" + arg + "\"");
        }
    }
    if (o.Drag && !o.Views) return fail("--drag needs --views");
    // The last game plays seed N + G - 1. Seed 2147483647 is therefore accepted with one game and
    // refused with two.
    if (o.Seed + o.Games - 1 > INT32_MAX) return fail("--seed plus --games passes 2147483647");
    return r;
}

}  // namespace Autoplay
