/*
 * Runs one-line text editing with a single focused field shared by all. SDL events and injected
 * input go into one queue, which an input hook empties after the pointer has been handled, editing
 * whichever field has the focus. Apply filters and limits a value, stores it, refreshes the
 * widgets and then notifies. Focus is held both in the shared reference and in the field's own
 * flag, and it must agree with the event system's selection, since Update ends the edit when that
 * moves elsewhere.
 */
#include "engine/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/backend/WindowBackend.h"
#include "engine/core/Hooks.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Render.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

constexpr float kBlinkHalfPeriod = 0.5f;  // seconds on, then off

// One queued input: key counts when isKey is set, text otherwise. Keeping both kinds in one queue
// preserves the order they were typed in.
struct Typed {
    bool isKey = false;
    SDL_Keycode key = 0;
    std::string text;
};

std::vector<Typed>& Queue() {
    static std::vector<Typed> q;
    return q;
}

Ref<InputField>& Focused() {
    static Ref<InputField> f;
    return f;
}

// Length of the well-formed UTF-8 sequence at s[i] (0 when malformed).
size_t SequenceLength(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    uint32_t cp = 0;
    if (c < 0x80) return 1;
    // C0 and C1 could only begin overlong forms, and 80 to BF are continuation bytes, so none of
    // them can start a sequence.
    if (c >= 0xC2 && c <= 0xDF)
        n = 2, cp = c & 0x1Fu;
    else if (c >= 0xE0 && c <= 0xEF)
        n = 3, cp = c & 0x0Fu;
    else if (c >= 0xF0 && c <= 0xF4)
        n = 4, cp = c & 0x07u;
    else
        return 0;
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc & 0xC0u) != 0x80u) return 0;
        // Each continuation byte adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (cc & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are refused.
    if ((n == 3 && cp < 0x800) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)) || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return 0;
    }
    return n;
}

// The text's characters that a one-line field takes: well-formed, no control characters.
std::vector<std::string> Characters(const std::string& s) {
    std::vector<std::string> out;
    for (size_t i = 0; i < s.size();) {
        const size_t n = SequenceLength(s, i);
        if (n == 0) {
            // Just one byte is skipped after a malformed start, so a good character right behind
            // it is still found.
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(s[i]);
        if (!(n == 1 && (c < 0x20 || c == 0x7F))) out.push_back(s.substr(i, n));
        i += n;
    }
    return out;
}

// Called from every entry point that needs input; the flag keeps the listener and hooks from being
// registered twice, which would enter typed text twice.
void EnsureInstalled() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    WindowBackend::AddEventListener(&InputField::HandleSdlEvent);
    // After the pointer, so a click that focuses a field comes before what is typed in the same frame.
    Hooks::AddPermanent(HookPhase::Input, HookOrder::Pointer + 10, [] {
        // The queue is swapped out before the loop, so input injected by a change handler waits
        // for the next run and cannot disturb the iteration.
        std::vector<Typed> batch;
        batch.swap(Queue());
        for (const Typed& t : batch) {
            // The focus is looked up again for each entry, because Enter or a handler may have
            // ended or moved it within the batch.
            InputField* f = InputField::focused();
            if (!f) continue;  // typing with no field focused goes nowhere
            if (!t.isKey) {
                f->SetText(f->text() + t.text);  // SetText drops what the field does not take
            } else if (t.key == SDLK_BACKSPACE) {
                // Splitting into characters makes backspace remove a whole code point; cutting one
                // byte would leave a two-byte é malformed.
                std::vector<std::string> chars = Characters(f->text());
                if (chars.empty()) continue;
                chars.pop_back();
                std::string s;
                for (const auto& c : chars) s += c;
                f->SetText(s);
            } else if (t.key == SDLK_RETURN || t.key == SDLK_KP_ENTER) {
                f->DeactivateInputField();
            }
        }
    });
    Hooks::AddPermanent(HookPhase::Reset, 0, [] {
        Queue().clear();
        Focused().Reset();
    });
}

}  // namespace

InputField* InputField::focused() { return Focused().Get(); }

void InputField::InjectText(const std::string& utf8) {
    EnsureInstalled();
    Queue().push_back({false, 0, utf8});
}

void InputField::InjectKey(SDL_Keycode key) {
    EnsureInstalled();
    Queue().push_back({true, key, {}});
}

void InputField::HandleSdlEvent(const SDL_Event& e) {
    if (e.type == SDL_TEXTINPUT) {
        // The length is bounded by the event's fixed array, so a missing terminator cannot cause a
        // read past it.
        InjectText(std::string(e.text.text, strnlen(e.text.text, sizeof(e.text.text))));
    } else if (e.type == SDL_KEYDOWN) {
        const SDL_Keycode k = e.key.keysym.sym;
        // Other keys are ignored here; printable characters arrive as text input events.
        if (k == SDLK_BACKSPACE || k == SDLK_RETURN || k == SDLK_KP_ENTER) InjectKey(k);
    }
}

void InputField::Awake() {
    Selectable::Awake();
    EnsureInstalled();
    if (Text* t = _textComponent.Get()) t->SetSupportRichText(false);
    ShowText();
}

void InputField::SetTextComponent(Text* value) {
    _textComponent = value;
    if (value) value->SetSupportRichText(false);  // typed '<' is text, not a tag
    ShowText();
}

void InputField::SetPlaceholder(Graphic* value) {
    _placeholder = value;
    ShowText();
}

// 0 means no limit, and negative values become 0. The present text is cut to the new limit at
// once, with a notification if that changes it.
void InputField::SetCharacterLimit(int32_t value) {
    _characterLimit = value < 0 ? 0 : value;
    Apply(_text, true);
}

void InputField::Apply(const std::string& value, bool notify) {
    const std::vector<std::string> chars = Characters(value);
    std::string s;
    size_t count = 0;
    for (const auto& c : chars) {
        // The limit counts code points, not bytes: with a limit of 3, "añbc" becomes "añb", which
        // is four bytes long.
        if (_characterLimit > 0 && count >= static_cast<size_t>(_characterLimit)) break;
        s += c;
        ++count;
    }
    // An unchanged result stops here, so a handler that sets the same text again does not cause
    // endless notifications.
    if (s == _text) return;
    _text = std::move(s);
    ShowText();
    // Listeners run last, when the stored text and the widgets already agree.
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::ShowText() {
    if (Text* t = _textComponent.Get()) t->SetText(_text);
    if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty());
    Render::MarkDirty();
}

void InputField::OnPointerClick(const PointerEventData&) {
    if (!IsActive() || !IsInteractable()) return;
    ActivateInputField();
}

void InputField::ActivateInputField() {
    if (!IsActive()) return;
    EnsureInstalled();
    // The other field finishes first, so its end-edit listeners run and its text input stops
    // before this field starts its own.
    if (InputField* other = Focused().Get(); other && other != this) other->DeactivateInputField();
    Focused() = this;
    // The selection has to follow the focus, or the next Update would see another object selected
    // and end the edit.
    EventSystem::current()->SetSelectedGameObject(gameObject());
    // Activating a field that is already being edited neither restarts the blink nor starts text
    // input again.
    if (!_focused) {
        _focused = true;
        _focusTime = Time::unscaledTime();
        if (WindowBackend::Window()) SDL_StartTextInput();
    }
    Render::MarkDirty();
}

void InputField::DeactivateInputField() {
    // Makes repeated calls harmless: Enter, a lost selection and disabling all lead here, and
    // end-edit runs once for each edit. The flag is cleared before the listeners run, so a
    // listener calling this again returns at once.
    if (!_focused) return;
    _focused = false;
    // Text input is stopped only by the holder of the shared focus.
    if (Focused().Get() == this) {
        Focused().Reset();
        if (WindowBackend::Window()) SDL_StopTextInput();
    }
    Render::MarkDirty();
    _onEndEdit.Invoke(_text);
}

bool InputField::IsCaretVisible() const {
    if (!_focused) return false;
    const float t = Time::unscaledTime() - _focusTime;
    // Visible in the first half of each one-second cycle: 1.2 s after focusing leaves 0.2 and
    // shows the caret, 0.7 s hides it. Unscaled time keeps it independent of the game's time
    // scale.
    return std::fmod(std::max(0.0f, t), 2.0f * kBlinkHalfPeriod) < kBlinkHalfPeriod;
}

void InputField::Update() {
    Selectable::Update();
    // Losing the selection (a press elsewhere) ends the edit.
    if (_focused && EventSystem::current()->currentSelectedGameObject() != gameObject()) DeactivateInputField();
    const bool shown = IsCaretVisible();
    // A redraw is asked for only when the caret flips, not on every frame.
    if (shown != _caretShown) {
        _caretShown = shown;
        Render::MarkDirty();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnDestroy() {
    // Releases the shared focus without running the end-edit listeners.
    if (Focused().Get() == this) Focused().Reset();
}

// Draws only the caret, in the text component's own rectangle and transform, so it follows the
// text; the characters are drawn by that component.
void InputField::DrawInCanvas(RenderContext& context, const Canvas&) const {
    const Text* t = _textComponent.Get();
    if (!t || !t->isActiveAndEnabled() || !IsCaretVisible()) return;
    const RectTransform* rt = t->rectTransform();
    if (!rt) return;
    const Rect r = rt->rect();
    // Text wider than the rectangle counts as filling it, which keeps the caret within reach of
    // the visible part.
    const float width = _text.empty() ? 0.0f : std::min(t->preferredWidth(), r.width);
    const float height = std::min(r.height, static_cast<float>(t->fontSize()) * 1.15f);
    float x = r.xMin() + width;
    float y = r.yMin() + (r.height - height) * 0.5f;
    switch (t->alignment()) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        // Centred text ends half its width past the middle: 40 wide in a rectangle from 0 to 100,
        // it ends at 70.
        case TextAnchor::LowerCenter: x = r.xMin() + (r.width + width) * 0.5f; break;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: x = r.xMax(); break;
        default: break;
    }
    switch (t->alignment()) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight: y = r.yMax() - height; break;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight: y = r.yMin(); break;
        default: break;
    }
    // The caret stands 2 units after the text but is held inside the right edge; for right-aligned
    // text that puts it against the edge.
    const float x0 = std::min(x + 2.0f, r.xMax() - _caretWidth), x1 = x0 + _caretWidth;
    const Vector3 corners[4] = {rt->TransformPoint({x0, y + height, 0}), rt->TransformPoint({x1, y + height, 0}),
                                rt->TransformPoint({x1, y, 0}), rt->TransformPoint({x0, y, 0})};
    Color c = _caretColor;
    // The caret fades together with the canvas groups above the field.
    c.a *= CanvasGroup::AlphaFor(this);
    context.SubmitWorldQuad(nullptr, Rect{}, corners, c, 0.0f, std::nullopt);
}

}  // namespace Engine
