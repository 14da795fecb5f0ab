/*
 * Collects like cells into a group and stamps the group's id on each cell it takes in. Ids come
 * from one shared counter; a group built or reloaded from a cell takes a new one, while a copy
 * keeps its source's id.
 */
#include "puzzle/model/CellGroupData.h"

#include "engine/math/Wrap32.h"
#include "framework/app/Registry.h"

namespace Data::Play {

// Group ids start again at 0 between tests.
struct CellGroupUidReset {
    static void Run() { CellGroupData::_uid = 0; }
};
namespace {
[[maybe_unused]] const bool kReset = App::Registry::AddReset("CellGroupData uid", [] { CellGroupUidReset::Run(); });
}

int32_t CellGroupData::GetUid() {
    const int32_t id = _uid;
    _uid = Engine::WrapAdd(_uid, 1);
    return id;
}

CellGroupType CellGroupData::TypeOf(const CellData* cell) {
    if (!cell || !cell->Element) return CellGroupType::NullCell;
    // The colour's number is used directly as the group type, so the two enums must keep matching
    // values.
    return static_cast<CellGroupType>(static_cast<int32_t>(cell->Element->Color));
}

CellGroupData::CellGroupData(CellData* cell, bool isPre) : _cells(4) {
    // The id must be set before AddCell, which writes it into the cell.
    Id = GetUid();
    AddCell(cell);
    Type = TypeOf(cell);
}

CellGroupData::CellGroupData(CellGroupType type, int32_t count) : _cells(count > 0 ? static_cast<size_t>(count) : 0) {
    Id = GetUid();
    Type = type;
}

CellGroupData::CellGroupData(const CellGroupData& data, int32_t count)
    : _cells(count > 0 ? static_cast<size_t>(count) : 0) {
    CopyFrom(data);
}

void CellGroupData::CopyFrom(const CellGroupData& data) {
    // The cells now carry the same id as before, so source and copy cannot be told apart by it.
    Id = data.Id;
    for (const auto& [pos, cell] : data._cells) {
        _cells.Add(pos, cell);
        cell->SetGroupId(Id);
    }
    for (const CellPos& pos : data._nullCells) _nullCells.Add(pos);
    Type = data.Type;
}

void CellGroupData::Reload(CellData* cell) {
    Id = GetUid();
    // Clearing does not touch the cells: they keep the old id until something marks them again.
    _cells.Clear();
    _nullCells.Clear();
    AddCell(cell);
    Type = TypeOf(cell);
}

void CellGroupData::Reload(const CellGroupData& data) {
    _cells.Clear();
    _nullCells.Clear();
    CopyFrom(data);
}

void CellGroupData::AddCell(CellData* cell) {
    if (!cell || _cells.ContainsKey(cell->Pos())) return;
    cell->SetGroupId(Id);
    _cells.Add(cell->Pos(), cell);
}

void CellGroupData::RemoveCell(CellData* cell) {
    if (!cell || !_cells.ContainsKey(cell->Pos())) return;
    cell->SetGroupId(-1);
    _cells.Remove(cell->Pos());
}

}  // namespace Data::Play
