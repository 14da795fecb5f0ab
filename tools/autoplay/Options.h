#pragma once
#include <cstdint>
#include <string>

namespace Autoplay {

// The tool's command line.
struct Options {
    int64_t Seed = 1;
    int32_t Games = 1;
    // Placements per game before it counts as ended by the limit.
    int32_t TurnLimit = 500;
    float Dt = 1.0f / 60.0f;
    // Empty: a fresh temporary folder, removed at the end.
    std::string DataDir;
    bool Views = false;
    bool Drag = false;
    bool Tutorial = false;
    bool PrintBoard = false;
    bool Quiet = false;
    bool Help = false;
    // For the tool's own tests: after this many placements (from the first game's start) a command that never
    // ends joins the turn; 0: never.
    int32_t StuckAfter = 0;
};

struct ParseResult {
    bool Ok = true;
    std::string Error;
    Options Value;
};

ParseResult Parse(int argc, char** argv);
std::string Usage();

}  // namespace Autoplay
