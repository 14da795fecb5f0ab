/*
 * Expands numbered placeholders in log text and passes finished messages to the engine's error
 * log.
 */
#include "framework/log/D.h"

#include "engine/Log.h"

std::string D::FormatComposite(std::string_view format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        // Doubled braces stand for one, as in any composite format.
        if ((c == '{' || c == '}') && i + 1 < format.size() && format[i + 1] == c) {
            out += c;
            ++i;
            continue;
        }
        if (c == '{') {
            size_t close = format.find('}', i + 1);
            // Needs at least one character between the braces, so "{}" stays as written.
            if (close != std::string_view::npos && close > i + 1) {
                std::string_view digits = format.substr(i + 1, close - i - 1);
                // At most five digits, so stoul cannot overflow and throw.
                bool numeric = digits.find_first_not_of("0123456789") == std::string_view::npos && digits.size() < 6;
                if (numeric) {
                    size_t index = std::stoul(std::string(digits));
                    if (index < args.size()) {
                        out += args[index];
                        // Continues after the closing brace; braces inside the inserted argument
                        // are not expanded again.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += c;
    }
    return out;
}

// Does not test IsDebug itself; Error does so before formatting.
void D::WriteError(const std::string& text) { Engine::Log::Error(text); }
