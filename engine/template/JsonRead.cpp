/*
 * Converts parsed JSON values into engine types, checking the JSON type first, then the range, and
 * writing the target last, so a refused value leaves it untouched. The narrower readers build on
 * the wider ones: Int32 narrows what Int accepts, and the vector, colour and range readers pass
 * arrays to Floats, which sends each element through Float. Refusals quote the offending JSON,
 * shortened by Show.
 */
#include "engine/template/JsonRead.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace Engine {
namespace {

// Needs both s[at] and s[at + 1] to exist, which the caller's length check ensures. The first
// digit counts sixteen: "8a" gives 8 * 16 + 10 = 138.
bool HexByte(const std::string& s, size_t at, uint8_t& out) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        // tolower is undefined for negative values other than EOF, and a plain char may be
        // negative for non-ASCII text, hence the step through unsigned char.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    int hi = digit(s[at]), lo = digit(s[at + 1]);
    if (hi < 0 || lo < 0) return false;
    out = static_cast<uint8_t>(hi * 16 + lo);
    return true;
}

// out needs room for maxCount floats. Elements are written as they are read, so a failure can
// leave it half filled; callers therefore pass a local array. Slots past the end of a shorter
// array keep the caller's defaults.
bool Floats(const nlohmann::json& value, size_t minCount, size_t maxCount, float* out, std::string& error) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) {
        error = "expected an array of " + std::to_string(minCount) +
                (minCount == maxCount ? "" : " to " + std::to_string(maxCount)) + " numbers, got " +
                JsonRead::Show(value);
        return false;
    }
    for (size_t i = 0; i < value.size(); ++i) {
        if (!JsonRead::Float(value[i], out[i], error)) {
            // Replaces the message about one element with one that shows the whole array.
            error = "expected finite numbers, got " + JsonRead::Show(value);
            return false;
        }
    }
    return true;
}

}  // namespace

bool JsonRead::Bool(const Json& value, bool& out, std::string& error) {
    if (!value.is_boolean()) {
        error = "expected true or false, got " + Show(value);
        return false;
    }
    out = value.get<bool>();
    return true;
}

bool JsonRead::Int(const Json& value, int64_t& out, std::string& error) {
    // Unsigned comes first because is_number_integer is also true for unsigned values; a number
    // above the int64_t maximum would otherwise be converted instead of falling through to the
    // error.
    if (value.is_number_unsigned()) {
        const uint64_t u = value.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
            out = static_cast<int64_t>(u);
            return true;
        }
    } else if (value.is_number_integer()) {
        out = value.get<int64_t>();
        return true;
    } else if (value.is_number_float()) {
        // Converting a double outside the 64-bit range (1e22) is undefined, so the range is tested first.
        const double d = value.get<double>();
        // The upper bound is exclusive: 9223372036854775808 is one past the int64_t maximum, while
        // the lower bound fits exactly. The trunc test lets 3.0 through and refuses 3.5.
        if (std::isfinite(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0 && d == std::trunc(d)) {
            out = static_cast<int64_t>(d);
            return true;
        }
    }
    error = "expected a whole number in the 64-bit range, got " + Show(value);
    return false;
}

bool JsonRead::Int32(const Json& value, int32_t& out, std::string& error) {
    int64_t v = 0;
    if (!Int(value, v, error)) return false;
    // Int has already accepted v, so 3000000000 gets this far and is stopped here, before the cast
    // could change it.
    if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) {
        error = "number " + std::to_string(v) + " is outside the 32-bit range";
        return false;
    }
    out = static_cast<int32_t>(v);
    return true;
}

bool JsonRead::Float(const Json& value, float& out, std::string& error) {
    if (!value.is_number()) {
        error = "expected a number, got " + Show(value);
        return false;
    }
    // An infinity (1e39 overflows a float) or NaN would spread through every sum it reaches.
    const double d = value.get<double>();
    // Tested as a double, because narrowing a value beyond the float range is undefined.
    if (!std::isfinite(d) || std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
        error = "expected a finite number in the float range, got " + Show(value);
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool JsonRead::Double(const Json& value, double& out, std::string& error) {
    if (!value.is_number()) {
        error = "expected a number, got " + Show(value);
        return false;
    }
    const double d = value.get<double>();
    if (!std::isfinite(d)) {
        error = "expected a finite number, got " + Show(value);
        return false;
    }
    out = d;
    return true;
}

bool JsonRead::String(const Json& value, std::string& out, std::string& error) {
    if (!value.is_string()) {
        error = "expected a text, got " + Show(value);
        return false;
    }
    out = value.get<std::string>();
    return true;
}

bool JsonRead::Vec2(const Json& value, Vector2& out, std::string& error) {
    float f[2];
    if (!Floats(value, 2, 2, f, error)) return false;
    out = {f[0], f[1]};
    return true;
}

bool JsonRead::Vec3(const Json& value, Vector3& out, std::string& error) {
    // The zeros supply z when the array has two elements: [4, 5] becomes {4, 5, 0}.
    float f[3] = {0, 0, 0};
    if (!Floats(value, 2, 3, f, error)) return false;
    out = {f[0], f[1], f[2]};
    return true;
}

bool JsonRead::Colour(const Json& value, Color& out, std::string& error) {
    if (value.is_string()) {
        const std::string s = value.get<std::string>();
        // The last entry is the alpha, which stays opaque when the text has no fourth pair.
        uint8_t c[4] = {0, 0, 0, 255};
        bool ok = (s.size() == 7 || s.size() == 9) && s[0] == '#';
        // Pairs start at 1, 3 and 5, and at 7 in the long form; the first bad pair ends the loop.
        // "#FF8000" gives 255, 128, 0 with alpha 255.
        for (size_t i = 0; ok && 1 + i * 2 < s.size(); ++i) ok = HexByte(s, 1 + i * 2, c[i]);
        if (!ok) {
            error = "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got " + Show(value);
            return false;
        }
        out = Color::FromBytes(c[0], c[1], c[2], c[3]);
        return true;
    }
    float f[4] = {0, 0, 0, 1};
    if (!Floats(value, 3, 4, f, error)) {
        // Floats only knows about arrays, so its message is replaced by one that names both
        // accepted forms.
        error = "expected a colour [r, g, b(, a)] or \"#RRGGBB(AA)\", got " + Show(value);
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

bool JsonRead::Range(const Json& value, float& min, float& max, std::string& error) {
    if (value.is_number()) {
        float v = 0.0f;
        if (!Float(value, v, error)) return false;
        min = max = v;
        return true;
    }
    float f[2];
    if (!Floats(value, 2, 2, f, error)) {
        error = "expected a number or [min, max], got " + Show(value);
        return false;
    }
    min = f[0];
    max = f[1];
    return true;
}

std::string JsonRead::Show(const Json& value) {
    std::string text = value.dump();
    // Up to 60 characters stay whole; longer text becomes 57 plus three dots, again 60.
    if (text.size() > 60) text = text.substr(0, 57) + "...";
    return text;
}

}  // namespace Engine
