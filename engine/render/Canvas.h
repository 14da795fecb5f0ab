#pragma once
#include <cstdint>
#include <string>

#include "engine/render/IDrawable.h"
#include "engine/scene/Component.h"

namespace Engine {

class Transform;

// How a canvas is placed in the world.
enum class CanvasRenderMode {
    WorldSpace,         // where its transform puts it
    ScreenSpaceCamera,  // a root canvas that fills the main camera's view, planeDistance in front of it
};

// The root of a group of canvas widgets: sorted with the sprites by its own sorting layer and order (and its z),
// it draws the ICanvasDrawable components of its subtree in hierarchy order as one block. A canvas inside
// another draws as part of its parent unless it overrides sorting, in which case it sorts on its own with its
// own layer and order (and its subtree is left out of the parent's block). Sprite and text renderers under a
// canvas are not widgets: they still sort on their own.
//
// Disabling a canvas hides the widgets of its whole subtree, nested canvases (sorting on their own or not)
// included; the objects stay active. A camera-space root canvas is laid out every frame before drawing (Render
// phase, before the world pass) and whenever it is enabled: its rect transform gets the screen's size divided by
// scaleFactor (set by a CanvasScaler) and a world scale that makes it fill the camera's view, so at the
// reference screen one world unit is 100 canvas units.
class Canvas : public Component, public IDrawable {
public:
    const std::string& sortingLayerName() const { return _sortingLayerName; }
    void SetSortingLayerName(std::string name);
    int32_t sortingLayerValue() const { return _sortingLayerValue; }
    int32_t sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int32_t value) { _sortingOrder = value; }
    bool overrideSorting() const { return _overrideSorting; }
    void SetOverrideSorting(bool value) { _overrideSorting = value; }

    CanvasRenderMode renderMode() const { return _renderMode; }
    void SetRenderMode(CanvasRenderMode value);
    // Distance of a camera-space canvas in front of the camera, in world units (10: the plane z = 0 of a
    // camera at z = -10).
    float planeDistance() const { return _planeDistance; }
    void SetPlaneDistance(float value) { _planeDistance = value; }
    // Screen pixels per canvas unit of a camera-space canvas (1 unless a scaler sets it).
    float scaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float value) { _scaleFactor = value > 0.0f ? value : 1.0f; }

    // True when no canvas above it takes it in (a root canvas, or one that overrides sorting).
    bool IsSortingRoot() const;
    // True when a canvas on this object or above it is disabled: its widgets are neither drawn nor hit.
    bool IsHidden() const;
    // The canvas whose block draws this one's widgets (itself when it sorts on its own).
    const Canvas* SortingCanvas() const;
    // Place of a widget in the drawing order of this canvas's block, from 1; 0 when this block does not draw it.
    int32_t DrawIndexOf(const Component* widget) const;
    // Places a camera-space root canvas on the current screen now (the frame loop does it before drawing).
    void ApplyScreenPlacement();

    // The nearest canvas on the component's object or above it (enabled or not), or nullptr.
    static Canvas* FindFor(const Component* component);

    SortKey GetSortKey() const override;
    void Draw(RenderContext& context) const override;
    bool SortsOnItsOwn() const override { return IsSortingRoot() && !IsHidden(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawSubtree(RenderContext& context, const Transform* node) const;
    bool CountTo(const Transform* node, const Component* widget, int32_t& index) const;

    std::string _sortingLayerName = "Default";
    int32_t _sortingLayerValue = 0;
    int32_t _sortingOrder = 0;
    bool _overrideSorting = false;
    CanvasRenderMode _renderMode = CanvasRenderMode::WorldSpace;
    float _planeDistance = 10.0f;
    float _scaleFactor = 1.0f;
    bool _placed = false;  // in the list of camera-space canvases laid out each frame
};

}  // namespace Engine
