#pragma once

namespace Engine {

// Registers the canvas UI with the template registry: the "rect" transform kind and the components Canvas,
// CanvasScaler, GraphicRaycaster, CanvasGroup, Image, Text, RaycastGraphic, Selectable, Button, Toggle,
// ToggleGroup, RectMask2D, ScrollRect, LayoutElement, VerticalLayoutGroup, HorizontalLayoutGroup,
// ContentSizeFitter, Dropdown, DropdownItem and InputField with their fields (EngineComponents::RegisterAll calls
// it). Derived widgets take these fields over with FieldBinder::Inherit.
//
//   "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5], "sizeDelta": [0, 0],
//            "anchoredPosition": [0, 0] (or [x, y, z]), "offsetMin": [..], "offsetMax": [..],
//            "rotation": 0, "scale": [1, 1, 1]}
//   {"type": "Image", "sprite": "Common/btn_green", "color": "#FFFFFF", "imageType": "Sliced",
//    "fillMethod": "Radial360", "fillOrigin": 2, "fillAmount": 0.5, "fillClockwise": true,
//    "preserveAspect": false, "raycastTarget": true, "nativeSize": true}
//   {"type": "Text", "text": "Play", "fontSize": 48, "fontStyle": "Bold", "color": "#FFFFFF",
//    "alignment": "MiddleCenter", "horizontalOverflow": "Wrap", "verticalOverflow": "Overflow",
//    "lineSpacing": 1, "richText": true, "raycastTarget": false}
//   {"type": "Button", "interactable": true, "transition": "ColorTint", "targetGraphic": {"ref": "."},
//    "colors": {"normalColor": "#FFFFFF", "pressedColor": "#C8C8C8", "fadeDuration": 0.1, ...}}
//   {"type": "Canvas", "renderMode": "ScreenSpaceCamera", "planeDistance": 10, "overrideSorting": true,
//    "sortingLayer": "UI", "sortingOrder": 400}
//   {"type": "CanvasScaler", "referenceResolution": [1080, 1920], "matchWidthOrHeight": 0}
//   {"type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true, "ignoreParentGroups": false}
//   {"type": "Toggle", "isOn": true, "graphic": {"ref": "Check"}, "group": {"ref": ".."}, (selectable fields)}
//   {"type": "ToggleGroup", "allowSwitchOff": false}
//   {"type": "ScrollRect", "content": {"ref": "View/Content"}, "viewport": {"ref": "View"}, "horizontal": false,
//    "vertical": true, "movementType": "Clamped", "inertia": true, "decelerationRate": 0.135,
//    "scrollSensitivity": 60}
//   {"type": "RectMask2D"}
//   {"type": "VerticalLayoutGroup", "padding": [left, right, top, bottom], "spacing": 10,
//    "childAlignment": "UpperCenter", "childControlWidth": true, "childControlHeight": false,
//    "childForceExpandWidth": true, "childForceExpandHeight": false}   (HorizontalLayoutGroup alike)
//   {"type": "LayoutElement", "preferredWidth": -1, "preferredHeight": 120, "ignoreLayout": false}
//   {"type": "ContentSizeFitter", "horizontalFit": "Unconstrained", "verticalFit": "PreferredSize"}
//   {"type": "Dropdown", "template": {"ref": "Template"}, "captionText": {"ref": "Label"}, "options": ["A", "B"],
//    "value": 0, (selectable fields)}
//   {"type": "DropdownItem", "text": {"ref": "..."}, "image": {"ref": "..."}, "toggle": {"ref": "..."}}
//   {"type": "InputField", "textComponent": {"ref": "Text"}, "placeholder": {"ref": "Placeholder"}, "text": "",
//    "characterLimit": 0, "caretColor": "#323232", (selectable fields)}
class UiComponents {
public:
    static void RegisterAll();
};

}  // namespace Engine
