#pragma once
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// The game's error log. Writes through the engine's log only while IsDebug is on (--log turns it on).
class D {
public:
    static inline bool IsDebug = false;

    // Writes the message; with arguments it is a composite format where {0}, {1}, ... stand for them.
    template <typename... Args>
    static void Error(std::string_view message, const Args&... args) {
        if (!IsDebug) return;
        if constexpr (sizeof...(Args) == 0) {
            WriteError(std::string(message));
        } else {
            WriteError(FormatComposite(message, {ToText(args)...}));
        }
    }

    // Same as Error; the colour is for consoles that show one and has no effect here.
    template <typename... Args>
    static void ErrorColored(std::string_view message, std::string_view colour, const Args&... args) {
        Error(message, args...);
    }

    // Returns the message unchanged (colour markup is not used).
    static std::string Format(std::string_view message, std::string_view colour) { return std::string(message); }

    // Replaces {N} by the N-th argument; an index without an argument, or a lone brace, is kept as written.
    static std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

private:
    static void WriteError(const std::string& text);

    template <typename T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};
