#pragma once
#include "engine/scene/Component.h"

namespace Engine {

// Overrides the size a layout group gives its object: preferredWidth / preferredHeight (negative: not set, the
// group uses the text's or the rectangle's own size), or ignoreLayout to leave the object out of the layout.
class LayoutElement : public Component {
public:
    float preferredWidth() const { return _preferredWidth; }
    void SetPreferredWidth(float value) { _preferredWidth = value; }
    float preferredHeight() const { return _preferredHeight; }
    void SetPreferredHeight(float value) { _preferredHeight = value; }
    bool ignoreLayout() const { return _ignoreLayout; }
    void SetIgnoreLayout(bool value) { _ignoreLayout = value; }

private:
    float _preferredWidth = -1.0f;
    float _preferredHeight = -1.0f;
    bool _ignoreLayout = false;
};

}  // namespace Engine
