/*
 * Converts versions between dotted text and four numeric fields. Parse reads one field per round
 * and refuses the whole text at the first violation, so no partly read version comes out.
 */
#include "framework/util/Version.h"

#include <array>
#include <limits>

namespace Utils {

std::optional<Version> Version::Parse(std::string_view text) {
    std::array<int32_t, 4> fields{-1, -1, -1, -1};
    size_t count = 0;
    size_t pos = 0;
    while (true) {
        if (count == fields.size()) return std::nullopt;  // a fifth field
        // 64 bits hold ten times the largest accepted value plus a digit, so the range test below
        // comes in time.
        int64_t value = 0;
        // Counted separately because a value of 0 may be a real "0" or an empty field.
        size_t digits = 0;
        while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
            value = value * 10 + (text[pos] - '0');
            if (value > std::numeric_limits<int32_t>::max()) return std::nullopt;
            ++pos;
            ++digits;
        }
        if (digits == 0) return std::nullopt;  // empty field, sign, blank or other character
        fields[count++] = static_cast<int32_t>(value);
        if (pos == text.size()) break;
        if (text[pos] != '.') return std::nullopt;
        ++pos;  // a trailing dot leaves an empty field, refused above
    }
    return Version(fields[0], fields[1], fields[2], fields[3]);
}

std::string Version::ToString() const {
    std::string out = std::to_string(Major);
    for (int32_t field : {Minor, Build, Revision}) {
        // Stops at the first absent field, so 1.3 prints without ".-1".
        if (field < 0) break;
        out += '.';
        out += std::to_string(field);
    }
    return out;
}

}  // namespace Utils
