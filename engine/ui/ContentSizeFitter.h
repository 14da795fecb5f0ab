#pragma once
#include "engine/scene/Component.h"

namespace Engine {

// Sizes its own rectangle to its preferred size on the chosen axes (the layout group's on the object, else its
// text's), keeping the anchors and pivot: a list's content grows with its cells. Runs with the layout pass
// (LayoutRebuilder), before the object's own group places its children.
class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, PreferredSize };

    FitMode horizontalFit() const { return _horizontalFit; }
    void SetHorizontalFit(FitMode value) { _horizontalFit = value; }
    FitMode verticalFit() const { return _verticalFit; }
    void SetVerticalFit(FitMode value) { _verticalFit = value; }

    // Applies the fit now.
    void SetLayout();

protected:
    void OnEnable() override;

private:
    FitMode _horizontalFit = FitMode::Unconstrained;
    FitMode _verticalFit = FitMode::Unconstrained;
};

}  // namespace Engine
