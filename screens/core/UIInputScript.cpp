/*
 * Turns a text script into pointer events that are fed to the event system at chosen frames. Load
 * reads the file and hands its text to Parse, which checks each line and leaves the steps sorted
 * by frame. Install then hooks RunFrame into the input phase, where a cursor moves through the
 * sorted steps and Apply injects them. Pages and buttons are looked up when a click runs, not
 * while parsing, since the page has to be open at that moment.
 */
#include "screens/core/UIInputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/platform/Files.h"
#include "engine/ui/Button.h"
#include "screens/core/BasePage.h"
#include "screens/core/BaseUI.h"
#include "screens/core/UIManager.h"
#include "screens/core/UIScreenPoint.h"

namespace UI {
namespace {

// A script is a few hundred lines; anything far larger is not one.
constexpr size_t kMaxBytes = size_t{1} << 20;
// Window coordinates beyond this are typing errors, not positions.
constexpr float kMaxCoordinate = 100000.0f;

// Requires the whole word to be used: "12" passes, "12a" stops before the end and fails, and "0"
// parses but is below the first frame. A number too large for 64 bits fails through the error
// code.
bool ParseFrame(const std::string& text, int64_t& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && p == end && out >= 1;
}

bool ParseCoordinate(const std::string& text, float& out) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, out);
    // from_chars also accepts words such as "inf" and "nan", so a successful parse alone does not
    // give a usable coordinate.
    return ec == std::errc() && p == end && std::isfinite(out) && std::fabs(out) <= kMaxCoordinate;
}

}  // namespace

bool UIInputScript::Load(const std::string& path, std::string& error) {
    std::string why;
    std::optional<std::string> text = Engine::Files::Read(path, kMaxBytes, &why);
    if (!text) {
        error = "cannot read the input file \"" + path + "\"" + (why.empty() ? std::string() : ": " + why);
        return false;
    }
    if (!Parse(*text, error)) {
        // Parse begins its message with the line number, so a bad third line of a.txt reads
        // "a.txt:3: " and then the reason.
        error = path + ":" + error;
        return false;
    }
    return true;
}

bool UIInputScript::Parse(const std::string& text, std::string& error) {
    // Parsing replaces an earlier script and rewinds the cursor. A failure returns early, with the
    // lines before the bad one already stored but not sorted, so the steps count only after a true
    // result.
    _steps.clear();
    _next = 0;
    std::istringstream lines(text);
    std::string line;
    int32_t number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // Files with CRLF endings leave a carriage return here. Word splitting would ignore it,
        // but the error message quotes the whole line.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream words(line);
        std::vector<std::string> w;
        for (std::string word; words >> word;) w.push_back(word);
        // Extracted words are never empty, so reading the first character is valid. An indented
        // '#' also marks a comment, but one after a step counts as extra words and is refused.
        if (w.empty() || w[0][0] == '#') continue;
        auto fail = [&](const std::string& why) {
            error = std::to_string(number) + ": " + why + " (\"" + line + "\")";
            return false;
        };
        Step step;
        step.Line = number;
        if (!ParseFrame(w[0], step.Frame)) return fail("the frame must be a whole number of at least 1");
        if (w.size() < 2) return fail("expected down, move, up or click after the frame");
        const std::string& verb = w[1];
        if (verb == "down" || verb == "move" || verb == "up") {
            if (w.size() != 4) return fail(verb + " needs X and Y in window pixels");
            if (!ParseCoordinate(w[2], step.X) || !ParseCoordinate(w[3], step.Y))
                return fail("X and Y must be numbers of window pixels");
            step.What = verb == "down" ? Kind::Down : verb == "move" ? Kind::Move : Kind::Up;
        } else if (verb == "click") {
            if (w.size() != 3) return fail("click needs PAGE.FIELD");
            // The first dot splits the name, so in "GamePlay.a.b" the field is "a.b".
            const size_t dot = w[2].find('.');
            if (dot == std::string::npos || dot == 0 || dot + 1 == w[2].size())
                return fail("click needs PAGE.FIELD, a page name and a button field of its binding");
            // None is a known type name but stands for no page, so it is refused as well.
            if (!UITypeFromName(w[2].substr(0, dot), step.Page) || step.Page == UIType::None)
                return fail("\"" + w[2].substr(0, dot) + "\" is no page");
            step.Field = w[2].substr(dot + 1);
            step.What = Kind::Click;
        } else {
            return fail("unknown step \"" + verb + "\" (down, move, up or click)");
        }
        _steps.push_back(std::move(step));
    }
    // Steps run by frame; one frame's steps keep their file order.
    std::stable_sort(_steps.begin(), _steps.end(), [](const Step& a, const Step& b) { return a.Frame < b.Frame; });
    return true;
}

void UIInputScript::Install() {
    // One below the pointer order puts the steps ahead of the event system in the same frame. The
    // hook keeps this object's address, so the object must outlive the hook.
    Engine::Hooks::Add(Engine::HookPhase::Input, Engine::HookOrder::Pointer - 1, [this] { RunFrame(); });
}

void UIInputScript::RunFrame() {
    // Steps whose frame has already passed still run. If frames 3 and 5 are waiting and the first
    // call comes at frame 4, the step for 3 runs then and the one for 5 stays. The cursor only
    // moves forward here, so a step runs once.
    const int64_t frame = Engine::Time::frameCount();
    while (_next < _steps.size() && _steps[_next].Frame <= frame) Apply(_steps[_next++]);
}

void UIInputScript::Apply(const Step& step) {
    if (step.What != Kind::Click) {
        // Window pixels have y down from the top; the event system counts up from the bottom.
        const Engine::Vector2 p{step.X, static_cast<float>(Engine::Screen::Height()) - step.Y};
        // On a screen 1080 high, a script Y of 100 has become 980 here.
        if (step.What == Kind::Down) Engine::EventSystem::InjectPointerDown(p);
        if (step.What == Kind::Move) Engine::EventSystem::InjectPointerMove(p);
        if (step.What == Kind::Up) Engine::EventSystem::InjectPointerUp(p);
        return;
    }
    const std::string name = UITypeName(step.Page) + "." + step.Field;
    UIManager* screens = UIManager::Instance;
    // A missing manager or page ends in the same warning as a missing button, and the script goes
    // on with its next step.
    Core::BasePage* page = screens ? screens->FindCreatedPage(step.Page) : nullptr;
    Engine::Button* button = nullptr;
    if (page && page->IsOpening && page->BaseUI) {
        for (const Core::BaseUI::Field& f : page->BaseUI->Fields())
            if (f.Name == step.Field) button = dynamic_cast<Engine::Button*>(f.Component);
    }
    if (!button) {
        Engine::Log::Warning("[UIInput] line " + std::to_string(step.Line) + ": " + name +
                             " is no button of an open page; the click is skipped");
        return;
    }
    // A real press and release at the button's centre: whatever covers it or blocks input stops it, as for a
    // player.
    const Engine::Vector2 centre = UIScreenPoint::CentreOf(button->gameObject()->transform());
    // Both events use one point computed beforehand, so a button that moves when pressed does not
    // shift the release. The point goes in without the flip used for window pixels above.
    Engine::EventSystem::InjectPointerDown(centre);
    Engine::EventSystem::InjectPointerUp(centre);
}

}  // namespace UI
