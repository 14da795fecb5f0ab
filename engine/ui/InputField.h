#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

#include "engine/input/IPointerClickHandler.h"
#include "engine/math/Color.h"
#include "engine/render/ICanvasDrawable.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Text;

// A one-line text entry. A click (while active and interactable) focuses it; typed text arrives as UTF-8 from
// the window's SDL text-input events (or InjectText in headless runs) and goes to the focused field only.
// Backspace removes the last character, Enter ends the edit (onEndEdit), and so does losing the selection (a
// press elsewhere) or being disabled. The caret sits after the last character and blinks while focused.
// characterLimit (0: none) counts characters, not bytes; control characters and malformed UTF-8 are dropped.
// The label shows the text as typed (rich-text tags are not interpreted); the placeholder shows while the text is
// empty. onValueChanged runs on every change of the text, typed or set.
class InputField : public Selectable, public IPointerClickHandler, public ICanvasDrawable {
public:
    using InputEvent = UIEvent<std::string>;

    const std::string& text() const { return _text; }
    // Sets the text (cut to characterLimit); onValueChanged runs when it changes.
    void SetText(const std::string& value) { Apply(value, true); }
    void SetTextWithoutNotify(const std::string& value) { Apply(value, false); }
    Text* textComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* value);
    Graphic* placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* value);
    int32_t characterLimit() const { return _characterLimit; }
    // Negative counts as 0 (no limit); a shorter limit cuts the text now.
    void SetCharacterLimit(int32_t value);
    Color caretColor() const { return _caretColor; }
    void SetCaretColor(Color value) { _caretColor = value; }
    // Caret width in canvas units.
    float caretWidth() const { return _caretWidth; }
    void SetCaretWidth(float value) { _caretWidth = value; }

    InputEvent& onValueChanged() { return _onValueChanged; }
    InputEvent& onEndEdit() { return _onEndEdit; }

    bool isFocused() const { return _focused; }
    // Focuses the field (typed text comes here) and selects it.
    void ActivateInputField();
    // Ends the edit: onEndEdit runs with the text.
    void DeactivateInputField();
    // True while the caret is drawn (focused, blink phase on).
    bool IsCaretVisible() const;

    // Queues typed text (UTF-8) or a key (SDLK_BACKSPACE, SDLK_RETURN, SDLK_KP_ENTER) for the focused field, as
    // if it came from the keyboard; handled in the next frame's input phase.
    static void InjectText(const std::string& utf8);
    static void InjectKey(SDL_Keycode key);
    // Takes SDL_TEXTINPUT and the keys above from the window's events (others are ignored).
    static void HandleSdlEvent(const SDL_Event& event);
    // The focused field, or nullptr.
    static InputField* focused();

    void OnPointerClick(const PointerEventData& data) override;
    void DrawInCanvas(RenderContext& context, const Canvas& canvas) const override;

protected:
    void Awake() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    void Apply(const std::string& value, bool notify);
    void ShowText();

    std::string _text;
    Ref<Text> _textComponent;
    Ref<Graphic> _placeholder;
    int32_t _characterLimit = 0;
    Color _caretColor = Color::FromBytes(50, 50, 50);
    float _caretWidth = 3.0f;
    InputEvent _onValueChanged;
    InputEvent _onEndEdit;
    bool _focused = false;
    float _focusTime = 0.0f;
    bool _caretShown = false;
};

}  // namespace Engine
