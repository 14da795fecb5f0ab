#include "puzzle/model/PlayHint.h"

#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "puzzle/model/PlayConfig.h"
#include "puzzle/model/PlayDataDefine.h"

namespace Data::Play {

PlayHint::PlayHint(GridData* gridData)
    : _gridData(gridData), _xSpan(gridData ? gridData->XSpan : 0), _ySpan(gridData ? gridData->YSpan : 0) {
    _groupData.reserve(4);
}

CellGroupData* PlayHint::PreGroup(int32_t id) const {
    const auto* group = _preCellGroups.Find(id);
    return group ? group->get() : nullptr;
}

std::unique_ptr<CellGroupData> PlayHint::PopGroup(CellData* cell) {
    if (_groupData.empty()) return std::make_unique<CellGroupData>(cell, false);
    std::unique_ptr<CellGroupData> group = std::move(_groupData.back());
    _groupData.pop_back();
    group->Reload(cell);
    return group;
}

void PlayHint::PushGroup(std::unique_ptr<CellGroupData> group) {
    if (group) _groupData.push_back(std::move(group));
}

void PlayHint::UpdateGroup() {
    for (auto& group : _gridData->TakeCellGroups()) {
        group->Clear();
        PushGroup(std::move(group));
    }
    CellGroupData::ResetUid();
    for (auto& [id, group] : _preCellGroups) {
        group->Clear();
        PushGroup(std::move(group));
    }
    _preCellGroups.Clear();

    for (int32_t x = 0; x < _xSpan; ++x) {
        for (int32_t y = 0; y < _ySpan; ++y) {
            CellData* cell = _gridData->GetCellAt(x, y);
            cell->SetGroupId(-1);
            DealGroup(cell, true, false);
            DealNullCellRound(cell, false);
        }
    }

    GroupTable built(_preCellGroups.Count());
    for (auto& [id, group] : _preCellGroups) built.Add(id, std::move(group));
    _preCellGroups.Clear();
    _gridData->SetCellGroup(std::move(built));
    UpdateScore(_gridData->CellGroup);
    _lastTotalScore = _sumScore;
}

int32_t PlayHint::CalcScore(const CellGroupData& group) const {
    if (group.IsNullCellGroup()) return 0;
    const int32_t n = group.Count();
    int32_t row = 0;
    if (group.NullCount() == 0 && n < PlayDataDefine::MinColorComboCount) {
        row = 1;
    } else if (n < PlayDataDefine::MinColorComboCount) {
        row = n + 1;  // 1, 2 or 3 cells with a free neighbour: rows 2, 3, 4
    } else {
        row = n + 1;
        if (!PlayConfig::HintScore(row)) row = 9;
    }
    if (auto score = PlayConfig::HintScore(row)) return *score;
    // A hint table without a required row cannot score; the group then scores nothing.
    D::Error("[PlayHint] Hint row is missing: {0}", row);
    return 0;
}

void PlayHint::UpdateScore(const GroupTable& groups) {
    int32_t total = 0;
    for (const auto& [id, group] : groups) {
        const int32_t s = CalcScore(*group);
        for (const auto& [pos, cell] : group->GetCells()) SendCellScore(pos, s, cell->HasElement());
        total = static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(s));
    }
    SendTotalScore(total);
    _sumScore = total;
}

CellData* PlayHint::GetCellAt(int32_t x, int32_t y, bool isPre) const {
    CellData* cell = _gridData->GetCellAt(x, y);
    if (!cell) return nullptr;
    if (isPre && !cell->HasElement()) {
        if (CellData* const* trial = _preCells.Find(CellPos{x, y})) return *trial;
    }
    return cell;
}

void PlayHint::DealGroup(CellData* cell, bool onlyLeftAndDown, bool isPre) {
    const int32_t x = cell->PosX();
    const int32_t y = cell->PosY();
    const CellPos around[4] = {{x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y}};
    const int32_t looked = onlyLeftAndDown ? 2 : 4;
    for (int32_t i = 0; i < looked; ++i) {
        CellData* n = GetCellAt(around[i].X, around[i].Y, isPre);
        if (n && n->CellGroupId >= 0) CheckGroupForTwoCell(cell, n);
    }
    if (cell->CellGroupId < 0) CreateCellGroup(cell);
}

void PlayHint::CheckGroupForTwoCell(CellData* cell1, CellData* cell2) {
    const bool bothEmpty = !cell1->HasElement() && !cell2->HasElement();
    const bool sameColor =
        cell1->HasElement() && cell2->HasElement() && cell1->Element->Color == cell2->Element->Color;
    if (bothEmpty || sameColor) DealGroupForTwoCell(cell1, cell2);
}

void PlayHint::DealGroupForTwoCell(CellData* cell1, CellData* cell2) {
    const bool a = CheckGroupId(cell1->CellGroupId);
    const bool b = CheckGroupId(cell2->CellGroupId);
    if (a && b) {
        CombineGroup(PreGroup(cell1->CellGroupId), PreGroup(cell2->CellGroupId));
    } else if (!a && !b) {
        CombineCellToGroup(cell1, cell2);
    } else if (a) {
        PreGroup(cell1->CellGroupId)->AddCell(cell2);
    } else {
        PreGroup(cell2->CellGroupId)->AddCell(cell1);
    }
}

CellGroupData* PlayHint::CreateCellGroup(CellData* cell) {
    std::unique_ptr<CellGroupData> group = PopGroup(cell);
    CellGroupData* raw = group.get();
    const int32_t id = raw->Id;
    _preCellGroups.Add(id, std::move(group));
    return raw;
}

void PlayHint::RemovePreGroup(CellGroupData* group) {
    std::unique_ptr<CellGroupData> owned;
    const int32_t id = group->Id;
    if (_preCellGroups.Remove(id, &owned)) {
        owned->Clear();
        PushGroup(std::move(owned));
    }
}

void PlayHint::CombineGroup(CellGroupData* group1, CellGroupData* group2) {
    if (!group1 || !group2 || group1->Id == group2->Id) return;
    // The larger group absorbs the smaller; on a tie group2 (the neighbour's) survives.
    CellGroupData* keep = group1->Count() > group2->Count() ? group1 : group2;
    CellGroupData* gone = keep == group1 ? group2 : group1;
    // Copy first: adding re-marks the cells, and the absorbed group is emptied afterwards.
    std::vector<CellData*> cells;
    cells.reserve(gone->GetCells().Count());
    for (const auto& [pos, cell] : gone->GetCells()) cells.push_back(cell);
    for (CellData* cell : cells) keep->AddCell(cell);
    for (const CellPos& pos : gone->GetNullCells()) keep->AddNullCell(pos);
    RemovePreGroup(gone);
}

void PlayHint::CombineCellToGroup(CellData* cell1, CellData* cell2) { CreateCellGroup(cell1)->AddCell(cell2); }

void PlayHint::DealNullCellRound(CellData* cell, bool isPre) {
    if (!cell->HasElement() || cell->CellGroupId < 0) return;
    CellGroupData* group = PreGroup(cell->CellGroupId);
    if (!group || group->IsNullCellGroup()) return;
    const int32_t x = cell->PosX();
    const int32_t y = cell->PosY();
    const CellPos around[4] = {{x, y - 1}, {x - 1, y}, {x, y + 1}, {x + 1, y}};
    for (const CellPos& p : around) {
        CellData* n = GetCellAt(p.X, p.Y, isPre);
        if (n && !n->HasElement()) group->AddNullCell(n->Pos());
    }
}

void PlayHint::SendCellScore(const CellPos& pos, int32_t score, bool hasElement) {
    Message::Messager::Dispatch(Message::MessageCmd::OnHintCellScoreChange, pos, score, hasElement);
}

void PlayHint::SendTotalScore(int32_t total) {
    Message::Messager::Dispatch(Message::MessageCmd::OnHintTotalScoreChange, total);
}

}  // namespace Data::Play
