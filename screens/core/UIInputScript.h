#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Hooks.h"
#include "screens/core/UIType.h"

namespace UI {

// Scripted input for tests and developers (--input FILE). One step a line:
//   FRAME down|move|up X Y      a pointer press, move or release at window pixels (origin top-left, y down)
//   FRAME click PAGE.FIELD      a press and release at the centre of a button field of an open page's binding
// FRAME counts frames as --frames does (the first frame is 1); steps of one frame run in file order, in that
// frame's input phase, ahead of the event system. Blank lines and lines starting with '#' are skipped.
class UIInputScript {
public:
    enum class Kind { Down, Move, Up, Click };
    struct Step {
        int64_t Frame = 1;
        Kind What = Kind::Down;
        float X = 0.0f;
        float Y = 0.0f;
        UIType Page = UIType::None;
        std::string Field;
        int32_t Line = 0;
    };

    // Reads a script; false with "LINE: why" (or the file's problem) in error.
    bool Load(const std::string& path, std::string& error);
    // Parses script text; false with "LINE: why" in error.
    bool Parse(const std::string& text, std::string& error);
    // Hooks the steps into the frame loop's input phase for this run.
    void Install();
    const std::vector<Step>& Steps() const { return _steps; }

private:
    void RunFrame();
    void Apply(const Step& step);

    std::vector<Step> _steps;
    size_t _next = 0;
};

}  // namespace UI
