#pragma once
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utils {

// An application version of one to four dotted numbers: major[.minor[.build[.revision]]]. A field the text
// leaves out is -1, so it ranks below 0 and 1.3 < 1.3.0 < 1.3.0.0. Versions compare field by field.
class Version {
public:
    int32_t Major = 0;
    int32_t Minor = -1;
    int32_t Build = -1;
    int32_t Revision = -1;

    constexpr Version() = default;
    constexpr Version(int32_t major, int32_t minor = -1, int32_t build = -1, int32_t revision = -1)
        : Major(major), Minor(minor), Build(build), Revision(revision) {}

    // Nothing unless the text is one to four fields of decimal digits (each at most 2147483647) separated by
    // single dots, with nothing before, between or after them (no sign, no blank).
    static std::optional<Version> Parse(std::string_view text);

    // "1.3.0": the fields that are present.
    std::string ToString() const;

    constexpr auto operator<=>(const Version&) const = default;
};

}  // namespace Utils
