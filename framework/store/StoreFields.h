#pragma once
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "framework/store/IStoreData.h"
#include "framework/store/StoreJson.h"
#include "framework/util/DateTime.h"

namespace Store {

// What a record's Reset does with one field. A number or bool is the value Reset sets; the markers below cover
// the rest. A record's constructor values (the member initialisers) are what a stored record keeps for a key it
// lacks; they are not in the table.
namespace StoreReset {
struct Keep {};        // Reset leaves the field as it is
struct Now {};         // the local date and time of the reset
struct AppVersion {};  // the running application's version
struct Empty {};       // an empty text, or an empty list (created when there is none)
}  // namespace StoreReset

// The field types a saved record may hold. The alternatives' order is not significant.
template <typename Record>
using StoreMember =
    std::variant<bool Record::*, int32_t Record::*, int64_t Record::*, std::string Record::*,
                 std::optional<std::string> Record::*, Utils::DateTime Record::*, std::vector<int32_t> Record::*,
                 std::optional<std::vector<int32_t>> Record::*, std::optional<std::vector<std::string>> Record::*,
                 Json Record::*>;

// A reset that needs its own rule (the saved game token); a named function of the record.
using StoreJsonReset = void (*)(Json&);

using StoreResetValue = std::variant<StoreReset::Keep, bool, int64_t, StoreReset::Now, StoreReset::AppVersion,
                                     StoreReset::Empty, StoreJsonReset>;

// One field of a saved record: its JSON key, its member and what Reset does with it. Each record lists these in
// its field order; writing, reading and Reset all derive from that one list.
template <typename Record>
struct StoreField {
    const char* Key;
    StoreMember<Record> Member;
    StoreResetValue Reset;
};

template <typename Record>
using StoreFieldList = std::vector<StoreField<Record>>;

// True when the reset value suits the member's type (the record tests run every Reset, so a mismatch shows).
template <typename T>
bool ResetFits(const StoreResetValue& reset) {
    if (std::holds_alternative<StoreReset::Keep>(reset)) return true;
    if constexpr (std::is_same_v<T, bool>) return std::holds_alternative<bool>(reset);
    if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>)
        return std::holds_alternative<int64_t>(reset);
    if constexpr (std::is_same_v<T, Utils::DateTime>) return std::holds_alternative<StoreReset::Now>(reset);
    if constexpr (std::is_same_v<T, std::optional<std::string>>)
        return std::holds_alternative<StoreReset::AppVersion>(reset);
    if constexpr (std::is_same_v<T, Json>) return std::holds_alternative<StoreJsonReset>(reset);
    return std::holds_alternative<StoreReset::Empty>(reset);
}

// Every field as a key of `out` (an object), in list order; fields without a value are written as null.
template <typename Record>
void WriteFields(const Record& record, const StoreFieldList<Record>& fields, Json& out) {
    for (const auto& field : fields) {
        std::visit([&](auto member) { out[field.Key] = StoreJson::Write(record.*member); }, field.Member);
    }
}

// Each present, non-null key of `in` into its field; absent keys, nulls and unknown keys leave the record as it
// is. Throws StoreJson::Error on a value of the wrong type.
template <typename Record>
void ReadFields(Record& record, const StoreFieldList<Record>& fields, const Json& in) {
    for (const auto& field : fields) {
        std::visit([&](auto member) { StoreJson::Reader{in}(field.Key, record.*member); }, field.Member);
    }
}

// Every field to its reset value.
template <typename Record>
void ResetFields(Record& record, const StoreFieldList<Record>& fields) {
    for (const auto& field : fields) {
        std::visit(
            [&](auto member) {
                auto& value = record.*member;
                using T = std::remove_reference_t<decltype(value)>;
                const StoreResetValue& reset = field.Reset;
                assert(ResetFits<T>(reset) && "reset value does not suit the field");
                if (std::holds_alternative<StoreReset::Keep>(reset)) return;
                if constexpr (std::is_same_v<T, bool>) {
                    if (auto v = std::get_if<bool>(&reset)) value = *v;
                } else if constexpr (std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t>) {
                    if (auto v = std::get_if<int64_t>(&reset)) value = static_cast<T>(*v);
                } else if constexpr (std::is_same_v<T, Utils::DateTime>) {
                    value = Utils::DateTime::Now();
                } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
                    value = std::string(BLOCKPUZZLE_VERSION);
                } else if constexpr (std::is_same_v<T, Json>) {
                    if (auto fn = std::get_if<StoreJsonReset>(&reset)) (*fn)(value);
                } else if constexpr (std::is_same_v<T, std::string> || std::is_same_v<T, std::vector<int32_t>>) {
                    value.clear();
                } else {
                    value.emplace();  // a fresh empty list, also when there was none
                }
            },
            field.Member);
    }
}

// A saved record whose Reset, ToJson and FromJson come from its field list, `Self::Fields()`.
template <typename Self>
class StoreRecord : public IStoreData {
public:
    void Reset() override { ResetFields(self(), Self::Fields()); }
    void ToJson(Json& out) const override { WriteFields(self(), Self::Fields(), out); }
    void FromJson(const Json& in) override { ReadFields(self(), Self::Fields(), in); }

private:
    Self& self() { return static_cast<Self&>(*this); }
    const Self& self() const { return static_cast<const Self&>(*this); }
};

}  // namespace Store
