#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <typeindex>
#include <variant>
#include <vector>

#include "framework/config/ConfigIdCount.h"

namespace UI {

// The argument list of one page opening: an ordered list of loosely typed values (text, integer, flag,
// callback, enumeration value, list of ConfigIdCount), read back by index and kind. Reading an index that is
// not there, or a value of another kind, gives none and a "[PageArgs]" log line; never a crash. Pages whose
// arguments are optional check Count() first.
class PageArgs {
public:
    using Callback = std::function<void()>;
    using IdCounts = std::vector<Config::ConfigIdCount>;
    // An enumeration value keeps its enumeration's type, so that a PropsType is not read as a HelpType.
    struct EnumValue {
        std::type_index Type = typeid(void);
        int32_t Value = 0;
    };
    using Value = std::variant<std::string, int32_t, bool, Callback, EnumValue, IdCounts>;

    PageArgs() = default;
    // PageArgs{"text", 3, true, callback, PropsType::Hammer, ids}: each value keeps its kind (a text literal is a
    // text, an enumeration an enumeration value, an empty callback a callback that is none).
    template <class... A>
    requires(sizeof...(A) > 0 && !(sizeof...(A) == 1 && (std::is_same_v<std::remove_cvref_t<A>, PageArgs> &&
                                                         ...))) explicit PageArgs(A&&... values) {
        (Add(std::forward<A>(values)), ...);
    }

    PageArgs& Add(std::string text);
    PageArgs& Add(const char* text) { return Add(std::string(text)); }
    PageArgs& Add(int32_t value);
    PageArgs& Add(bool value);
    PageArgs& Add(Callback callback);
    PageArgs& Add(IdCounts values);
    // Lambdas are callbacks (not flags, which a captureless lambda would otherwise also convert to).
    template <class F>
    requires(std::is_invocable_r_v<void, F&> && !std::is_same_v<std::remove_cvref_t<F>, Callback> &&
             !std::is_same_v<std::remove_cvref_t<F>, bool>) PageArgs& Add(F&& fn) {
        return Add(Callback(std::forward<F>(fn)));
    }
    template <class E, class = std::enable_if_t<std::is_enum_v<E>>>
    PageArgs& Add(E value) {
        _values.emplace_back(EnumValue{typeid(E), static_cast<int32_t>(value)});
        return *this;
    }

    size_t Count() const { return _values.size(); }
    bool Empty() const { return _values.empty(); }

    std::optional<std::string> GetText(size_t index) const;
    std::optional<int32_t> GetInt(size_t index) const;
    std::optional<bool> GetFlag(size_t index) const;
    // An empty callback passed on purpose reads as none too, without a log line.
    Callback GetCallback(size_t index) const;
    std::optional<IdCounts> GetIdCounts(size_t index) const;
    template <class E>
    std::optional<E> GetEnum(size_t index) const {
        const EnumValue* v = FindEnum(index, typeid(E));
        if (!v) return std::nullopt;
        return static_cast<E>(v->Value);
    }

    // What the value at index is ("text", "int", "flag", "callback", "enum", "ids"), "none" when absent.
    std::string KindAt(size_t index) const;

private:
    template <class T>
    const T* Find(size_t index, const char* kind) const;
    const EnumValue* FindEnum(size_t index, std::type_index type) const;

    std::vector<Value> _values;
};

}  // namespace UI
