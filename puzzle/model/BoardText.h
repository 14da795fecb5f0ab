#pragma once
#include <string>
#include <vector>

namespace Data::Play {

class BlockPanelData;
class ElementData;
class GridData;

// The board and the block panel as text: the one writer of the notation the tests' boards are written in and
// the developer tools print and hash.
//
// One string per row, top row first and the bottom row (y = 0) last; one token per column from x = 0, separated
// by single spaces:
//   .            empty cell
//   R B G Y      colour element (red, blue, green, yellow)
//   X            blank          S  snag          C  cross bomb          N  count block
// A kind letter carries its countdown when it has one ("R2": red, counting down from 2).
class BoardText {
public:
    // The token of an element ("." for none; "?" for a kind or colour the notation has no letter for).
    static std::string Token(const ElementData* element);
    // The grid as rows (a dead element still in its cell keeps its letter).
    static std::vector<std::string> Rows(const GridData& grid);
    // One line per slot, in the order Left, Middle, Right, Holder: "-" for an empty slot, otherwise
    // "shape:" and per element "<token><item>@<x>,<y> ".
    static std::vector<std::string> PanelRows(const BlockPanelData& panel);
};

}  // namespace Data::Play
