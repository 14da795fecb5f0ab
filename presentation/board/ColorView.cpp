/*
 * Picks a colour element's tile from its colour, its outline id and whether it carries a
 * lightning, and fits the badge size to the outline. Init and IdleAnim apply the same badge rule,
 * so the size follows when the outline id changes. SetColorView instead paints a colour passed in
 * and leaves the element's own colour alone.
 */
#include "presentation/board/ColorView.h"

#include "presentation/board/PlayViewDefine.h"
#include "puzzle/model/ColorData.h"

namespace Board {

void ColorView::Describe(Engine::FieldBinder<ColorView>& b) { DescribeElement(b); }

void ColorView::Init(::Data::Play::ElementData* element) {
    // Data here hides the base class's member of the same name, so the methods that need the plain
    // element spell out ElementView::Data.
    Data = dynamic_cast<::Data::Play::ColorData*>(element);
    ElementView::Init(element);
    if (!element) return;
    // A joined element keeps its badge small so that it does not cover the block's outline.
    if (element->ViewId != 0) {
        ResetLoadItem();
    } else {
        ScaleLoadItem();
    }
}

void ColorView::Clear() {
    ElementView::Clear();
    Data = nullptr;
}

std::string ColorView::GetSpriteName() {
    ::Data::Play::ElementData* element = ElementView::Data;
    if (!element) return "";
    // Lightning is tested before colour, so such an element gets wood whatever its colour.
    if (element->HasLightning()) return "wood_" + PlayViewDefine::GetSpriteId(element->ViewId);
    return GetColorSpriteName();
}

std::string ColorView::GetColorSpriteName() {
    ::Data::Play::ElementData* element = ElementView::Data;
    if (!element) return "";
    const char* prefix = nullptr;
    switch (element->Color) {
        case ::Data::Play::ItemColor::Red: prefix = "red_"; break;
        case ::Data::Play::ItemColor::Blue: prefix = "blue_"; break;
        case ::Data::Play::ItemColor::Green: prefix = "green_"; break;
        case ::Data::Play::ItemColor::Yellow: prefix = "yellow_"; break;
        default: return "";
    }
    return prefix + PlayViewDefine::GetSpriteId(element->ViewId);
}

// Wood depends here on the view's LoadItemType, not on the element's HasLightning; the colour
// argument is then ignored. Without an element the outline id falls back to 0.
std::string ColorView::GetColorSpriteName(::Data::Play::ItemColor color) {
    ::Data::Play::ElementData* element = ElementView::Data;
    const int32_t id = element ? element->ViewId : 0;
    if (LoadItemType == ::Data::Play::LoadItemType::Lightning) return "wood_" + PlayViewDefine::GetSpriteId(id);
    switch (color) {
        case ::Data::Play::ItemColor::Red: return "red_" + PlayViewDefine::GetSpriteId(id);
        case ::Data::Play::ItemColor::Blue: return "blue_" + PlayViewDefine::GetSpriteId(id);
        case ::Data::Play::ItemColor::Green: return "green_" + PlayViewDefine::GetSpriteId(id);
        case ::Data::Play::ItemColor::Yellow: return "yellow_" + PlayViewDefine::GetSpriteId(id);
        default: return "";
    }
}

void ColorView::SetColorView(::Data::Play::ItemColor color) {
    const std::string name = GetColorSpriteName(color);
    // A colour outside the four gives an empty name and leaves the tile as it is; the badge call
    // still runs.
    if (!name.empty()) SetSprite(name);
    SetLoadItemSprite(color, LoadItemType);
}

// BlockView calls this when a turn ends, once the neighbours and so the outline may differ.
void ColorView::IdleAnim() {
    SetSprite();
    ::Data::Play::ElementData* element = ElementView::Data;
    if (!element) return;
    if (element->ViewId != 0) {
        ResetLoadItem();
    } else {
        ScaleLoadItem();
    }
}

float ColorView::EliminateAnim() {
    SetLayer(240, "UI");
    return EliminateTime;
}

}  // namespace Board
