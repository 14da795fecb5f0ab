/*
 * Sorts the board's cells into groups of touching equal colours or touching empties, scores them,
 * and tries waiting blocks on a scratch overlay to see what a placement would clear or gain.
 * UpdateGroup builds the real groups, hands them to the grid and records their total as the
 * baseline. A trial then copies those groups, lays pooled cells over empty board cells, regroups
 * around them and compares the new total with the baseline. UpdateGroup therefore has to run after
 * the board changes and before any trial. Scores of real and trial boards go out through the same
 * messages, so ClearPre is what returns listeners to the board's own values.
 */
#include "puzzle/model/PlayHint.h"

#include <algorithm>

#include "engine/math/Wrap32.h"
#include "framework/log/D.h"
#include "framework/store/PlayData.h"
#include "framework/store/StoreRoot.h"
#include "framework/message/Messager.h"
#include "puzzle/model/Neighbours.h"
#include "puzzle/model/PlayConfig.h"
#include "puzzle/model/PlayDataDefine.h"

namespace Data::Play {

// The grid is borrowed and must outlive this object. Its spans are copied here, so a later change
// of board size would not be noticed.
PlayHint::PlayHint(GridData& gridData) : _gridData(&gridData), _xSpan(gridData.XSpan), _ySpan(gridData.YSpan) {}

PlayHint::~PlayHint() {
    // Trial cells may still name elements that are gone; they are emptied without looking at them.
    for (auto& cell : _preCellStore) cell->Reload();
    _cellDataPool.ForEach([](CellData& cell) { cell.Reload(); });
}

CellGroupData* PlayHint::PreGroup(int32_t id) const {
    const auto* group = _preCellGroups.Find(id);
    return group ? group->get() : nullptr;
}

// Both paths, a recycled group or a new one, give a group seeded with this cell. The caller owns
// it until it goes into _preCellGroups or back through PushGroup.
std::unique_ptr<CellGroupData> PlayHint::PopGroup(CellData* cell) {
    return _groupData.Take([cell](CellGroupData& group) { group.Reload(cell); },
                           [cell] { return std::make_unique<CellGroupData>(cell, false); });
}

void PlayHint::PushGroup(std::unique_ptr<CellGroupData> group) {
    _groupData.Push(std::move(group));
}

// Regroups the whole board from nothing. The groups are built in _preCellGroups, because the
// joining helpers look there, and are moved to the grid at the end.
void PlayHint::UpdateGroup() {
    for (auto& group : _gridData->TakeCellGroups()) {
        group->Clear();
        PushGroup(std::move(group));
    }
    // Ids restart here, so leftover trial groups must be gone before the scan creates new ones; an
    // old id still in the table would clash with a fresh one.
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
            // The scan runs upwards through each column and then to the right, so looking down and
            // left is enough: every touching pair is met when its second cell is visited. The
            // empty neighbours are noted afterwards because that step needs the cell's group id.
            DealGroup(cell, true, false);
            DealNullCellRound(cell, false);
        }
    }

    // Ownership moves to the grid, which leaves _preCellGroups empty until the next ReSet copies
    // the groups back for a trial.
    GroupTable built(_preCellGroups.Count());
    for (auto& [id, group] : _preCellGroups) built.Add(id, std::move(group));
    _preCellGroups.Clear();
    _gridData->SetCellGroup(std::move(built));
    UpdateScore(_gridData->CellGroup);
    // This total is the baseline that every trial's gain is measured against.
    _lastTotalScore = _sumScore;
}

// Picks a row of the hint score table from the group's size and whether it can still grow. With a
// minimum combo of 4, two cells with no free neighbour use row 1, two cells with one use row 3,
// and five cells use row 6.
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
        // Groups larger than the table covers share row 9.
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
        // Each cell is sent the score of its whole group, not a share of it, while the total below
        // counts the group once.
        for (const auto& [pos, cell] : group->GetCells()) SendCellScore(pos, s, cell->HasElement());
        total = Engine::WrapAdd(total, s);
    }
    SendTotalScore(total);
    _sumScore = total;
}

// With isPre set, a trial cell stands in for an empty board cell at the same place. Occupied board
// cells take precedence, and a position off the board gives null.
CellData* PlayHint::GetCellAt(int32_t x, int32_t y, bool isPre) const {
    CellData* cell = _gridData->GetCellAt(x, y);
    if (!cell) return nullptr;
    if (isPre && !cell->HasElement()) {
        if (CellData* const* trial = _preCells.Find(CellPos{x, y})) return *trial;
    }
    return cell;
}

// Joins the cell to matching neighbours that already have a group. If the first match puts it in
// one group and a later match belongs to another, the two are merged, so the cell acts as a
// bridge. With no match it starts a group of its own.
void PlayHint::DealGroup(CellData* cell, bool onlyLeftAndDown, bool isPre) {
    const int32_t x = cell->PosX();
    const int32_t y = cell->PosY();
    const auto around = NeighboursOf(x, y, NeighbourOrder::DownLeftUpRight);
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

// Covers the four cases of which cell already has a live group: merge both, start one from the
// pair, or add the ungrouped cell to the other's group.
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

// The table is searched by the group's own Id, so a group must be stored under that same number.
// The pointer must not be used afterwards, since the group returns to the pool.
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
    // The free neighbours move over too; without them the merged group could look closed in and
    // score as row 1.
    for (const CellPos& pos : gone->GetNullCells()) keep->AddNullCell(pos);
    RemovePreGroup(gone);
}

void PlayHint::CombineCellToGroup(CellData* cell1, CellData* cell2) { CreateCellGroup(cell1)->AddCell(cell2); }

// Records the empty cells around a coloured cell in its group, which is how CalcScore tells a
// group that can grow from one that is closed in. The cell must already be grouped.
void PlayHint::DealNullCellRound(CellData* cell, bool isPre) {
    if (!cell->HasElement() || cell->CellGroupId < 0) return;
    CellGroupData* group = PreGroup(cell->CellGroupId);
    if (!group || group->IsNullCellGroup()) return;
    const int32_t x = cell->PosX();
    const int32_t y = cell->PosY();
    const auto around = NeighboursOf(x, y, NeighbourOrder::DownLeftUpRight);
    for (const CellPos& p : around) {
        CellData* n = GetCellAt(p.X, p.Y, isPre);
        if (n && !n->HasElement()) group->AddNullCell(n->Pos());
    }
}

void PlayHint::SendCellScore(const CellPos& pos, int32_t score, bool hasElement) {
    Message::Messager::Dispatch<Message::MessageCmd::OnHintCellScoreChange>(pos, score, hasElement);
}

void PlayHint::SendTotalScore(int32_t total) {
    Message::Messager::Dispatch<Message::MessageCmd::OnHintTotalScoreChange>(total);
}

// ---- Trial placements and the placement hint ----

namespace {
// Starting value for the row bound in FindHint. It stays in HintData.Y when no clearing placement
// is found.
constexpr int32_t HintRowLimit = 20;
constexpr int32_t NoScore = -10000;
}  // namespace

// The map holds plain pointers into _preCellStore, so the two are always emptied together.
void PlayHint::ClearPreCells() {
    for (auto& cell : _preCellStore) {
        // Emptied without touching the element: it may have left the game since the trial.
        cell->Reload();
        _cellDataPool.Push(std::move(cell));
    }
    _preCellStore.clear();
    _preCells.Clear();
}

// Starts a trial from the settled board. The groups are copied under their existing ids, so the
// board cells' group ids still find them and the trial can merge or shrink them without changing
// the grid's own groups.
void PlayHint::ReSet(const GroupTable& cellGroups) {
    ClearPreCells();
    for (auto& [id, group] : _preCellGroups) {
        group->Clear();
        PushGroup(std::move(group));
    }
    _preCellGroups.Clear();
    for (const auto& [id, group] : cellGroups) {
        std::unique_ptr<CellGroupData> copy =
            _groupData.Take([&group](CellGroupData& reused) { reused.Reload(*group); },
                            [&group] { return std::make_unique<CellGroupData>(*group, 4); });
        copy->Type = group->Type;
        _preCellGroups.Add(id, std::move(copy));
    }
    _result.Reset();
}

void PlayHint::AddData(const CellPos& pos, ElementData* elementData) {
    std::unique_ptr<CellData> cell = _cellDataPool.Take([&pos](CellData& reused) { reused.SetXY(pos.X, pos.Y); },
                                                        [&pos] { return std::make_unique<CellData>(pos.X, pos.Y); });
    // An id of -1 keeps the cell from being joined by its neighbours until its own turn in
    // PreUpdateGroup.
    cell->SetGroupId(-1);
    // The element stays in its waiting block and keeps its own parent: a trial cell is pooled scratch, and an
    // element must never point into it once the trial is over.
    cell->Element = elementData;
    CellData* raw = cell.get();
    _preCellStore.push_back(std::move(cell));
    if (!_preCells.Add(pos, raw)) {
        // Two elements of one block on one cell cannot happen; keep the first.
        _preCellStore.back()->Reload();
        _cellDataPool.Push(std::move(_preCellStore.back()));
        _preCellStore.pop_back();
    }
}

// Lays the block's elements over the board as trial cells. A normal block falls as one piece, so
// one distance serves all its elements; a block marked IsAlone drops column by column and does so
// whatever move says. Targets off the board or already occupied are left out.
void PlayHint::FillTrialCells(int32_t startX, int32_t startY, BlockData& blockData, bool move) {
    if (blockData.IsAlone) {
        AloneBlockPreFill(startX, startY, blockData);
        return;
    }
    const Direction& down = PlayDataDefine::MoveDirection;
    int32_t fall = 0;
    if (move) fall = std::max(_gridData->GetMoveOffset(startX, startY, &blockData, down), 0);
    for (const ElementPtr& e : blockData.Elements) {
        const CellPos target = PlayDataDefine::GetDirectionPos(startX + e->PosX, startY + e->PosY, fall, down);
        CellData* cell = _gridData->GetCellAt(target.X, target.Y);
        if (!cell || cell->HasElement()) continue;
        AddData(target, e.get());
    }
}

void PlayHint::AloneBlockPreFill(int32_t startX, int32_t startY, BlockData& blockData) {
    const Direction& down = PlayDataDefine::MoveDirection;
    ElementData* layout[BlockData::BlockSpan][BlockData::BlockSpan] = {};
    for (const ElementPtr& e : blockData.Elements) {
        const int32_t bx = e->BlockPos.X;
        const int32_t by = e->BlockPos.Y;
        if (bx >= 0 && by >= 0 && bx < BlockData::BlockSpan && by < BlockData::BlockSpan) layout[bx][by] = e.get();
    }
    int32_t fall = 0;
    int32_t column = -1;
    for (int32_t i = 0; i < BlockData::BlockSpan; ++i) {
        for (int32_t j = 0; j < BlockData::BlockSpan; ++j) {
            ElementData* e = layout[i][j];
            if (!e) {
                if (i == column && fall > 0) --fall;
                continue;
            }
            const int32_t tx = startX + e->PosX;
            const int32_t ty = startY + e->PosY;
            // The distance is measured at the first element met in each column, so columns can
            // land at different depths.
            if (i != column) {
                fall = _gridData->GetMoveOffset(e, tx, ty, down);
                column = i;
            }
            const CellPos target = PlayDataDefine::GetDirectionPos(tx, ty, std::max(fall, 0), down);
            CellData* cell = _gridData->GetCellAt(target.X, target.Y);
            if (cell && !cell->HasElement()) AddData(target, e);
        }
    }
}

PlayHint::GroupTable& PlayHint::PreFillBlock(int32_t startX, int32_t startY, BlockData& blockData, bool move) {
    if (startX == _lastX && startY == _lastY) return _preCellGroups;
    // The order matters: the settled groups come back first, then the trial cells are placed, then
    // they are grouped and scored. Afterwards _sumScore holds the total of the trial board, which
    // CalcGroupResult relies on.
    ReSet(_gridData->CellGroup);
    FillTrialCells(startX, startY, blockData, move);
    PreUpdateGroup(true);
    UpdateScore(_preCellGroups);
    return _preCellGroups;
}

PlayHint::GroupTable& PlayHint::PreUpdateGroup(bool isPre) {
    // Cells added while regrouping cannot appear here: the trial cells are fixed for the pass.
    std::vector<CellData*> cells;
    cells.reserve(_preCells.Count());
    for (const auto& [pos, cell] : _preCells) cells.push_back(cell);
    // All trial cells are in place before this loop, so none of them is mistaken for a free
    // neighbour. All four sides are checked here, since the board around a trial cell is already
    // grouped.
    for (CellData* cell : cells) {
        cell->SetGroupId(-1);
        RemoveNullCellRound(cell->PosX(), cell->PosY(), isPre);
        DealGroup(cell, false, isPre);
        DealNullCellRound(cell, isPre);
    }
    return _preCellGroups;
}

// Undoes the cell's role as an empty one: it leaves its blank group and the free-neighbour lists
// of the coloured groups around it. A blank group cut in two is not split, which does not affect
// the result because blank groups score nothing and never count as a combo.
void PlayHint::RemoveNullCellRound(int32_t x, int32_t y, bool isPre) {
    CellData* board = _gridData->GetCellAt(x, y);
    if (!board || board->HasElement() || board->CellGroupId < 0) return;
    if (CellGroupData* own = PreGroup(board->CellGroupId); own && own->IsNullCellGroup()) own->RemoveCell(board);
    const auto around = NeighboursOf(x, y, NeighbourOrder::DownLeftUpRight);
    for (const CellPos& p : around) {
        CellData* n = GetCellAt(p.X, p.Y, isPre);
        if (!n || !n->HasElement() || n->CellGroupId < 0) continue;
        if (CellGroupData* group = PreGroup(n->CellGroupId)) group->RemoveNullCell(CellPos{x, y});
    }
}

const PreFillResult& PlayHint::CalcGroupResult(const GroupTable& cellGroups, const PreCellMap& preCells) {
    _result.Reset();
    for (const auto& [id, group] : cellGroups) {
        if (group->Count() >= PlayDataDefine::MinColorComboCount && !group->IsNullCellGroup()) {
            _result.GroupIds.Add(id);
        }
    }
    _result.HasColorLink = LinkColorRound(preCells, cellGroups);
    _result.Add = Engine::WrapSub(_sumScore, _lastTotalScore);
    return _result;
}

// True when at least one trial cell joined a colour group on the board. Each touched group is
// counted once: three trial cells in a red group of 3 and a blue group of 1 total 4, more than 3,
// so one cell came from the board. Without a link the totals are equal.
bool PlayHint::LinkColorRound(const PreCellMap& cells, const GroupTable& groups) {
    _groupSet.Clear();
    for (const auto& [pos, cell] : cells) _groupSet.Add(cell->CellGroupId);
    int64_t total = 0;
    for (int32_t id : _groupSet) {
        if (const auto* group = groups.Find(id)) total += (*group)->Count();
    }
    return total > static_cast<int64_t>(cells.Count());
}

const PreFillResult& PlayHint::PreFillResult(int32_t startX, int32_t startY, BlockData& blockData, bool move) {
    GroupTable& groups = PreFillBlock(startX, startY, blockData, move);
    return CalcGroupResult(groups, _preCells);
}

// Tries the block in every column and, if rotation is unlocked, in four orientations, and keeps
// the clearing placement with the lowest row; the score does not decide. CanElim and CanLink cover
// just the placements tried, and the bound shrinks as better rows are found. The last trial's
// groups and scores stay in place until ClearPre or another rebuild.
void PlayHint::FindHint(BlockData* data, bool canRotate, bool rotateUnlock) {
    if (!data) return;
    _roundResult.Reset();
    std::vector<CellPos> elimPos;
    elimPos.reserve(4);
    int32_t bestX = -1;
    int32_t bestScore = NoScore;
    bool bestLink = false;
    int32_t bestTurns = 0;
    int32_t limit = HintRowLimit;

    const int32_t orientations = rotateUnlock ? 4 : 1;
    for (int32_t turn = 0; turn < orientations; ++turn) {
        const bool scan = !(rotateUnlock && !canRotate && turn == 1);
        for (int32_t x = 0; scan && x < _xSpan; ++x) {
            bool landed = false;
            for (int32_t y = 0; y < _ySpan && y < limit; ++y) {
                CellData* cell = _gridData->GetCellAt(x, y);
                if (cell->HasElement()) {
                    landed = false;
                    continue;
                }
                // Above a fitting cell the block would only slide back down to it.
                if (landed || !_gridData->FillTest(x, y, *data)) continue;
                landed = true;
                // Cleared only by a fit in the block's present orientation, so it tells whether
                // the player has to turn the block to place it.
                if (turn == 0) _roundResult.MustRotate = false;
                PreFillBlock(x, y, *data, true);
                CalcGroupResult(_preCellGroups, _preCells);
                const bool elim = _result.HasElim();
                const bool link = _result.HasColorLink;
                if (elim) _roundResult.CanElim = true;
                if (link) _roundResult.CanLink = true;
                if (!elim) continue;
                bestScore = _sumScore;
                bestLink = link;
                elimPos.clear();
                // The positions are copied now because the next trial rebuilds these groups.
                for (int32_t id : _result.GroupIds) {
                    if (const CellGroupData* group = PreGroup(id)) {
                        for (const auto& [pos, c] : group->GetCells()) elimPos.push_back(pos);
                    }
                }
                bestX = x;
                bestTurns = turn;
                // Later candidates must lie strictly below this row, so on a tie the first one
                // found stays. After a hit at row 3, only rows 0 to 2 are tried.
                limit = y;
            }
        }
        // Four turns bring the block back to its starting orientation, and this reason does not
        // count in RotateDir, so the sum below starts from the direction the player sees.
        if (rotateUnlock) data->Rotate(RotateReason::CheckPre);
    }

    HintData.X = bestX;
    HintData.Y = limit;
    // The sum is not brought back into the range of four: a direction of 3 with 2 more turns gives
    // 5.
    HintData.Rotate = Engine::WrapAdd(data->RotateDir, bestTurns);
    HintData.Score = bestScore;
    HintData.Add = Engine::WrapSub(bestScore, _lastTotalScore);
    HintData.RotateAdd = bestTurns;
    // Readers should check this first; without a hit, X is -1 and the score fields come from the
    // NoScore marker.
    HintData.HasElim = bestX >= 0;
    HintData.HasLink = bestLink;
    HintData.ElimPos = std::move(elimPos);
}

// Replaces the trial cells only; groups, scores and the last result stay as they were.
void PlayHint::SaveFillBlock(int32_t startX, int32_t startY, BlockData& blockData) {
    ClearPreCells();
    FillTrialCells(startX, startY, blockData, true);
}

void PlayHint::ClearPre() {
    ReSet(_gridData->CellGroup);
    UpdateScore(_preCellGroups);
    _lastX = _lastY = -1;
}

// A pending hint is used up by this call, so asking twice in a round can give different answers.
// Otherwise the hint is offered when the block fits only after turning and the stored delay flag
// is off; a missing play record counts as no delay.
bool PlayHint::CanShowHint() {
    if (_showHint) {
        _showHint = false;
        return true;
    }
    const Store::PlayData* play = Store::StoreRoot::PlayRecord();
    const bool delay = play && play->IsPlayHintDelay;
    return _roundResult.MustRotate && !delay;
}

// Counts bad rounds and schedules a hint after 2 of them up to level 2, or 3 at levels 3 and 4. A
// good round resets the count and any other result leaves it alone. While the delay flag is set
// the count keeps growing, so the hint can come as soon as the flag is cleared.
void PlayHint::UpdateForRound(int32_t lv, bool isNormalRound) {
    if (!isNormalRound) return;
    Store::PlayData* play = Store::StoreRoot::PlayRecord();
    if (!play) {
        D::Error("[PlayHint] Play record is null");
        return;
    }
    play->RoundAfterHintShow = Engine::WrapAdd(play->RoundAfterHintShow, 1);
    if (lv > 4) return;
    if (GoodJobTypeRound == GoodJobType::Good) {
        play->NoHintRound = 0;
    } else if (GoodJobTypeRound == GoodJobType::Bad) {
        play->NoHintRound = Engine::WrapAdd(play->NoHintRound, 1);
    }
    const int32_t threshold = lv > 2 ? 3 : 2;
    if (play->NoHintRound >= threshold && !play->IsPlayHintDelay) {
        play->HintShowNum = Engine::WrapAdd(play->HintShowNum, 1);
        // The next normal round raises this to 0, so counting starts with the round after the
        // hint.
        play->RoundAfterHintShow = -1;
        play->NoHintRound = 0;
        _showHint = true;
    }
}

}  // namespace Data::Play
