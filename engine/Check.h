#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "engine/Log.h"

namespace Engine {

// The "check, log, return" idiom in one call. When ok is false, writes one line at the level, joined from the
// parts (only then is the text built), and returns false, so the caller returns its fallback.
template <typename... Parts>
bool CheckAt(LogLevel level, bool ok, const Parts&... parts) {
    if (ok) return true;
    std::string text;
    (text.append(std::string_view(parts)), ...);
    Log::Write(level, text);
    return false;
}

// At error level:
//
//     if (!Check(target != nullptr, "[Tweens] ", what, ": no target; no tween made")) return {};
//
// The line starts with "[Class]" and says what happens next. For the game's specified log texts use D::Error;
// for broken internal invariants use assert (live in the dev and sanitizer builds).
template <typename... Parts>
bool Check(bool ok, const Parts&... parts) {
    return CheckAt(LogLevel::Error, ok, parts...);
}

// At warning level: for fallbacks that are expected now and then (content, a missing optional part).
template <typename... Parts>
bool CheckWarn(bool ok, const Parts&... parts) {
    return CheckAt(LogLevel::Warning, ok, parts...);
}

}  // namespace Engine
