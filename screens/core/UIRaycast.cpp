/*
 * Binds the two template fields of the touch target through custom readers. Each reader parses
 * into a local first and calls the setter only on success, so a malformed value returns false and
 * leaves the graphic as it was.
 */
#include "screens/core/UIRaycast.h"

#include "engine/template/JsonRead.h"

namespace UI::Extension {

void UIRaycast::Describe(Engine::FieldBinder<UIRaycast>& b) {
    b.Custom("color",
             [](UIRaycast& g, const nlohmann::json& j, const Engine::TemplateContext&, std::string& err) {
                 Engine::Color c;
                 if (!Engine::JsonRead::Colour(j, c, err)) return false;
                 g.SetColor(c);
                 return true;
             })
        .Custom("raycastTarget",
                [](UIRaycast& g, const nlohmann::json& j, const Engine::TemplateContext&, std::string& err) {
                    bool v = true;
                    if (!Engine::JsonRead::Bool(j, v, err)) return false;
                    g.SetRaycastTarget(v);
                    return true;
                });
}

}  // namespace UI::Extension
