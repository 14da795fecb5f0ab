#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/util/DateTime.h"

namespace Store {

// The JSON value type of the save file; keeps keys in the order they were written.
using Json = nlohmann::ordered_json;

// Conversions between record fields and JSON values, and the field visitors the records use.
// Writing: nulls for fields without a value, date-times as ISO 8601 text. Reading: values of the wrong type
// throw StoreJson::Error naming the key.
class StoreJson {
public:
    class Error : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    static Json Write(bool value) { return value; }
    static Json Write(int32_t value) { return value; }
    static Json Write(int64_t value) { return value; }
    static Json Write(const std::string& value) { return value; }
    static Json Write(const Utils::DateTime& value) { return value.ToIso8601(); }
    static Json Write(const Json& value) { return value; }
    template <typename T>
    static Json Write(const std::vector<T>& values) {
        Json out = Json::array();
        for (const auto& v : values) out.push_back(Write(v));
        return out;
    }
    template <typename T>
    static Json Write(const std::optional<T>& value) {
        return value ? Write(*value) : Json(nullptr);
    }

    // `in` is never null here: a null leaves the field as it is before these are called.
    static void Read(const Json& in, bool& out, const char* key);
    static void Read(const Json& in, int32_t& out, const char* key);
    static void Read(const Json& in, int64_t& out, const char* key);
    static void Read(const Json& in, std::string& out, const char* key);
    static void Read(const Json& in, Utils::DateTime& out, const char* key);
    static void Read(const Json& in, Json& out, const char* key);
    template <typename T>
    static void Read(const Json& in, std::vector<T>& out, const char* key) {
        if (!in.is_array()) Fail(key, "a list");
        out.clear();
        for (const auto& item : in) {
            T value{};
            ReadItem(item, value, key);
            out.push_back(std::move(value));
        }
    }
    template <typename T>
    static void Read(const Json& in, std::optional<T>& out, const char* key) {
        if (!out) out.emplace();
        Read(in, *out, key);
    }

    // Field visitor that writes each field into an object.
    struct Writer {
        Json& out;
        template <typename T>
        void operator()(const char* key, const T& field) {
            out[key] = Write(field);
        }
    };

    // Field visitor that reads each present, non-null key into its field.
    struct Reader {
        const Json& in;
        template <typename T>
        void operator()(const char* key, T& field) {
            auto it = in.find(key);
            if (it == in.end() || it->is_null()) return;
            Read(*it, field, key);
        }
    };

    [[noreturn]] static void Fail(const char* key, const char* expected);

private:
    template <typename T>
    static void ReadItem(const Json& in, T& out, const char* key) {
        if (in.is_null()) Fail(key, "no null in the list");
        Read(in, out, key);
    }
    // A null text in a list of texts reads as empty text.
    static void ReadItem(const Json& in, std::string& out, const char* key) {
        if (in.is_null()) {
            out.clear();
            return;
        }
        Read(in, out, key);
    }
};

}  // namespace Store
