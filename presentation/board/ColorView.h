#pragma once
#include <string>

#include "presentation/board/ElementView.h"

namespace Data::Play {
class ColorData;
}

namespace Board {

// A colour element: its colour's tile (wood while it carries a lightning) and its badge.
class ColorView : public ElementView {
public:
    static constexpr float EliminateTime = 1.0f;
    static void Describe(Engine::FieldBinder<ColorView>& b);

    // The element as its own kind (null when the element is of another kind, and while pooled).
    ::Data::Play::ColorData* Data = nullptr;

    void Init(::Data::Play::ElementData* element) override;
    void Clear() override;
    std::string GetSpriteName() override;
    void IdleAnim() override;
    float EliminateAnim() override;
    // The colour's tile of the element ("red_" … "yellow_" + outline id); empty for other colours.
    std::string GetColorSpriteName();
    // The tile of a given colour ("wood_" while the badge is a lightning).
    std::string GetColorSpriteName(::Data::Play::ItemColor color);
    // Recolours the element on screen (the lightning's recolouring).
    void SetColorView(::Data::Play::ItemColor color);
};

}  // namespace Board
