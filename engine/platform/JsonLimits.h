#pragma once
#include <cstddef>
#include <string_view>

namespace Engine {

// Bounds for JSON read from outside the program (saves, preferences). The JSON library parses, copies, writes and
// compares nested values recursively, so a text nested a few tens of thousands of levels deep would overflow the
// stack; such a text is refused before it is parsed. No real save comes near the bound.
class JsonLimits {
public:
    // Deepest nesting of objects and arrays accepted.
    static constexpr size_t MaxDepth = 512;
    // Largest save or preferences file accepted (a save is a few kilobytes).
    static constexpr size_t MaxFileBytes = size_t{4} << 20;

    // The deepest nesting of objects and arrays in the text (brackets inside strings do not count). Stops
    // counting once `limit` is passed, so the answer is at most limit + 1.
    static size_t Depth(std::string_view text, size_t limit = MaxDepth);
    // True when the text nests no deeper than MaxDepth.
    static bool WithinDepth(std::string_view text) { return Depth(text) <= MaxDepth; }
};

}  // namespace Engine
