#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Font.h"
#include "engine/render/IDrawable.h"
#include "engine/scene/Component.h"

namespace Engine {

// Which point of the text block sits on the object's position.
enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A text label in the world (DejaVu Sans through SDL2_ttf): fontSize pixels tall at the reference screen, where
// pixelsPerUnit pixels make a world unit (100: a 40 px label is 0.4 units tall); drawn through the transform like
// a sprite and sorted like one (sorting layer, order, z). The text is rasterised at the screen's scale when it,
// its font settings or the screen's scale change (the glyphs come from the font's cache), so it stays sharp on
// any window size; the colour only tints, so colour and alpha fades cost nothing.
class TextRenderer : public Component, public IDrawable {
public:
    const std::string& text() const { return _text; }
    void SetText(std::string value) { _text = std::move(value); }
    int32_t fontSize() const { return _fontSize; }
    void SetFontSize(int32_t value) { _fontSize = value; }
    FontStyle fontStyle() const { return _fontStyle; }
    void SetFontStyle(FontStyle value) { _fontStyle = value; }
    Color color() const { return _color; }
    void SetColor(Color value) { _color = value; }
    TextAnchor anchor() const { return _anchor; }
    void SetAnchor(TextAnchor value) { _anchor = value; }
    TextAlignment alignment() const { return _alignment; }
    void SetAlignment(TextAlignment value) { _alignment = value; }
    float lineSpacing() const { return _lineSpacing; }
    void SetLineSpacing(float value) { _lineSpacing = value; }
    float pixelsPerUnit() const { return _pixelsPerUnit; }
    void SetPixelsPerUnit(float value) { _pixelsPerUnit = value > 0.0f ? value : 100.0f; }

    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int32_t value) { _sortingOrder = value; }

    // The size of the text block in local units (zero for an empty text).
    Vector2 PreferredSize() const;

    SortKey GetSortKey() const override;
    void Draw(RenderContext& context) const override;

private:
    // Rasterises for a screen scale (screen pixels per world unit ÷ pixelsPerUnit) when anything changed.
    void Prepare(float screenScale) const;

    std::string _text;
    int32_t _fontSize = 40;
    FontStyle _fontStyle = FontStyle::Regular;
    Color _color = Color::white();
    TextAnchor _anchor = TextAnchor::MiddleCenter;
    TextAlignment _alignment = TextAlignment::Center;
    float _lineSpacing = 1.0f;
    float _pixelsPerUnit = 100.0f;
    std::string _sortingLayerName = "Default";
    int32_t _sortingLayerValue = 0;
    int32_t _sortingOrder = 0;

    // The rasterised text and what it was made from.
    mutable std::shared_ptr<Texture> _texture;
    mutable std::string _madeText;
    mutable int32_t _madePixelSize = 0;
    mutable FontStyle _madeStyle = FontStyle::Regular;
    mutable TextAlignment _madeAlignment = TextAlignment::Center;
    mutable float _madeSpacing = 1.0f;
    mutable float _madeScale = 0.0f;  // raster pixels per reference pixel
    mutable bool _made = false;
};

}  // namespace Engine
