/*
 * Turns JSON values into typed fields, checking the JSON type before the conversion. The two
 * integer overloads share one range-checked template, and a mismatch ends in Fail, which throws.
 * The output is assigned only after the checks pass, so a rejected value leaves the field as it
 * was.
 */
#include "framework/store/StoreJson.h"

#include <cmath>
#include <limits>

namespace Store {
namespace {
// Integral numbers in range; a float is accepted when it holds a whole number.
template <typename T>
T ReadInteger(const Json& in, const char* key) {
    // The library also reports unsigned values as integers, hence the exclusion. 3000000000 parsed
    // for an int32_t takes the unsigned branch, exceeds 2147483647 and falls through to Fail.
    if (in.is_number_integer() && !in.is_number_unsigned()) {
        auto v = in.get<int64_t>();
        if (v >= std::numeric_limits<T>::min() && v <= std::numeric_limits<T>::max()) return static_cast<T>(v);
    } else if (in.is_number_unsigned()) {
        auto v = in.get<uint64_t>();
        if (v <= static_cast<uint64_t>(std::numeric_limits<T>::max())) return static_cast<T>(v);
    } else if (in.is_number_float()) {
        double v = in.get<double>();
        // The upper bound is the negated minimum, a power of two that a double holds exactly. The
        // int64_t maximum would round up to 2^63 and let an overflowing cast through.
        if (std::isfinite(v) && std::trunc(v) == v && v >= static_cast<double>(std::numeric_limits<T>::min()) &&
            v < -static_cast<double>(std::numeric_limits<T>::min())) {
            return static_cast<T>(v);
        }
    }
    StoreJson::Fail(key, sizeof(T) == 4 ? "a 32-bit integer" : "a 64-bit integer");
}
}  // namespace

void StoreJson::Fail(const char* key, const char* expected) {
    throw Error(std::string("the value of \"") + key + "\" is not " + expected);
}

void StoreJson::Read(const Json& in, bool& out, const char* key) {
    if (!in.is_boolean()) Fail(key, "true or false");
    out = in.get<bool>();
}

void StoreJson::Read(const Json& in, int32_t& out, const char* key) { out = ReadInteger<int32_t>(in, key); }

void StoreJson::Read(const Json& in, int64_t& out, const char* key) { out = ReadInteger<int64_t>(in, key); }

void StoreJson::Read(const Json& in, std::string& out, const char* key) {
    if (!in.is_string()) Fail(key, "a text");
    out = in.get<std::string>();
}

void StoreJson::Read(const Json& in, Utils::DateTime& out, const char* key) {
    if (!in.is_string()) Fail(key, "a date-time text");
    auto parsed = Utils::DateTime::ParseIso8601(in.get_ref<const std::string&>());
    if (!parsed) Fail(key, "an ISO 8601 date-time");
    out = *parsed;
}

void StoreJson::Read(const Json& in, Json& out, const char* key) {
    if (!in.is_object()) Fail(key, "an object");
    out = in;
}

}  // namespace Store
