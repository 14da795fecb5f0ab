/*
 * Turns the board and the waiting blocks into text by reading the model without changing it. Rows
 * and PanelRows both build on Token, so a change to a letter there shows up in both outputs and in
 * whatever compares or hashes them.
 */
#include "puzzle/model/BoardText.h"

#include "puzzle/model/BlockData.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/CellData.h"
#include "puzzle/model/ElementData.h"
#include "puzzle/model/GridData.h"

namespace Data::Play {

std::string BoardText::Token(const ElementData* e) {
    if (!e) return ".";
    std::string t;
    switch (e->Type) {
        case ElementType::Color:
            switch (e->Color) {
                case ItemColor::Red: t = "R"; break;
                case ItemColor::Blue: t = "B"; break;
                case ItemColor::Green: t = "G"; break;
                case ItemColor::Yellow: t = "Y"; break;
                default: t = "?"; break;
            }
            break;
        case ElementType::Blank: t = "X"; break;
        case ElementType::Snag: t = "S"; break;
        case ElementType::CrossBomb: t = "C"; break;
        case ElementType::CountBlock: t = "N"; break;
        default: t = "?"; break;
    }
    // A countdown of 0 adds no digit, so a red element whose countdown is over reads as plain "R".
    if (e->Round > 0) t += std::to_string(e->Round);
    return t;
}

std::vector<std::string> BoardText::Rows(const GridData& grid) {
    std::vector<std::string> rows;
    rows.reserve(static_cast<size_t>(grid.YSpan));
    // Y grows upwards on the board, so counting down puts the top row first, as it is seen.
    for (int32_t y = grid.YSpan - 1; y >= 0; --y) {
        std::string row;
        for (int32_t x = 0; x < grid.XSpan; ++x) {
            if (x > 0) row += ' ';
            row += Token(grid.GetCellAt(x, y)->Element);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<std::string> BoardText::PanelRows(const BlockPanelData& panel) {
    std::vector<std::string> out;
    for (WaitBlockType slot : {WaitBlockType::Left, WaitBlockType::Middle, WaitBlockType::Right, WaitBlockType::Holder}) {
        const BlockData* b = panel.Get(slot);
        if (!b) {
            out.emplace_back("-");
            continue;
        }
        // Shape 12 with one red element, load item 0, at (3, 4) gives "12:R0@3,4 ", including the
        // space at the end.
        std::string text = std::to_string(b->ShapeId) + ":";
        for (const auto& e : b->Elements) {
            text += Token(e.get()) + std::to_string(static_cast<int>(e->LoadItem)) + "@" + std::to_string(e->PosX) +
                    "," + std::to_string(e->PosY) + " ";
        }
        out.push_back(std::move(text));
    }
    return out;
}

}  // namespace Data::Play
