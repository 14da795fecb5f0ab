#pragma once
#include <charconv>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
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

    // Replaces {N} by the N-th argument and {{ / }} by one brace; an index without an argument, or a lone brace,
    // is kept as written.
    static std::string FormatComposite(std::string_view format, const std::vector<std::string>& args);

private:
    static void WriteError(const std::string& text);

    template <typename T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char>) {
            return std::to_string(static_cast<int>(value));  // int8_t / uint8_t are numbers, not characters
        } else if constexpr (std::is_floating_point_v<T>) {
            // The shortest text that reads back as the same value (0.1f is "0.1", not "0.100000001").
            char buffer[32];
            const auto result = std::to_chars(buffer, buffer + sizeof(buffer), value);
            return std::string(buffer, result.ptr);
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};
