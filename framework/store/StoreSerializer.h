#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/store/StoreRoot.h"

namespace Store {

// JSON text of the saved state. Writing: compact, nulls written, enumerations as numbers, date-times as ISO 8601.
// Reading (JsonSettings): nulls and unknown keys are ignored, absent fields keep their constructor values.
class StoreSerializer {
public:
    // The tree as compact JSON text.
    static std::string Encode(const StoreRoot& root);
    // The parsed tree with Init run, or nullptr (and `error` filled) when the text is not a JSON object of the
    // saved state: bad syntax, "null", another value, a field of the wrong type, or nesting deeper than
    // JsonLimits::MaxDepth.
    static std::unique_ptr<StoreRoot> TryDecode(std::string_view text, std::string* error = nullptr);
    // As TryDecode, but never fails: no text or empty text reads as "{}", and a text that does not parse gives
    // a new tree. Init has run on the result either way.
    static std::unique_ptr<StoreRoot> Decode(const std::optional<std::string>& text);
};

}  // namespace Store
