#pragma once
#include <cstdint>

#include "puzzle/model/CellPos.h"
#include "puzzle/model/ElementData.h"

namespace Data::Play {

class GridData;

// One board square. The grid creates each cell once and keeps it for the run; the cell refers to its
// element without owning it (the element's block owns it).
class CellData {
public:
    // A cell of the given grid (nullptr for a free-standing cell such as a trial cell of the hint search).
    CellData(int32_t x, int32_t y, GridData* grid = nullptr);
    ~CellData();
    CellData(const CellData&) = delete;
    CellData& operator=(const CellData&) = delete;

    int32_t PosX() const { return _pos.X; }
    int32_t PosY() const { return _pos.Y; }
    CellPos Pos() const { return _pos; }

    // The cell group this cell belongs to; -1 for none.
    int32_t CellGroupId = -1;
    // At most one element per cell; non-owning.
    ElementData* Element = nullptr;

    void SetXY(int32_t x, int32_t y) { _pos = {x, y}; }
    // Empty again, without a group.
    void Reload();
    // Stores the element (or none); a stored element gets this cell as Parent and the cell's position.
    void SetElement(ElementData* element);
    // Stores the element and sets its Parent, leaving its position as it is.
    void SetElementNoPos(ElementData* element);
    bool HasElement() const { return Element != nullptr; }
    // Puts elem in the place of the current element, taking over its place in its block (and, with
    // hasState, its countdown and load item). Returns the element that was replaced.
    ElementPtr ReplaceElement(const ElementPtr& elem, bool hasState);
    void SetGroupId(int32_t id) { CellGroupId = id; }
    bool HasGroupId() const { return CellGroupId >= 0; }

private:
    CellPos _pos;
    GridData* _grid;
};

}  // namespace Data::Play
