/*
 * Resolves a page's canvas, raycaster, sliding rectangle and backdrop from the binding's own
 * object and hands them out by name. Create fills the references, Fields reads them as they stand
 * at the call, and Describe ties the same four names to the members for the template's binder.
 */
#include "screens/core/BaseUI.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace UI::Core {

void BaseUI::Create() {
    Canvas = gameObject()->GetComponent<Engine::Canvas>();
    Raycaster = gameObject()->GetComponent<Engine::GraphicRaycaster>();
    Engine::GameObject* content = Child("Content");
    // Ends up null both when there is no "Content" child and when its transform is not a
    // rectangle.
    Content = content ? dynamic_cast<Engine::RectTransform*>(content->transform()) : nullptr;
    BlackImage = gameObject()->GetComponent<Engine::Image>();
}

std::vector<BaseUI::Field> BaseUI::Fields() const {
    return {{"Canvas", Canvas.Get()},
            {"Raycaster", Raycaster.Get()},
            {"Content", Content.Get()},
            {"BlackImage", BlackImage.Get()}};
}

void BaseUI::Describe(Engine::FieldBinder<BaseUI>& b) {
    b.Field("Canvas", &BaseUI::Canvas)
        .Field("Raycaster", &BaseUI::Raycaster)
        .Field("Content", &BaseUI::Content)
        .Field("BlackImage", &BaseUI::BlackImage);
}

Engine::GameObject* BaseUI::Child(const std::string& path) const {
    Engine::Transform* t = gameObject()->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

}  // namespace UI::Core
