#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

// The options of the blockpuzzle command line.
struct CommandLineOptions {
    bool Headless = false;    // --headless
    int64_t Frames = -1;      // --frames N; -1: no limit
    std::string DataDir;      // --data-dir DIR; empty: default
    std::string ContentDir;   // --content-dir DIR; empty: default
    std::string LogFile;      // --log FILE; empty: no log
    std::string Screenshot;   // --screenshot FILE; empty: none
    std::string InputFile;    // --input FILE; empty: none
    std::string UiDump;       // --ui-dump FILE; empty: none
    bool Help = false;        // --help
    bool Version = false;     // --version
};

// Parses the command line of the game ("--name value" or "--name=value").
class CommandLine {
public:
    struct Result {
        bool Ok = false;
        std::string Error;  // why parsing failed (for the message before the usage)
        CommandLineOptions Options;
    };

    // Parses the arguments after the program name.
    static Result Parse(const std::vector<std::string>& args);
    // Parses argv as main receives it.
    static Result Parse(int argc, const char* const* argv);
    // The usage text (ends with a newline).
    static std::string Usage();
};

}  // namespace Engine
