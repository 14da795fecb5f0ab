#pragma once
#include <string>
#include <vector>

#include "engine/render/Canvas.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/template/FieldBinder.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace UI::Core {

// One node that a binding's Create resolves: its name, its child path below the binding's object and the
// suffixes of its fields in order ("Go", "Trans", "Img", "Btn", ...).
struct BindingNode {
    std::string Name;
    std::string Path;
    std::vector<std::string> Kinds;
};

// The base of every widget binding: a component on the root object of a page template holding the page's
// canvas, its raycaster, the rectangle that slides ("Content", may be absent) and the backdrop image on the root
// object (may be absent). Bindings add one field per widget and component kind.
class BaseUI : public Engine::Component {
public:
    Engine::Ref<Engine::Canvas> Canvas;
    Engine::Ref<Engine::GraphicRaycaster> Raycaster;
    Engine::Ref<Engine::RectTransform> Content;
    Engine::Ref<Engine::Image> BlackImage;

    // One component field of a binding, by its field name (the screen dump and scripted clicks read them).
    struct Field {
        std::string Name;
        Engine::Component* Component = nullptr;
    };

    // Resolves the fields from the binding's own object: Canvas and Raycaster on it, Content its child
    // "Content", BlackImage the image on it. Bindings with child paths extend it; it runs only outside static mode.
    virtual void Create();
    // The component fields in declaration order, base fields first (unset or destroyed ones as null).
    virtual std::vector<Field> Fields() const;

    static void Describe(Engine::FieldBinder<BaseUI>& b);

protected:
    // The descendant at a path below the binding's own object ("Content/Panel/Title"), or nullptr.
    Engine::GameObject* Child(const std::string& path) const;
    // The node at a path below the binding's object: the object, its rect transform and, for each further
    // field, the object's component of that field's type. Nothing is set when the node is missing.
    template <class... C>
    void Bind(const std::string& path, Engine::Ref<Engine::GameObject>& go, Engine::Ref<Engine::RectTransform>& trans,
              Engine::Ref<C>&... components) const {
        Engine::GameObject* node = Child(path);
        if (!node) return;
        go = node;
        trans = dynamic_cast<Engine::RectTransform*>(node->transform());
        ((components = node->GetComponent<C>()), ...);
    }
};

}  // namespace UI::Core
