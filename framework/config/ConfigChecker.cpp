/*
 * Tests a configuration asset against the rules its tables must keep, and collects breaches as
 * lines of text rather than stopping at the first. Check parses the raw bytes, loads them into the
 * shared row tables and calls CheckLoaded, which runs the helpers one after another over those
 * tables. The helpers write through one Report into one list, so violations come out in call
 * order. They look rows up across tables, so loading has to be finished before they run. The one
 * value handed from helper to helper is the board width, from CheckCommon to CheckLineUps.
 */
#include "framework/config/ConfigChecker.h"

#include <algorithm>
#include <map>
#include <set>

#include "framework/config/ConfBlockShape.h"
#include "framework/config/ConfColorDiff.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfCommonChest.h"
#include "framework/config/ConfGuideBlock.h"
#include "framework/config/ConfGuideBlockGroup.h"
#include "framework/config/ConfHint.h"
#include "framework/config/ConfInitGrid.h"
#include "framework/config/ConfLevelChest.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/config/ConfLineUpBlock.h"
#include "framework/config/ConfLineUpGroup.h"
#include "framework/config/ConfNewQuestion.h"
#include "framework/config/ConfPressureDiff.h"
#include "framework/config/ConfPropsBuy.h"
#include "framework/config/ConfPropsItem.h"
#include "framework/config/ConfPushRules.h"
#include "framework/config/ConfQuestionnaire.h"
#include "framework/config/ConfScoreBest.h"
#include "framework/config/ConfSound.h"
#include "framework/config/ConfStarChest.h"
#include "framework/config/ConfStarRate.h"
#include "framework/config/ConfStore.h"
#include "framework/config/ConfTask.h"
#include "framework/config/ConfTimeOutHint.h"
#include "framework/config/ConfigDump.h"
#include "framework/config/ConfigManager.h"
#include "framework/config/Configs.h"
#include "framework/sound/SoundIndex.h"

namespace Config {

// Builds the list from Sound::SoundIndexNames on the first call and returns the same list
// afterwards. CheckSounds walks it to compare the sound table with the known ids.
const std::vector<ConfigChecker::SoundId>& ConfigChecker::SoundIds() {
    static const std::vector<SoundId> ids = [] {
        std::vector<SoundId> list;
        for (const auto& sound : Sound::SoundIndexNames) list.push_back({sound.Id, sound.Name.data()});
        return list;
    }();
    return ids;
}

namespace {

// Collects violations as "table row ID column: message".
class Report {
public:
    // Keeps a reference, not a copy, so the list must outlive the Report, and messages show up in
    // it at once.
    explicit Report(std::vector<std::string>& out) : _out(out) {}
    // For problems with no row to point at, such as an empty table or a missing row.
    void Table(const std::string& table, const std::string& message) { _out.push_back(table + ": " + message); }
    // Row("levelup", 3, "Score", "must be positive") adds "levelup row 3 Score: must be positive".
    // An empty column drops out together with its leading space.
    void Row(const std::string& table, int32_t id, const std::string& column, const std::string& message) {
        _out.push_back(table + " row " + std::to_string(id) + (column.empty() ? "" : " " + column) + ": " +
                       message);
    }

private:
    std::vector<std::string>& _out;
};

std::string Str(int32_t v) { return std::to_string(v); }

// Adds in 64 bits because callers sum lists that have not passed WeightsOk yet. In 32 bits, large
// raw values could overflow and give a total with the wrong sign.
int64_t Sum(const std::vector<int32_t>& v) {
    int64_t s = 0;
    for (int32_t x : v) s += x;
    return s;
}

// Weights, chances and their additions are summed in 32 bits by the draws; far below that limit they stay exact.
constexpr int32_t kMaxWeight = 1000000;

// Both ends are valid, so 0 and 1000000 pass while -1 and 1000001 fail.
bool WeightOk(int32_t w) { return w >= 0 && w <= kMaxWeight; }
// At most 1000 entries of at most 1000000 each add up to 1000000000, which fits a signed 32-bit
// sum with its limit of 2147483647. An empty list passes, so callers that need entries must test
// for that themselves.
bool WeightsOk(const std::vector<int32_t>& v) {
    return v.size() <= 1000 && std::all_of(v.begin(), v.end(), WeightOk);
}

// Ids 1..N (or from..from+N-1) in any order, without gaps or strays.
template <typename Row>
void IdsRunFrom(Report& r, const char* table, int32_t from, const char* rule) {
    // The set sorts the ids and drops duplicates, so table order does not matter and a repeated id
    // counts once.
    std::set<int32_t> ids;
    for (const auto& row : Row::Data) ids.insert(row.ID);
    int32_t expect = from;
    for (int32_t id : ids) {
        // With from 1 and ids 1, 2, 4 the loop meets 4 while expecting 3 and reports row 4. It
        // stops there, since after a gap each later id would be off as well. An empty table
        // reports nothing, so a table that must have rows needs its own Empty test.
        if (id != expect) {
            r.Row(table, id, "ID", "expected " + Str(expect) + " (" + rule + ")");
            return;
        }
        ++expect;
    }
}

// For rows that are required by a fixed number instead of being named in another table. The
// message goes to the table, as there is no row to point at, and why tells the reader what depends
// on it.
template <typename Row>
void Needs(Report& r, const char* table, int32_t id, const std::string& why) {
    if (Row::Data.Find(id) == nullptr) r.Table(table, "row " + Str(id) + " is missing (" + why + ")");
}

// Reward lists: every entry present, an existing prop item and a positive count.
void CheckProps(Report& r, const char* table, int32_t id, const char* column,
                const std::vector<std::optional<ConfigIdCount>>& props) {
    // The branches go from presence to existence to count, and each relies on the one before it,
    // so an entry gives at most one message. An empty list passes; a caller that needs rewards
    // tests for that itself, as the store check does with Goods.
    for (size_t i = 0; i < props.size(); ++i) {
        const std::string at = std::string(column) + "[" + std::to_string(i) + "]";
        if (!props[i]) {
            r.Row(table, id, at, "empty entry");
        } else if (ConfPropsItem::Get(props[i]->Id) == nullptr) {
            r.Row(table, id, at, "prop item " + Str(props[i]->Id) + " does not exist in propsitem");
        } else if (props[i]->Count <= 0) {
            r.Row(table, id, at, "count must be positive");
        }
    }
}

// Checks the settings row and hands its board width back through gridX, which stays 0 when the row
// is missing. The other settings cannot be checked without the row, so that case returns early.
void CheckCommon(Report& r, int32_t& gridX) {
    const ConfCommon* c = ConfCommon::Get(0);
    gridX = 0;
    if (c == nullptr) {
        r.Table("common", "row 0 is missing (the game reads its settings from row 0)");
        return;
    }
    const char* t = "common";
    // Stored before the range test, so a width that gets reported is still used: with GridX 3, the
    // rising rows are compared with 3 columns too.
    gridX = c->GridX;
    if (c->GridX < 4 || c->GridX > 20) r.Row(t, 0, "GridX", "board width must be 4..20");
    if (c->GridY < 6 || c->GridY > 30) r.Row(t, 0, "GridY", "board height must be 6..30");
    if (c->EliminateOneScore.empty()) r.Row(t, 0, "EliminateOneScore", "needs at least one entry");
    if (c->ResetLevels.size() != c->ReachLevels.size()) {
        r.Row(t, 0, "ResetLevels", "must have as many entries as ReachLevels");
    }
    if (c->ResetLevels.empty()) r.Row(t, 0, "ResetLevels", "needs at least one entry");
    for (size_t i = 0; i < c->ResetLevels.size(); ++i) {
        if (ConfLevelUp::Get(c->ResetLevels[i]) == nullptr) {
            r.Row(t, 0, "ResetLevels[" + std::to_string(i) + "]", "level " + Str(c->ResetLevels[i]) + " does not exist in levelup");
        }
        // The stage index k + 1 is also the opening board of the next game.
        Needs<ConfInitGrid>(r, "initgrid", static_cast<int32_t>(i) + 1, "opening board of stage " + std::to_string(i + 1));
    }
    // Exactly five entries here, while the lists that follow accept extra ones and ask just for a
    // minimum.
    if (c->PropsInitNum.size() != 5) r.Row(t, 0, "PropsInitNum", "needs five entries (hammer, dye, eliminate group, life, coin)");
    if (c->DailyStar.size() < 2) r.Row(t, 0, "DailyStar", "needs two entries (install day, other days)");
    if (c->LowHighQuLv.size() < 2) r.Row(t, 0, "LowHighQuLv", "needs two entries");
    if (c->GuideTip.size() < 2) r.Row(t, 0, "GuideTip", "needs two entries");
    if (c->PropsUnlockLv.size() < 5) r.Row(t, 0, "PropsUnlockLv", "needs five entries (entry 4 unlocks revive)");
    if (c->Vibrate.empty()) r.Row(t, 0, "Vibrate", "needs at least one pattern");
    for (size_t i = 0; i < c->Vibrate.size(); ++i) {
        if (!c->Vibrate[i]) r.Row(t, 0, "Vibrate[" + std::to_string(i) + "]", "empty pattern");
    }
    // Equal neighbours and an empty list both count as ascending.
    if (!std::is_sorted(c->RateUsShow.begin(), c->RateUsShow.end())) r.Row(t, 0, "RateUsShow", "must be ascending");
    if (ConfCommonChest::Get(c->QuestionReward) == nullptr) {
        r.Row(t, 0, "QuestionReward", "chest " + Str(c->QuestionReward) + " does not exist in commonchest");
    }
    if (c->ColorMinInBlock < 1 || c->ColorMinInBlock > 4) r.Row(t, 0, "ColorMinInBlock", "must be 1..4");
    if (c->DyeingProgress <= 0) r.Row(t, 0, "DyeingProgress", "must be positive");
    // Together the two tests also force MaxScoreBest to be positive: 0 and 0 fail on the first, 5
    // and 3 on the second.
    if (c->MinScoreBest <= 0 || c->MinScoreBest > c->MaxScoreBest) {
        r.Row(t, 0, "MinScoreBest", "must be positive and at most MaxScoreBest");
    }
    if (c->OverLevelChest <= 0) r.Row(t, 0, "OverLevelChest", "must be positive");
    // Tied to the board height: with GridY 10 the allowed values are 0 to 9.
    if (c->LowLimit < 0 || c->LowLimit >= c->GridY) r.Row(t, 0, "LowLimit", "must be 0..GridY-1");
}

// The hint display trusts Symmetry to say how the block looks after a turn: a pair (a, a) claims that
// any turn looks the same, pairs (a, b) name the elements that swap under a half turn, a negative pair
// claims no symmetry. Checks the claim against the cells.
void CheckSymmetry(Report& r, const ConfBlockShape& s) {
    const char* t = "blockshape";
    // Called with every cell present, within 0..5 and with the anchor (0, 0), so the smallest x and y are 0.
    std::vector<std::pair<int32_t, int32_t>> cells;
    // The largest offsets; with the minimum of 0 they give the bounding box in which the turns are
    // taken.
    int32_t maxX = 0, maxY = 0;
    for (const auto& cell : s.Shape) {
        cells.push_back({cell->Id, cell->Count});
        maxX = std::max(maxX, cell->Id);
        maxY = std::max(maxY, cell->Count);
    }
    // Applies a turn to each cell and returns a set, so that two shapes compare equal whatever
    // order their cells are listed in.
    auto turned = [&](auto map) {
        std::set<std::pair<int32_t, int32_t>> out;
        for (const auto& c : cells) out.insert(map(c));
        return out;
    };
    const std::set<std::pair<int32_t, int32_t>> own(cells.begin(), cells.end());
    // Half and quarter turns about the centre of the bounding box, as cell sets.
    const auto half = [&](std::pair<int32_t, int32_t> c) { return std::pair{maxX - c.first, maxY - c.second}; };
    // For the cells (0, 0) and (1, 0), maxX is 1 and maxY is 0, so the half turn swaps the two and
    // the set stays the same.
    const bool halfSymmetric = turned(half) == own;
    // A quarter turn swaps width and height, so a box that is not square fails before a cell is
    // turned. In a 2 x 2 square maxX is 1, and (0, 0) goes to (0, 1), (0, 1) to (1, 1), (1, 1) to
    // (1, 0) and (1, 0) to (0, 0), which gives the same set.
    const bool quarterSymmetric = maxX == maxY && turned([&](std::pair<int32_t, int32_t> c) {
                                                      return std::pair{c.second, maxX - c.first};
                                                  }) == own;
    // Zero-based positions named by the pairs so far. The last loop uses them to find elements
    // that were left out.
    std::set<size_t> paired;
    for (const auto& p : s.Symmetry) {
        if (p->Id < 0 || p->Count < 0) return;  // no symmetry claimed: nothing to prove
        // One such pair settles the whole claim, so the pairs after it are not looked at.
        if (p->Id == p->Count) {
            if (!quarterSymmetric) r.Row(t, s.ID, "Symmetry", "a pair (a, a) claims every turn looks the same, but a quarter turn changes the shape");
            return;
        }
        // Pairs count elements from 1. A 0 would wrap round to a huge index here, which is why the
        // next test looks for values below 1 before it indexes cells. The caller has already ruled
        // out numbers above Num.
        const size_t a = static_cast<size_t>(p->Id) - 1, b = static_cast<size_t>(p->Count) - 1;
        if (p->Id < 1 || p->Count < 1 || half(cells[a]) != cells[b]) {
            r.Row(t, s.ID, "Symmetry", "elements " + Str(p->Id) + " and " + Str(p->Count) + " do not swap under a half turn");
            return;
        }
        paired.insert(a);
        paired.insert(b);
    }
    // Reached when the list is empty or each pair was a proper swap, so an empty list counts as a
    // half-turn claim too.
    if (!halfSymmetric) {
        r.Row(t, s.ID, "Symmetry", "claims a half-turn symmetry the shape does not have (use a negative pair)");
        return;
    }
    // A cell in the centre maps to itself and needs no pair. In a row of three, element 2 stays
    // put while 1 and 3 trade places, so the pair (1, 3) is enough.
    for (size_t i = 0; i < cells.size(); ++i) {
        if (half(cells[i]) != cells[i] && paired.count(i) == 0) {
            r.Row(t, s.ID, "Symmetry", "element " + std::to_string(i + 1) + " moves under a half turn but is in no pair");
            return;
        }
    }
}

// Checks each blockshape row by itself: first the cells, then the numbers that refer to them, and
// last symmetry and gaps, which need usable cells. Id and Count of the pair type serve as plain
// numbers here: the x and y offsets of a cell in Shape, and two element numbers in Symmetry.
void CheckShapes(Report& r) {
    for (const auto& s : ConfBlockShape::Data) {
        const char* t = "blockshape";
        // The first test also catches a Num of 0 with an empty Shape, where the sizes would agree.
        if (s.Num < 1 || static_cast<size_t>(s.Num) != s.Shape.size()) r.Row(t, s.ID, "Num", "must equal the number of Shape cells (at least 1)");
        // The distinct cells. The set ends up smaller than Shape when an entry is empty or
        // repeated, which later keeps such a shape away from CheckSymmetry.
        std::set<std::pair<int32_t, int32_t>> cells;
        bool cellsOk = true;
        bool hasAnchor = false;
        for (size_t i = 0; i < s.Shape.size(); ++i) {
            const auto& cell = s.Shape[i];
            if (!cell) {
                r.Row(t, s.ID, "Shape[" + std::to_string(i) + "]", "empty cell");
                continue;
            }
            // A block spans at most 6 x 6 cells (offsets 0..5).
            if (cell->Id < 0 || cell->Count < 0 || cell->Id > 5 || cell->Count > 5) {
                r.Row(t, s.ID, "Shape[" + std::to_string(i) + "]", "cell offsets must be 0..5");
                cellsOk = false;
            }
            if (!cells.insert({cell->Id, cell->Count}).second) r.Row(t, s.ID, "Shape[" + std::to_string(i) + "]", "cell repeated");
            hasAnchor = hasAnchor || (cell->Id == 0 && cell->Count == 0);
        }
        if (!s.Shape.empty() && !hasAnchor) {
            r.Row(t, s.ID, "Shape", "needs the anchor cell (0, 0)");
        } else if (!s.Shape.empty() && s.Shape[0] && (s.Shape[0]->Id != 0 || s.Shape[0]->Count != 0)) {
            // The first element is the block's reference (first-element rules, the cell under a dragged block),
            // and the views and the placement both take it to be the anchor.
            r.Row(t, s.ID, "Shape", "must list the anchor cell (0, 0) first");
        }
        if (s.Color < 1 || s.Color > s.Num) r.Row(t, s.ID, "Color", "must be 1..Num");
        // The total is tested as well as the range, because {0, 0} holds valid weights but leaves
        // nothing to draw. An empty list has the total 0 as well.
        if (s.Rotate.empty() || s.Rotate.size() > 4 || Sum(s.Rotate) <= 0 || !WeightsOk(s.Rotate)) {
            r.Row(t, s.ID, "Rotate", "needs 1..4 weights of 0.." + Str(kMaxWeight) + " with a positive total");
        }
        if (s.DyePos < 0 || s.DyePos > s.Num) r.Row(t, s.ID, "DyePos", "must be 0..Num");
        // Both enter the difficulty sums (MinSpan x Space plus the colordiff terms) and must keep them small.
        if (s.Space < 0 || s.Space > 36) r.Row(t, s.ID, "Space", "must be 0..36");
        if (s.MinSpan < 0 || s.MinSpan > 6) r.Row(t, s.ID, "MinSpan", "must be 0..6 (a block spans at most 6)");
        // Goes false on an empty pair or one that names an element above Num. Negative numbers
        // pass, since they mean no symmetry, and a 0 is left to CheckSymmetry.
        bool pairsOk = true;
        for (size_t i = 0; i < s.Symmetry.size(); ++i) {
            const auto& p = s.Symmetry[i];
            if (!p) {
                r.Row(t, s.ID, "Symmetry[" + std::to_string(i) + "]", "empty pair");
                pairsOk = false;
            } else if (p->Id > s.Num || p->Count > s.Num) {
                r.Row(t, s.ID, "Symmetry[" + std::to_string(i) + "]", "names an element beyond Num");
                pairsOk = false;
            }
        }
        // CheckSymmetry dereferences the cells and pairs and indexes cells by element number, so
        // it must not run while one is empty, repeated or out of range. Equal sizes of cells and
        // Shape show that no entry was skipped.
        if (pairsOk && cellsOk && hasAnchor && static_cast<size_t>(s.Num) == s.Shape.size() &&
            cells.size() == s.Shape.size()) {
            CheckSymmetry(r, s);
        }
        // An alone block's elements fall one by one: with a gap inside a column the upper element falls
        // through it, while the landing preview (and the fill test) keep it above. A quarter turn makes rows
        // columns, so neither may have a gap.
        if (cellsOk && !cells.empty()) {
            // One function serves both directions: lines maps a column's x to the y values in it,
            // or a row's y to the x values in it.
            auto gapped = [&cells](bool byColumn) {
                std::map<int32_t, std::set<int32_t>> lines;
                for (const auto& [x, y] : cells) lines[byColumn ? x : y].insert(byColumn ? y : x);
                for (const auto& [line, at] : lines) {
                    // A line without a gap spans as many places as it has cells. Offsets 0 and 2
                    // span 2 - 0 + 1 = 3 places with 2 cells, so there is a gap.
                    if (*at.rbegin() - *at.begin() + 1 != static_cast<int32_t>(at.size())) return true;
                }
                return false;
            };
            if (gapped(true) || gapped(false)) {
                r.Row(t, s.ID, "Shape", "a column has a gap in some turn of the shape (an alone block would fall through it)");
            }
        }
    }
}

// Checks each level against the tables it draws on: shapes, colour differences, score bands and
// rising-row groups. Besides looking for missing rows, it keeps the weights small enough to add
// and makes sure that a shape leaves a colour of the palette spare.
void CheckLevels(Report& r) {
    const char* t = "levelup";
    if (ConfLevelUp::Data.Empty()) r.Table(t, "needs at least one level");
    IdsRunFrom<ConfLevelUp>(r, t, 1, "levelup ids must run 1..N without gaps");
    // The least length accepted for the ScoreBestAdd and ScoreBestDyeing lists.
    const int32_t bands = ConfScoreBest::Data.Count();
    // CheckCommon reports a missing row 0; falling back to 1 lets the level checks go on without
    // it.
    const int32_t colorMin = ConfCommon::Get(0) ? ConfCommon::Get(0)->ColorMinInBlock : 1;
    for (const auto& lv : ConfLevelUp::Data) {
        if (lv.Score <= 0) r.Row(t, lv.ID, "Score", "must be positive");
        if (lv.ColorNum < 1 || lv.ColorNum > 4) r.Row(t, lv.ID, "ColorNum", "must be 1..4");
        // Yellow waits for the board on level 2, green on level 3: the palette may be one colour short.
        int32_t palette = lv.ColorNum;
        // Level 2 with ColorNum 4 gets a palette of 3, so its shapes may need at most 2 colours.
        // Level 3 with ColorNum 3 gets a palette of 2, which leaves shapes of one colour.
        if ((lv.ID == 2 && lv.ColorNum >= 4) || (lv.ID == 3 && lv.ColorNum >= 3)) palette -= 1;
        // The three lists of a level follow the same rules, so their members are bound under one
        // suffix, which also completes the column names in messages. The references point into lv
        // and are used within this pass of the loop.
        struct Set {
            const char* name;
            const std::vector<int32_t>& shapes;
            const std::vector<int32_t>& weights;
            int32_t limit;
            const std::vector<int32_t>& scoreBestAdd;
        };
        const Set sets[] = {
            {"A", lv.ShapesA, lv.ShapeWeightsA, lv.LimitShapeIdA, lv.ScoreBestAddA},
            {"B", lv.ShapesB, lv.ShapeWeightsB, lv.LimitShapeIdB, lv.ScoreBestAddB},
            {"C", lv.ShapesC, lv.ShapeWeightsC, lv.LimitShapeIdC, lv.ScoreBestAddC},
        };
        for (const auto& set : sets) {
            const std::string n = set.name;
            if (set.shapes.empty()) r.Row(t, lv.ID, "Shapes" + n, "needs at least one shape");
            if (set.weights.size() < set.shapes.size()) r.Row(t, lv.ID, "ShapeWeights" + n, "shorter than Shapes" + n);
            if (Sum(set.weights) <= 0) r.Row(t, lv.ID, "ShapeWeights" + n, "total weight must be positive");
            // Negative entries get a message of their own. The upper limit is tested just when
            // there are none, so a list yields one of the two messages at most.
            if (std::any_of(set.weights.begin(), set.weights.end(), [](int32_t w) { return w < 0; })) {
                r.Row(t, lv.ID, "ShapeWeights" + n, "weights must not be negative");
            } else if (!WeightsOk(set.weights)) {
                r.Row(t, lv.ID, "ShapeWeights" + n, "weights must be at most " + Str(kMaxWeight));
            }
            if (!WeightsOk(set.scoreBestAdd)) {
                r.Row(t, lv.ID, "ScoreBestAdd" + n, "additions must be 0.." + Str(kMaxWeight));
            }
            // An empty shape list fails here too and is then reported under both columns.
            if (std::find(set.shapes.begin(), set.shapes.end(), set.limit) == set.shapes.end()) {
                r.Row(t, lv.ID, "LimitShapeId" + n, "shape " + Str(set.limit) + " is not among Shapes" + n);
            }
            if (static_cast<int32_t>(set.scoreBestAdd.size()) < bands) {
                r.Row(t, lv.ID, "ScoreBestAdd" + n, "needs an entry per scorebest row (" + Str(bands) + ")");
            }
            for (size_t i = 0; i < set.shapes.size(); ++i) {
                const auto* s = ConfBlockShape::Get(set.shapes[i]);
                const std::string at = "Shapes" + n + "[" + std::to_string(i) + "]";
                if (s == nullptr) {
                    r.Row(t, lv.ID, at, "shape " + Str(set.shapes[i]) + " does not exist in blockshape");
                    // Without the shape row there is no colour count to compare with the palette.
                    continue;
                }
                // Another colour set must exist, or the redraw against the middle block never ends.
                if (s->Color >= palette) {
                    r.Row(t, lv.ID, at, "shape " + Str(s->ID) + " needs " + Str(s->Color) +
                                            " colours; the level's palette must hold more (" + Str(palette) + ")");
                }
            }
        }
        // The difficulty table reads a colordiff row for every colour count of each A shape.
        for (int32_t id : lv.ShapesA) {
            const auto* s = ConfBlockShape::Get(id);
            // A shape whose Num is wrong is reported with the shape; its colour counts would be meaningless.
            if (s == nullptr || s->Num < 1 || static_cast<size_t>(s->Num) != s->Shape.size()) continue;
            // k0 to k1 is the range of colour counts to look up. For shapes of four or more
            // elements it starts at ColorMinInBlock instead of 1.
            const int32_t k0 = s->Num >= 4 ? colorMin : 1;
            // The range ends at Num while the shape has fewer elements than the level has colours,
            // at ColorNum when the two are equal, and one higher when the shape has more. With
            // ColorNum 4, Num 3 gives rows 1 to 3, and Num 6 gives ColorMinInBlock to 5.
            const int32_t k1 = s->Num < lv.ColorNum ? s->Num : (s->Num == lv.ColorNum ? lv.ColorNum : lv.ColorNum + 1);
            for (int32_t k = k0; k <= k1; ++k) {
                if (ConfColorDiff::Get(k) == nullptr) {
                    r.Row(t, lv.ID, "ShapesA", "colordiff row " + Str(k) + " is missing for shape " + Str(id));
                    // Stops at the first missing row, so a shape gives at most one message for
                    // each place it has in ShapesA.
                    break;
                }
            }
        }
        if (static_cast<int32_t>(lv.ScoreBestDyeing.size()) < bands) {
            r.Row(t, lv.ID, "ScoreBestDyeing", "needs an entry per scorebest row (" + Str(bands) + ")");
        }
        struct Trial {
            const char* name;
            const std::vector<int32_t>& v;
        };
        for (const auto& trial : {Trial{"AloneRandom", lv.AloneRandom}, Trial{"RoundRandom", lv.RoundRandom},
                                  Trial{"LowDyeing", lv.LowDyeing}, Trial{"HighDyeing", lv.HighDyeing}}) {
            // The length comes first because the next branch reads entries 0 and 1. That branch
            // covers min and max; WeightsOk then catches a negative third entry and values that
            // are too large.
            if (trial.v.size() < 3) {
                r.Row(t, lv.ID, trial.name, "needs three entries (min, max, shoot)");
            } else if (trial.v[0] < 0 || trial.v[0] > trial.v[1]) {
                r.Row(t, lv.ID, trial.name, "needs 0 <= min <= max");
            } else if (!WeightsOk(trial.v)) {
                r.Row(t, lv.ID, trial.name, "entries must be 0.." + Str(kMaxWeight));
            }
        }
        if (lv.BlankWeight < 0 || lv.SnagWeigth < 0) {
            r.Row(t, lv.ID, "BlankWeight", "blank and snag weights must not be negative");
        } else if (!WeightOk(lv.BlankWeight) || !WeightOk(lv.SnagWeigth)) {
            r.Row(t, lv.ID, "BlankWeight", "blank and snag weights must be at most " + Str(kMaxWeight));
        }
        struct Add {
            const char* name;
            int32_t v;
        };
        for (const auto& add : {Add{"HighWeightAddA", lv.HighWeightAddA}, Add{"LowWeightAddA", lv.LowWeightAddA},
                                Add{"HighWeightAddB", lv.HighWeightAddB}, Add{"LowWeightAddB", lv.LowWeightAddB},
                                Add{"HighWeightAddC", lv.HighWeightAddC}, Add{"LowWeightAddC", lv.LowWeightAddC}}) {
            if (!WeightOk(add.v)) r.Row(t, lv.ID, add.name, "must be 0.." + Str(kMaxWeight));
        }
        if (!WeightsOk(lv.ScoreBestDyeing)) r.Row(t, lv.ID, "ScoreBestDyeing", "must be 0.." + Str(kMaxWeight));
        if (lv.GoUpGroups.empty()) r.Row(t, lv.ID, "GoUpGroups", "needs at least one rising-row group");
        for (size_t i = 0; i < lv.GoUpGroups.size(); ++i) {
            if (ConfLineUpGroup::Get(lv.GoUpGroups[i]) == nullptr) {
                r.Row(t, lv.ID, "GoUpGroups[" + std::to_string(i) + "]", "group " + Str(lv.GoUpGroups[i]) + " does not exist in lineupgroup");
            }
        }
        if (lv.LightningCD < 0) r.Row(t, lv.ID, "LightningCD", "must not be negative");
    }
}

// Follows the chain of scripted boards: initgrid rows name groups, guideblockgroup rows name
// blocks, and guideblock rows name shapes. Each link has its own loop, so a broken one is reported
// on the row that holds it, even when nothing refers to that row.
void CheckGuides(Report& r) {
    for (const auto& g : ConfGuideBlock::Data) {
        const char* t = "guideblock";
        const auto* s = ConfBlockShape::Get(g.Shape);
        // Without the shape there is no cell count to compare the colour list with.
        if (s == nullptr) {
            r.Row(t, g.ID, "Shape", "shape " + Str(g.Shape) + " does not exist in blockshape");
        } else if (g.Color.size() != s->Shape.size()) {
            r.Row(t, g.ID, "Color", "needs one colour per cell of shape " + Str(g.Shape));
        }
        // Scripted blocks are made of colour elements: blank (5) is not a colour they can take.
        for (int32_t c : g.Color) {
            if (c < 1 || c > 4) r.Row(t, g.ID, "Color", "colours of scripted blocks are 1..4");
        }
        // Just the presence is tested, because a negative position has a meaning of its own.
        if (!g.Pos) r.Row(t, g.ID, "Pos", "needs a position (negative for a panel block)");
        if (g.Rotate < 0 || g.Rotate > 3) r.Row(t, g.ID, "Rotate", "must be 0..3 quarter turns");
    }
    for (const auto& g : ConfGuideBlockGroup::Data) {
        if (g.BlockIds.empty()) r.Row("guideblockgroup", g.ID, "BlockIds", "needs at least one block");
        for (size_t i = 0; i < g.BlockIds.size(); ++i) {
            if (ConfGuideBlock::Get(g.BlockIds[i]) == nullptr) {
                r.Row("guideblockgroup", g.ID, "BlockIds[" + std::to_string(i) + "]", "block " + Str(g.BlockIds[i]) + " does not exist in guideblock");
            }
        }
    }
    for (const auto& row : ConfInitGrid::Data) {
        if (row.Groups.empty()) r.Row("initgrid", row.ID, "Groups", "needs at least one group");
        for (size_t i = 0; i < row.Groups.size(); ++i) {
            if (ConfGuideBlockGroup::Get(row.Groups[i]) == nullptr) {
                r.Row("initgrid", row.ID, "Groups[" + std::to_string(i) + "]", "group " + Str(row.Groups[i]) + " does not exist in guideblockgroup");
            }
        }
    }
    // Both ends count, which makes 27 rows. These ids and the ones below are required by number,
    // so the loops above would not notice if one were gone.
    for (int32_t id = 303; id <= 329; ++id) Needs<ConfGuideBlock>(r, "guideblock", id, "the first deals of a game");
    for (int32_t id : {300, 301, 302, 135, 136}) Needs<ConfGuideBlock>(r, "guideblock", id, "a tutorial block");
    for (int32_t id : {31, 48, 49, 50}) Needs<ConfGuideBlockGroup>(r, "guideblockgroup", id, "a tutorial group");
}

// Checks rising rows, whose BlockGroup, ColorGroup and TypeGroup are parallel lists with one entry
// per column. gridX is the width from CheckCommon; when it is 0 the lists are compared with each
// other alone.
void CheckLineUps(Report& r, int32_t gridX) {
    for (const auto& row : ConfLineUpBlock::Data) {
        const char* t = "lineupblock";
        struct Col {
            const char* name;
            const std::vector<int32_t>& v;
        };
        bool lengthsOk = true;
        // Without a usable gridX, BlockGroup is compared with itself and passes, which makes it
        // the measure for the other two.
        for (const auto& col : {Col{"BlockGroup", row.BlockGroup}, Col{"ColorGroup", row.ColorGroup}, Col{"TypeGroup", row.TypeGroup}}) {
            if (gridX > 0 && static_cast<int32_t>(col.v.size()) != gridX) {
                r.Row(t, row.ID, col.name, "needs one entry per column (GridX " + Str(gridX) + ")");
                lengthsOk = false;
            } else if (col.v.size() != row.BlockGroup.size()) {
                // Without a usable GridX the three lists must at least agree, or the walk below reads past one.
                r.Row(t, row.ID, col.name, "needs as many entries as BlockGroup");
                lengthsOk = false;
            }
        }
        // The loops below use positions in BlockGroup to index the other two lists, so a row with
        // uneven lists must not reach them.
        if (!lengthsOk) continue;
        // Equal labels in a row of columns form one block; a block spans at most 6 columns.
        for (size_t i = 0, runStart = 0; i < row.BlockGroup.size(); ++i) {
            // runStart is the first column of the current run. Labels 7, 7, 8, 7 have runs
            // starting at columns 0, 2 and 3, so a label that comes back later starts afresh.
            if (i == 0 || row.BlockGroup[i] != row.BlockGroup[i - 1]) runStart = i;
            // Testing for exactly 7 reports a long run once: nine equal labels from column 0 on
            // give a message at i = 6 and none at 7 or 8. Columns labelled -1 belong to no block,
            // so their runs may have any length.
            if (row.BlockGroup[i] != -1 && i - runStart + 1 == 7) {
                r.Row(t, row.ID, "BlockGroup[" + std::to_string(runStart) + "]",
                      "label " + Str(row.BlockGroup[i]) + " runs over more than 6 columns (a block spans at most 6)");
            }
        }
        for (size_t i = 0; i < row.BlockGroup.size(); ++i) {
            // Colour and kind are not checked in a column without a block.
            if (row.BlockGroup[i] == -1) continue;
            if (row.ColorGroup[i] < 1 || row.ColorGroup[i] > 4) {
                r.Row(t, row.ID, "ColorGroup[" + std::to_string(i) + "]", "colours of rising rows are 1..4");
            }
            if (row.TypeGroup[i] < 0 || row.TypeGroup[i] > 2) {
                r.Row(t, row.ID, "TypeGroup[" + std::to_string(i) + "]", "kinds are 0 (none), 1 (lightning place), 2 (coin)");
            }
        }
    }
    for (const auto& g : ConfLineUpGroup::Data) {
        if (g.UpGroup.empty()) r.Row("lineupgroup", g.ID, "UpGroup", "needs at least one row");
        for (size_t i = 0; i < g.UpGroup.size(); ++i) {
            if (ConfLineUpBlock::Get(g.UpGroup[i]) == nullptr) {
                r.Row("lineupgroup", g.ID, "UpGroup[" + std::to_string(i) + "]", "row " + Str(g.UpGroup[i]) + " does not exist in lineupblock");
            }
        }
    }
    // Rows 604 to 629, 26 in all, are required whether or not a group names them.
    for (int32_t id = 604; id <= 629; ++id) Needs<ConfLineUpBlock>(r, "lineupblock", id, "the rising rows of a new player");
}

// Covers the smaller tables, mostly row by row. Some of them are read by number or in sequence,
// hence the tests for running ids and for table order.
void CheckTablesByNumber(Report& r) {
    for (int32_t id : {1, 2, 3, 4, 9}) Needs<ConfHint>(r, "hint", id, "board score of a group");
    // This table counts from 0, while the other tables checked for running ids start at 1.
    IdsRunFrom<ConfScoreBest>(r, "scorebest", 0, "scorebest ids must run 0..N-1");
    if (ConfScoreBest::Data.Empty()) r.Table("scorebest", "needs at least one band");
    for (const auto& b : ConfScoreBest::Data) {
        // A band needs some width, so equal bounds are an error here, while pressurediff below
        // accepts Min equal to Max.
        if (!(b.Min < b.Max)) r.Row("scorebest", b.ID, "Max", "must be above Min");
    }
    IdsRunFrom<ConfTimeOutHint>(r, "timeouthint", 1, "the idle hint walks ids 1..N");
    for (const auto& h : ConfTimeOutHint::Data) {
        if (h.TimeOut <= 0) r.Row("timeouthint", h.ID, "TimeOut", "must be positive");
        // Equal bounds are allowed and cover a single level.
        if (h.MinLv > h.MaxLv) r.Row("timeouthint", h.ID, "MaxLv", "must be at least MinLv");
    }
    for (const auto& d : ConfColorDiff::Data) {
        // Difficulty terms added to block sizes: far beyond any band they would only overflow the sums.
        if (d.Diff < -1000 || d.Diff > 1000) r.Row("colordiff", d.ID, "Diff", "must be -1000..1000");
        if (d.HasBlank < -1000 || d.HasBlank > 1000) r.Row("colordiff", d.ID, "HasBlank", "must be -1000..1000");
    }
    if (ConfPressureDiff::Data.Empty()) r.Table("pressurediff", "needs at least one band");
    for (const auto& p : ConfPressureDiff::Data) {
        if (p.Min > p.Max) r.Row("pressurediff", p.ID, "Max", "must be at least Min");
    }
    // Starts below 0 so that a first Range of 0 passes. Equal neighbours pass as well, because
    // just a fall is reported.
    float lastRange = -1.0f;
    for (const auto& s : ConfStarRate::Data) {
        if (s.Range < lastRange) r.Row("starrate", s.ID, "Range", "must be ascending in table order");
        if (s.Rate < 0 || s.Rate > 100) r.Row("starrate", s.ID, "Rate", "is a percentage 0..100");
        lastRange = s.Range;
    }
}

// Goes from the id list to the table and not the other way round, so extra rows in the sound table
// raise nothing. The clip path is derived from the name: a sound named Click must have the clip
// Sound/Click.
void CheckSounds(Report& r) {
    std::set<int32_t> known;
    for (const auto& sound : ConfigChecker::SoundIds()) {
        known.insert(sound.Id);
        const auto* row = ConfSound::Get(sound.Id);
        const std::string clip = std::string("Sound/") + sound.Name;
        if (row == nullptr) {
            r.Table("sound", "row " + Str(sound.Id) + " is missing (sound " + sound.Name + ")");
        } else if (row->Clip != clip) {
            r.Row("sound", sound.Id, "Clip", "must be \"" + clip + "\"");
        }
    }
}

// Checks the props first and then the tables that hand them out: chests, store and purchases, with
// the tasks at the end. CheckProps looks its ids up in propsitem, so a prop missing there shows up
// again at each reward that names it.
void CheckProgression(Report& r) {
    // Indexed by type number. None fills slot 0 to keep the names in line, though the loop starts
    // at 1.
    static const char* names[] = {"None", "Hammer", "Dye", "ElimGroup", "Star", "Life", "Coin"};
    // The row id is the type plus 99: Hammer, type 1, is row 100 and Coin, type 6, is row 105.
    for (int32_t type = 1; type <= 6; ++type) {
        const auto* item = ConfPropsItem::Get(type + 99);
        if (item == nullptr) {
            r.Table("propsitem", "row " + Str(type + 99) + " is missing (prop " + names[type] + ")");
        } else if (static_cast<int32_t>(item->Type) != type) {
            r.Row("propsitem", item->ID, "Type", std::string("must be ") + names[type]);
        }
    }
    for (const auto& item : ConfPropsItem::Data) {
        if (item.Icon.empty()) r.Row("propsitem", item.ID, "Icon", "needs a sprite name");
        if (item.Lang.empty()) r.Row("propsitem", item.ID, "Lang", "needs a text key");
    }

    IdsRunFrom<ConfLevelChest>(r, "levelchest", 1, "the last chest is the row whose id is the row count");
    int32_t lastLevel = 0;
    for (const auto& c : ConfLevelChest::Data) {
        // Equal levels fail as well as falling ones. lastLevel takes the level of each row, even a
        // reported one, so for 10, 8, 9 this message comes for 8 alone.
        if (c.Level <= lastLevel) r.Row("levelchest", c.ID, "Level", "levels must rise in table order");
        // The level chest unlocks only after level 6; an earlier chest would wait and then pay out in a burst.
        if (c.Level <= 6) r.Row("levelchest", c.ID, "Level", "must be above 6 (the level chest unlocks after level 6)");
        lastLevel = c.Level;
        CheckProps(r, "levelchest", c.ID, "Props", c.Props);
        // A negative HideNum is caught before the cast, which would turn it into a huge unsigned
        // number. HideNum may equal the number of Props.
        if (c.HideNum < 0 || static_cast<size_t>(c.HideNum) > c.Props.size()) r.Row("levelchest", c.ID, "HideNum", "must be 0..the number of Props");
    }
    if (ConfLevelChest::Data.Empty()) r.Table("levelchest", "needs at least one chest");
    for (const auto& c : ConfCommonChest::Data) {
        CheckProps(r, "commonchest", c.ID, "Props", c.Props);
        if (c.HideNum < 0 || static_cast<size_t>(c.HideNum) > c.Props.size()) r.Row("commonchest", c.ID, "HideNum", "must be 0..the number of Props");
    }
    Needs<ConfStarChest>(r, "starchest", 1, "the first star chest");
    Needs<ConfStarChest>(r, "starchest", 101, "the first star chest of the install day");
    for (const auto& c : ConfStarChest::Data) {
        if (c.Star <= 0) r.Row("starchest", c.ID, "Star", "must be positive");
        CheckProps(r, "starchest", c.ID, "Props", c.Props);
        if (c.HideNum < 0 || static_cast<size_t>(c.HideNum) > c.Props.size()) r.Row("starchest", c.ID, "HideNum", "must be 0..the number of Props");
    }

    std::set<std::string> iaps;
    if (ConfStore::Data.Empty()) r.Table("store", "needs at least one item");
    for (const auto& s : ConfStore::Data) {
        CheckProps(r, "store", s.ID, "Goods", s.Goods);
        if (s.Goods.empty()) r.Row("store", s.ID, "Goods", "needs at least one good");
        // The empty test comes first, so an empty key is never put in the set and each item
        // without a key gets its message. When items share a key, the first one passes and the
        // later ones are reported.
        if (s.Iap.empty() || !iaps.insert(s.Iap).second) r.Row("store", s.ID, "Iap", "needs a unique product key");
    }
    Needs<ConfPropsBuy>(r, "propsbuy", 4, "the revive offer");
    for (const auto& b : ConfPropsBuy::Data) {
        if (ConfPropsItem::Get(b.PropsId) == nullptr) r.Row("propsbuy", b.ID, "PropsId", "prop item " + Str(b.PropsId) + " does not exist in propsitem");
        if (b.Num <= 0) r.Row("propsbuy", b.ID, "Num", "must be positive");
        if (b.Price <= 0) r.Row("propsbuy", b.ID, "Price", "must be positive");
    }
    // Walks the five ids instead of the table, so a task row with another id is not checked.
    for (int32_t id = 1; id <= 5; ++id) {
        const auto* task = ConfTask::Get(id);
        if (task == nullptr) {
            r.Table("task", "row " + Str(id) + " is missing (tasks 1..5 are read at start)");
        } else if (task->TargetNum <= 0) {
            r.Row("task", id, "TargetNum", "must be positive");
        }
    }
}

// Checks the survey tables and the push rules. Certain rows are required by number; after that,
// the rows that do exist are checked for values in range.
void CheckQuestionsAndPush(Report& r) {
    for (int32_t id = 1; id <= 6; ++id) Needs<ConfNewQuestion>(r, "newquestion", id, "the new-player and one-question surveys");
    for (const auto& q : ConfNewQuestion::Data) {
        if (q.ChooseId.empty()) r.Row("newquestion", q.ID, "ChooseId", "needs at least one choice");
    }
    IdsRunFrom<ConfQuestionnaire>(r, "questionnaire", 1, "the questionnaire pages walk ids 1..N");
    for (const auto& q : ConfQuestionnaire::Data) {
        if (q.Type < 0 || q.Type > 2) r.Row("questionnaire", q.ID, "Type", "is 0 (free text), 1 (single) or 2 (multiple choice)");
        // Free text has no choices to list, so ChooseId may be empty for type 0.
        if (q.Type != 0 && q.ChooseId.empty()) r.Row("questionnaire", q.ID, "ChooseId", "a choice question needs choices");
    }
    for (int32_t id : {101, 102, 103}) Needs<ConfPushRules>(r, "pushrules", id, "texts of the first three days");
    for (const auto& p : ConfPushRules::Data) {
        if (p.Type < 0 || p.Type > 2) r.Row("pushrules", p.ID, "Type", "is 0 (one-time), 1 (weekly) or 2 (not scheduled)");
        if (p.TextKey.empty()) r.Row("pushrules", p.ID, "TextKey", "needs at least one text key");
        for (int32_t d : p.Day) {
            if (d < 0 || d > 6) r.Row("pushrules", p.ID, "Day", "weekdays are 0 (Sunday)..6");
        }
        // 0 is allowed and 24 is not, so 23.5 passes and midnight is written as 0.
        if (p.Time < 0.0 || p.Time >= 24.0) r.Row("pushrules", p.ID, "Time", "hours after midnight, 0..24");
    }
}

}  // namespace

// Works on whatever the shared tables hold at the time of the call. An empty result means that
// none of the rules was broken.
std::vector<std::string> ConfigChecker::CheckLoaded() {
    std::vector<std::string> out;
    Report r(out);
    // Missing tables come first in the list. The checks below run regardless, so one missing table
    // can be followed by many messages about absent rows.
    for (const auto& table : Configs::Tables()) {
        if (!table.IsCreated()) r.Table(table.Schema.Name, "missing from the asset");
    }
    // CheckCommon must run before CheckLineUps, because it fills in gridX. The other helpers do
    // not depend on their order.
    int32_t gridX = 0;
    CheckCommon(r, gridX);
    CheckShapes(r);
    CheckLevels(r);
    CheckGuides(r);
    CheckLineUps(r, gridX);
    CheckTablesByNumber(r);
    CheckSounds(r);
    CheckProgression(r);
    CheckQuestionsAndPush(r);
    return out;
}

// Loads the asset into the shared tables and does not put the earlier contents back, so a caller
// who still needs those must load them again. For a readable asset the violations come in a fixed
// order: load errors, repeated tables, then the rules.
ConfigChecker::Result ConfigChecker::Check(const std::vector<unsigned char>& asset) {
    Result result;
    std::vector<ConfigDump::Table> tables;
    std::string damage;
    // This first pass parses into local tables, so an asset that cannot be read returns here with
    // one message, before the shared tables are touched.
    if (!ConfigDump::Read(asset, tables, damage)) {
        result.Readable = false;
        result.Violations.push_back(damage);
        return result;
    }
    // Must come before LoadBytes: rows left from an earlier load could hide a table that this
    // asset lacks.
    Configs::Release();
    std::vector<std::string> loadErrors;
    ConfigManager::LoadBytes(asset, &loadErrors);
    result.Violations = loadErrors;
    std::set<std::string> seen;
    for (const auto& t : tables) {
        // Repeats are looked for in the list from the first pass, where a table can occur more
        // than once. insert fails from the second occurrence on, so three copies give two
        // messages. Unknown tables are skipped before they reach the set.
        if (t.Known && !seen.insert(t.Name).second) result.Violations.push_back(t.Name + ": appears twice in the asset");
    }
    auto rules = CheckLoaded();
    result.Violations.insert(result.Violations.end(), rules.begin(), rules.end());
    return result;
}

}  // namespace Config
