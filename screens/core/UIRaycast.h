#pragma once
#include "engine/template/FieldBinder.h"
#include "engine/ui/Graphic.h"

namespace UI::Extension {

// An invisible touch target placed in templates: it draws nothing but catches touches inside its rectangle like
// any graphic (masks above it included).
class UIRaycast : public Engine::Graphic {
public:
    void DrawInCanvas(Engine::RenderContext&, const Engine::Canvas&) const override {}

    static void Describe(Engine::FieldBinder<UIRaycast>& b);
};

}  // namespace UI::Extension
