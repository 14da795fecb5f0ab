#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace Engine {

enum class LogLevel { Info, Warning, Error };

// The engine's log. Lines go to the log file when one is open (--log), else warnings and errors go to stderr.
// Tests install a capture sink to read what was written.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    // Writes one line at the given level.
    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Opens (appends to) the log file; false when it cannot be opened.
    static bool OpenFile(const std::string& path);
    // Flushes and closes the log file.
    static void CloseFile();
    // Replaces the extra sink (nullptr removes it); returns the previous one.
    static Sink SetSink(Sink sink);
    // When false, nothing is written to stderr (the file and the sink still get every line).
    static void SetStderrEnabled(bool enabled);
};

}  // namespace Engine
