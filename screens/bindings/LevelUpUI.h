/*
 * Holds the typed references to the level-up screen's widgets and declares their two listings by
 * name.
 */
#pragma once

#include "engine/anim/Animation.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "screens/core/BaseUI.h"

namespace UI {

// The widgets of LevelUpPage; the template sets every reference.
class LevelUpUI : public UI::Core::BaseUI {
public:
    // Placer marks a RectTransform in this class, where HelperUI and HomePanelUI use Trans.
    Engine::Ref<Engine::RectTransform> BoardPlacer;
    Engine::Ref<Engine::Animation> BoardAnimation;
    Engine::Ref<Engine::RectTransform> LevelNumPlacer;
    // Despite its suffix this is a plain Engine::Text, the same type as TipsText.
    Engine::Ref<Engine::Text> LevelNumGlyphtext;
    Engine::Ref<Engine::RectTransform> TipsPlacer;
    Engine::Ref<Engine::Text> TipsText;
    Engine::Ref<Engine::RectTransform> CloseBtnPlacer;
    Engine::Ref<Engine::Image> CloseBtnImage;
    Engine::Ref<Engine::Button> CloseBtnButton;

    // Create stays that of the base class, so no path lookup is added here.
    std::vector<Field> Fields() const override;
    static void Describe(Engine::FieldBinder<LevelUpUI>& b);
};

}  // namespace UI
