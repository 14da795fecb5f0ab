#pragma once

namespace Engine {

class Component;
class RectTransform;

// The layout pass: every frame, in the Render phase after the root canvases are placed and before drawing, each
// live content size fitter and layout group is applied, deepest objects first (a fitter before its object's
// group), twice so that sizes a parent gives settle within the frame.
class LayoutRebuilder {
public:
    // Adds a fitter or group to the pass (they do it themselves when enabled).
    static void Track(Component* layout);
    // Runs the pass now for the fitters and groups in rect's subtree (rect included).
    static void ForceRebuildLayoutImmediate(RectTransform* rect);
    // Runs the pass now for all of them.
    static void RebuildAll();
};

}  // namespace Engine
