/*
 * Keeps a page's arguments in one list of tagged values and reads them back by position. Add
 * appends and returns the list, so calls can be chained, and their order fixes the indices. The
 * typed getters go through Find, which checks position and kind, logs a mismatch and yields null;
 * the getters turn that into an empty result and otherwise return a copy.
 */
#include "screens/core/PageArgs.h"

#include "engine/Log.h"

namespace UI {
namespace {

const char* KindName(const PageArgs::Value& v) {
    // The numbers follow the order of the alternatives in PageArgs::Value, so the two must change
    // together. Index 5, the id list, falls to the default.
    switch (v.index()) {
        case 0: return "text";
        case 1: return "int";
        case 2: return "flag";
        case 3: return "callback";
        case 4: return "enum";
        default: return "ids";
    }
}

}  // namespace

PageArgs& PageArgs::Add(std::string text) {
    _values.emplace_back(std::move(text));
    return *this;
}
PageArgs& PageArgs::Add(int32_t value) {
    _values.emplace_back(value);
    return *this;
}
PageArgs& PageArgs::Add(bool value) {
    _values.emplace_back(value);
    return *this;
}
PageArgs& PageArgs::Add(Callback callback) {
    _values.emplace_back(std::move(callback));
    return *this;
}
PageArgs& PageArgs::Add(IdCounts values) {
    _values.emplace_back(std::move(values));
    return *this;
}

std::string PageArgs::KindAt(size_t index) const { return index < _values.size() ? KindName(_values[index]) : "none"; }

template <class T>
const T* PageArgs::Find(size_t index, const char* kind) const {
    if (index >= _values.size()) {
        Engine::Log::Warning("[PageArgs] no argument " + std::to_string(index) + " (the list has " +
                             std::to_string(_values.size()) + "); reading none");
        return nullptr;
    }
    // get_if does not convert: an argument added as the integer 1 reads as none through GetFlag.
    // The pointer leads into _values, so a later Add may leave it dangling.
    const T* v = std::get_if<T>(&_values[index]);
    if (!v) {
        Engine::Log::Warning("[PageArgs] argument " + std::to_string(index) + " is " + KindName(_values[index]) +
                             ", not " + kind + "; reading none");
    }
    return v;
}

const PageArgs::EnumValue* PageArgs::FindEnum(size_t index, std::type_index type) const {
    const EnumValue* v = Find<EnumValue>(index, "enum");
    // A null from Find has already been logged, so only a value of the wrong enumeration is
    // reported here.
    if (v && v->Type != type) {
        Engine::Log::Warning("[PageArgs] argument " + std::to_string(index) +
                             " is a value of another enumeration; reading none");
        return nullptr;
    }
    return v;
}

std::optional<std::string> PageArgs::GetText(size_t index) const {
    const auto* v = Find<std::string>(index, "text");
    return v ? std::optional<std::string>(*v) : std::nullopt;
}
std::optional<int32_t> PageArgs::GetInt(size_t index) const {
    const auto* v = Find<int32_t>(index, "int");
    return v ? std::optional<int32_t>(*v) : std::nullopt;
}
std::optional<bool> PageArgs::GetFlag(size_t index) const {
    const auto* v = Find<bool>(index, "flag");
    return v ? std::optional<bool>(*v) : std::nullopt;
}
PageArgs::Callback PageArgs::GetCallback(size_t index) const {
    const auto* v = Find<Callback>(index, "callback");
    return v ? *v : Callback();
}
std::optional<PageArgs::IdCounts> PageArgs::GetIdCounts(size_t index) const {
    const auto* v = Find<IdCounts>(index, "ids");
    return v ? std::optional<IdCounts>(*v) : std::nullopt;
}

}  // namespace UI
