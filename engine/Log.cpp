/*
 * Sends each line to the open log file, or warnings and errors to stderr when there is none, and
 * then to an installed sink. One mutex guards the file, the sink and the stderr switch that these
 * functions share.
 */
#include "engine/Log.h"

#include <cstdio>
#include <ctime>
#include <mutex>

namespace Engine {
namespace {
std::mutex g_mutex;
std::FILE* g_file = nullptr;
Log::Sink g_sink;
bool g_stderr = true;

const char* LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    Sink sink;
    {
        std::lock_guard lock(g_mutex);
        if (g_file) {
            std::time_t now = std::time(nullptr);
            char stamp[32];
            std::tm tmv{};
            localtime_r(&now, &tmv);
            std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tmv);
            // A string_view need not end in a zero byte, so the length is passed along with the
            // text.
            std::fprintf(g_file, "%s [%s] %.*s\n", stamp, LevelName(level), static_cast<int>(text.size()), text.data());
            std::fflush(g_file);
        } else if (g_stderr && level != LogLevel::Info) {
            std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(text.size()), text.data());
        }
        sink = g_sink;
    }
    // The copied sink runs after the lock is released; a sink that logs would otherwise lock the
    // same mutex twice.
    if (sink) sink(level, text);
}

bool Log::OpenFile(const std::string& path) {
    std::lock_guard lock(g_mutex);
    if (g_file) std::fclose(g_file);
    // If this fails, the earlier file is already closed and lines fall back to stderr.
    g_file = std::fopen(path.c_str(), "a");
    return g_file != nullptr;
}

void Log::CloseFile() {
    std::lock_guard lock(g_mutex);
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(g_mutex);
    Sink old = std::move(g_sink);
    g_sink = std::move(sink);
    return old;
}

void Log::SetStderrEnabled(bool enabled) {
    std::lock_guard lock(g_mutex);
    g_stderr = enabled;
}

}  // namespace Engine
