#pragma once
#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/template/ComponentType.h"
#include "engine/template/JsonRead.h"

namespace Engine {

namespace FieldTraits {
template <class V>
struct IsVector : std::false_type {};
template <class V, class A>
struct IsVector<std::vector<V, A>> : std::true_type {
    using Element = V;
};
template <class V>
struct IsRef : std::false_type {};
template <class V>
struct IsRef<Ref<V>> : std::true_type {
    using Target = V;
};
// What a reference field points at: T for T* and Ref<T>.
template <class V>
struct RefTarget {
    using Type = void;
};
template <class V>
struct RefTarget<V*> {
    using Type = std::remove_cv_t<V>;
};
template <class V>
struct RefTarget<Ref<V>> {
    using Type = V;
};

// Types that a template reference ({"ref": "Child/Path"}) can fill: GameObject*, Transform* and any component
// pointer, or a Ref<> of one.
template <class V>
constexpr bool IsReference() {
    if constexpr (std::is_pointer_v<V>) {
        using P = std::remove_cv_t<std::remove_pointer_t<V>>;
        return std::is_same_v<P, GameObject> || std::is_base_of_v<Component, P>;
    } else if constexpr (IsRef<V>::value) {
        using P = typename IsRef<V>::Target;
        return std::is_same_v<P, GameObject> || std::is_base_of_v<Component, P>;
    }
    return false;
}
}  // namespace FieldTraits

// Declares the template fields and named methods of a component type T. A component type describes itself in
// a static member so that it can name its private fields:
//
//   static void Describe(Engine::FieldBinder<ColorView>& b) {
//       b.Field("_speed", &ColorView::_speed)              // a value: number, bool, text, enum, vector, colour
//        .Field("_render", &ColorView::_render)            // a reference: {"ref": "Sprite"} → its component
//        .Field("_tips", &ColorView::_tips)                // a list: [{"ref": "Tip0"}, {"ref": "Tip1"}]
//        .Custom("sprite", [](ColorView& v, const Json& j, const TemplateContext& c, std::string& err) {...})
//        .Method("PlaySfx", &ColorView::PlaySfx);          // callable by clip events: (), (int), (float), (string)
//   }
//   Engine::ComponentRegistry::Register<ColorView>("ColorView");
//
// References are child paths from the template's root ("" or "." the root); the field's type decides what
// is taken from the object found there (the object, its transform or its first component of that type).
template <class T>
class FieldBinder {
public:
    using Json = nlohmann::json;
    using CustomSetter = std::function<bool(T&, const Json&, const TemplateContext&, std::string& error)>;

    explicit FieldBinder(ComponentType& type) : _type(type) {}

    // A value or reference field stored in member.
    template <class V, class C>
    FieldBinder& Field(const std::string& name, V C::*member) {
        static_assert(std::is_base_of_v<C, T>, "the member must belong to the described type or a base");
        Add(name, [member](Component& c, const Json& j, const TemplateContext& ctx, std::string& err) {
            return Read(j, static_cast<T&>(c).*member, ctx, err);
        });
        return *this;
    }

    // A field with its own reading rule (sprites, clips, anything with a richer shape).
    FieldBinder& Custom(const std::string& name, CustomSetter set) {
        Add(name, [set = std::move(set)](Component& c, const Json& j, const TemplateContext& ctx, std::string& err) {
            return set(static_cast<T&>(c), j, ctx, err);
        });
        return *this;
    }

    // Methods that clip events may call by name.
    template <class C>
    FieldBinder& Method(const std::string& name, void (C::*fn)()) {
        return AddMethod(name, [fn](Component& c, const EventArgs&) { (static_cast<T&>(c).*fn)(); });
    }
    template <class C>
    FieldBinder& Method(const std::string& name, void (C::*fn)(int32_t)) {
        return AddMethod(name, [fn](Component& c, const EventArgs& a) { (static_cast<T&>(c).*fn)(a.Int); });
    }
    template <class C>
    FieldBinder& Method(const std::string& name, void (C::*fn)(float)) {
        return AddMethod(name, [fn](Component& c, const EventArgs& a) { (static_cast<T&>(c).*fn)(a.Float); });
    }
    template <class C>
    FieldBinder& Method(const std::string& name, void (C::*fn)(const std::string&)) {
        return AddMethod(name, [fn](Component& c, const EventArgs& a) { (static_cast<T&>(c).*fn)(a.String); });
    }
    template <class C>
    FieldBinder& Method(const std::string& name, void (C::*fn)(std::string)) {
        return AddMethod(name, [fn](Component& c, const EventArgs& a) { (static_cast<T&>(c).*fn)(a.String); });
    }

    // Takes over the fields and methods of an already registered base type.
    template <class Base>
    FieldBinder& Inherit() {
        static_assert(std::is_base_of_v<Base, T>, "Inherit needs a base of the described type");
        if (const ComponentType* base = FindComponentType(typeid(Base))) {
            for (const auto& f : base->Fields) Add(f.Name, f.Set);
            for (const auto& m : base->Methods) AddMethod(m.Name, m.Call);
        }
        return *this;
    }

    // Reads one template value into a field of type V (values, references and lists of either).
    template <class V>
    static bool Read(const Json& j, V& out, const TemplateContext& ctx, std::string& err) {
        if constexpr (FieldTraits::IsReference<V>()) {
            return ReadReference(j, out, ctx, err);
        } else if constexpr (FieldTraits::IsVector<V>::value) {
            if (!j.is_array()) {
                err = "expected a list, got " + JsonRead::Show(j);
                return false;
            }
            V items;
            items.reserve(j.size());
            for (size_t i = 0; i < j.size(); ++i) {
                typename FieldTraits::IsVector<V>::Element item{};
                if (!Read(j[i], item, ctx, err)) {
                    err = "item " + std::to_string(i) + ": " + err;
                    return false;
                }
                items.push_back(std::move(item));
            }
            out = std::move(items);
            return true;
        } else if constexpr (std::is_same_v<V, bool>) {
            return JsonRead::Bool(j, out, err);
        } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
            int64_t v = 0;
            if (!JsonRead::Int(j, v, err)) return false;
            using U = std::conditional_t<std::is_enum_v<V>, std::underlying_type<V>, std::type_identity<V>>;
            using I = typename U::type;
            if (v < static_cast<int64_t>(std::numeric_limits<I>::min()) ||
                (v > 0 && static_cast<uint64_t>(v) > static_cast<uint64_t>(std::numeric_limits<I>::max()))) {
                err = "number " + std::to_string(v) + " is out of range";
                return false;
            }
            out = static_cast<V>(static_cast<I>(v));
            return true;
        } else if constexpr (std::is_same_v<V, float>) {
            return JsonRead::Float(j, out, err);
        } else if constexpr (std::is_same_v<V, double>) {
            return JsonRead::Double(j, out, err);
        } else if constexpr (std::is_same_v<V, std::string>) {
            return JsonRead::String(j, out, err);
        } else if constexpr (std::is_same_v<V, Vector2>) {
            return JsonRead::Vec2(j, out, err);
        } else if constexpr (std::is_same_v<V, Vector3>) {
            return JsonRead::Vec3(j, out, err);
        } else if constexpr (std::is_same_v<V, Color>) {
            return JsonRead::Colour(j, out, err);
        } else {
            static_assert(sizeof(V) == 0, "no template reading rule for this field type: use Custom");
            return false;
        }
    }

private:
    void Add(const std::string& name, ComponentType::FieldSetter set) {
        for (auto& f : _type.Fields) {
            if (f.Name == name) {  // a derived type redeclaring a field replaces it
                f.Set = std::move(set);
                return;
            }
        }
        _type.Fields.push_back({name, std::move(set)});
    }
    FieldBinder& AddMethod(const std::string& name, ComponentType::MethodCall call) {
        for (auto& m : _type.Methods) {
            if (m.Name == name) {
                m.Call = std::move(call);
                return *this;
            }
        }
        _type.Methods.push_back({name, std::move(call)});
        return *this;
    }

    // The object a reference names; null leaves the field empty.
    static bool FindTarget(const Json& j, GameObject*& target, const TemplateContext& ctx, std::string& err) {
        target = nullptr;
        if (j.is_null()) return true;
        if (!j.is_object() || !j.contains("ref") || !j["ref"].is_string()) {
            err = "expected a reference {\"ref\": \"Child/Path\"} or null, got " + JsonRead::Show(j);
            return false;
        }
        const std::string path = j["ref"].get<std::string>();
        target = ctx.Find(path);
        if (!target) {
            err = "no object at '" + path + "'";
            return false;
        }
        return true;
    }

    template <class V>
    static bool ReadReference(const Json& j, V& out, const TemplateContext& ctx, std::string& err) {
        GameObject* target = nullptr;
        if (!FindTarget(j, target, ctx, err)) return false;
        using Target = typename FieldTraits::RefTarget<V>::Type;
        Target* value = nullptr;
        if (target) {
            if constexpr (std::is_same_v<Target, GameObject>) {
                value = target;
            } else {
                value = target->GetComponent<Target>();
                if (!value) {
                    err = "'" + j["ref"].get<std::string>() + "' has no " + ComponentTypeName(typeid(Target));
                    return false;
                }
            }
        }
        out = value;
        return true;
    }

    ComponentType& _type;
};

}  // namespace Engine
