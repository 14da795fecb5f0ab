/*
 * Turns the game in progress into a PlayToken and back. Save walks the board cell by cell, records
 * each live block once together with the panel slots, and stores the token as JSON in the play
 * record. CanRestore and Restore both read that JSON through ReadToken and run it through
 * Validate, which hands each block to ValidateBlock. Restore touches the board and panel after the
 * whole token has passed, so a rejected save leaves both as they were. The split blocks and
 * row-rise state it recovers stay in members for the caller to collect afterwards.
 */
#include "puzzle/model/PlayRestore.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/app/Registry.h"
#include "framework/config/ConfBlockShape.h"
#include "framework/config/ConfLineUpBlock.h"
#include "framework/log/D.h"
#include "framework/store/PlayData.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/model/BlockGenerator.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/ElementData.h"
#include "puzzle/model/GridData.h"

namespace Data::Play {
namespace {

// Both bounds are inclusive and compared as 32-bit integers. ReadEnum casts whatever number the
// JSON holds, so an enumeration in a token can carry a value with no enumerator until it passes
// here.
template <typename E>
bool InRange(E value, E low, E high) {
    return static_cast<int32_t>(value) >= static_cast<int32_t>(low) &&
           static_cast<int32_t>(value) <= static_cast<int32_t>(high);
}

// A block holds at most a 6 x 6 span of elements.
constexpr int32_t MaxBlockElements = BlockData::BlockSpan * BlockData::BlockSpan;
}  // namespace

PlayRestore::PlayRestore(GridData& gridData, BlockPanelData& panel, BlockGenerator& generator)
    : _gridData(&gridData), _panel(&panel), _generator(&generator) {
    // Only spares early reallocations; a board with more than 15 blocks still grows the list.
    _blockIds.reserve(15);
}

// Yields a token only when the whole JSON was read. FromJson can throw halfway with some fields
// already set, and the half-filled token is then dropped instead of being returned.
std::optional<PlayToken> PlayRestore::ReadToken() const {
    const Store::PlayData* play = Store::StoreRoot::PlayRecord();
    if (!play) return std::nullopt;
    PlayToken token;
    try {
        token.FromJson(play->PlayToken);
    } catch (const std::exception& e) {
        Engine::Log::Warning(std::string("[PlayRestore] Saved game is not readable: ") + e.what());
        return std::nullopt;
    }
    return token;
}

// Starts from the token already stored, because Reload keeps its Version and the RotateDir of the
// panel tokens. When that token is unreadable, a default one takes its place.
void PlayRestore::Save(bool isSkip, const std::vector<const BlockData*>& waitingSplit, const GoUpCarry& goUp) {
    Store::PlayData* play = Store::StoreRoot::PlayRecord();
    if (!play) {
        D::Error("[PlayRestore] Play record is null");
        return;
    }
    PlayToken token = ReadToken().value_or(PlayToken{});
    if (isSkip) {
        // Clearing this flag is enough to end the saved game: CanRestore and Restore both stop on
        // it. The old blocks stay in the JSON until the next full save reloads the token.
        token.HasData = false;
        play->PlayToken = token.ToJson();
        return;
    }
    token.Reload();
    // Scratch list of the group ids saved so far in this call; ids left from the previous save
    // would make blocks be skipped.
    _blockIds.clear();
    for (int32_t x = 0; x < _gridData->XSpan; ++x) {
        for (int32_t y = 0; y < _gridData->YSpan; ++y) {
            const CellData* cell = _gridData->GetCellAt(x, y);
            const ElementData* elem = cell->Element;
            if (!elem || elem->IsDead || !elem->Block) continue;
            const BlockData& block = *elem->Block;
            // A block is met once for each cell it covers, so its group id decides whether it was
            // saved already. A block over three cells is stored at the first one the scan reaches
            // and skipped at the other two.
            if (std::find(_blockIds.begin(), _blockIds.end(), block.GroupId) != _blockIds.end()) continue;
            _blockIds.push_back(block.GroupId);
            // The index is taken before the push_back below, so it equals the place this block is
            // about to get: with two blocks stored already, it records 2. The match is by address,
            // so waitingSplit must point at the very blocks on the board.
            if (std::find(waitingSplit.begin(), waitingSplit.end(), &block) != waitingSplit.end())
                token.SplitBlocks.push_back(static_cast<int32_t>(token.Grid.size()));
            BlockToken saved;
            saved.Mapping(block);
            token.Grid.push_back(std::move(saved));
        }
    }
    // An empty slot clears its flag and leaves the token as Reload made it, so the flag, not the
    // block's contents, tells whether the slot was filled.
    auto slot = [](const BlockPtr& block, BlockToken& out, bool& has) {
        has = block != nullptr;
        if (block) out.Mapping(*block);
    };
    // The pairing of slot and field is fixed: middle is UseBlock, left is PreBlock, right is
    // NextBlock. The table in Validate relies on the same pairing.
    slot(_panel->MiddleData, token.UseBlock, token.HasUseBlock);
    slot(_panel->LeftData, token.PreBlock, token.HasPreBlock);
    slot(_panel->RightData, token.NextBlock, token.HasNextBlock);
    slot(_panel->HolderData, token.HolderBlock, token.HasHolderBlock);
    token.GoUp = goUp;
    token.HasData = true;
    // Reload kept the version of the earlier save, so it has to be replaced here.
    token.Version = AppVersion;
    play->PlayToken = token.ToJson();
}

bool PlayRestore::CheckVersion(const std::string& version) {
    if (version.empty()) return false;
    std::vector<int64_t> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = version.find('.', start);
        const std::string part = version.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        // The limit of nine digits keeps std::stoll below from throwing on a number that is out of
        // range. An empty part comes from a leading, trailing or doubled dot.
        if (part.empty() || part.size() > 9 || !std::all_of(part.begin(), part.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            return false;  // not a version number: not resumable
        }
        parts.push_back(std::stoll(part));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4) return false;
    // Greater than 0.0.0: some part above zero, or a fourth part, which outranks the missing one of 0.0.0.
    return parts.size() == 4 || std::any_of(parts.begin(), parts.end(), [](int64_t p) { return p > 0; });
}

// Returns the first reason found, or an empty string. For a board block it also marks the cells it
// covers in taken, so calls that share one vector detect overlaps between blocks; a panel block
// leaves taken alone.
std::string PlayRestore::ValidateBlock(const BlockToken& block, bool onBoard, std::vector<bool>& taken) const {
    if (block.Elems.empty() || static_cast<int32_t>(block.Elems.size()) > MaxBlockElements) return "element count";
    if (!InRange(block.BirthType, BirthType::None, BirthType::GoUp)) return "birth type";
    // Shape ids: a block-shape row; a rising-row block names its line-up row; split blocks have 0.
    const bool shapeOk = Config::ConfBlockShape::Get(block.ShapeId) != nullptr ||
                         (onBoard && block.ShapeId == 0) ||
                         (onBoard && block.BirthType == BirthType::GoUp && Config::ConfLineUpBlock::Get(block.ShapeId));
    if (!shapeOk) return "shape id " + std::to_string(block.ShapeId);
    int32_t minX = 0, maxX = 0, minY = 0, maxY = 0;
    bool first = true;
    for (const ElementToken& e : block.Elems) {
        // ReadEnum performed no range check, so each enumeration of the element is checked here
        // before the generator sees it.
        if (!InRange(e.ElemType, ElementType::Color, ElementType::CountBlock)) return "element type";
        if (!InRange(e.Color, ItemColor::None, ItemColor::Blank)) return "colour";
        if (!InRange(e.SubType, SubType::None, static_cast<Data::Play::SubType>(3))) return "sub-type";
        if (!InRange(e.LoadItem, LoadItemType::None, LoadItemType::Coin)) return "load item";
        if (e.Round < 0 || e.Round > ElementData::MaxRound) return "countdown";
        // Offsets far outside a block's span would overflow below; they are damage anyway.
        if (e.PosX < -BlockData::BlockSpan || e.PosX > BlockData::BlockSpan || e.PosY < -BlockData::BlockSpan ||
            e.PosY > BlockData::BlockSpan) {
            return "element offset";
        }
        // The first element seeds all four extremes. Starting from zero instead would widen the
        // span of a block whose offsets all lie on one side of the reference.
        minX = first ? e.PosX : std::min(minX, e.PosX);
        maxX = first ? e.PosX : std::max(maxX, e.PosX);
        minY = first ? e.PosY : std::min(minY, e.PosY);
        maxY = first ? e.PosY : std::max(maxY, e.PosY);
        first = false;
    }
    // The difference is one less than the number of cells spanned: with a span of 6, offsets -2 to
    // 3 differ by 5 and pass, while -2 to 4 differ by 6 and fail.
    if (maxX - minX >= BlockData::BlockSpan || maxY - minY >= BlockData::BlockSpan) return "block span";
    if (!onBoard) return {};
    // Checked before the sums below: with the position on the board and the offsets bounded above,
    // FillX + PosX cannot overflow.
    if (block.FillX < 0 || block.FillY < 0 || block.FillX >= _gridData->XSpan || block.FillY >= _gridData->YSpan) {
        return "position off the board";
    }
    for (const ElementToken& e : block.Elems) {
        const int32_t x = block.FillX + e.PosX;
        const int32_t y = block.FillY + e.PosY;
        if (x < 0 || y < 0 || x >= _gridData->XSpan || y >= _gridData->YSpan) return "element off the board";
        // Cells are numbered column by column: with a YSpan of 8, cell (2, 3) becomes 2 * 8 + 3 =
        // 19.
        const size_t at = static_cast<size_t>(x * _gridData->YSpan + y);
        if (taken[at]) return "two elements on one cell";
        taken[at] = true;
    }
    return {};
}

std::string PlayRestore::Validate(const PlayToken& token) const {
    std::vector<bool> taken(static_cast<size_t>(_gridData->XSpan * _gridData->YSpan), false);
    // Each valid block needs at least one cell of its own, so more blocks than cells can never
    // fit.
    if (token.Grid.size() > taken.size()) return "block count";
    for (const BlockToken& block : token.Grid) {
        std::string why = ValidateBlock(block, true, taken);
        if (!why.empty()) return "board block: " + why;
    }
    struct Slot {
        const BlockToken& block;
        bool has;
        WaitBlockType type;
        const char* name;
    };
    const Slot slots[] = {{token.UseBlock, token.HasUseBlock, WaitBlockType::Middle, "middle"},
                          {token.NextBlock, token.HasNextBlock, WaitBlockType::Right, "right"},
                          {token.PreBlock, token.HasPreBlock, WaitBlockType::Left, "left"},
                          {token.HolderBlock, token.HasHolderBlock, WaitBlockType::Holder, "holder"}};
    for (const Slot& s : slots) {
        if (!s.has) continue;
        // Restore passes the saved Type straight to AddBlockData, so a token stored under the
        // wrong slot would land in another one.
        if (s.block.Type != s.type) return std::string(s.name) + " block: slot type";
        // With onBoard false the position and taken are ignored, so a panel block may share
        // coordinates with a board block.
        std::string why = ValidateBlock(s.block, false, taken);
        if (!why.empty()) return std::string(s.name) + " block: " + why;
    }
    return {};
}

std::string PlayRestore::ValidateBlockToken(const BlockToken& block, bool isForPanel) const {
    if (isForPanel && !InRange(block.Type, WaitBlockType::Left, WaitBlockType::Holder)) return "slot type";
    // A fresh map limits the overlap check to elements within this one block.
    std::vector<bool> taken(static_cast<size_t>(_gridData->XSpan * _gridData->YSpan), false);
    return ValidateBlock(block, !isForPanel, taken);
}

bool PlayRestore::CanRestore() const {
    const std::optional<PlayToken> token = ReadToken();
    // The version is tested here and not in Restore, which repeats only the HasData and fit
    // checks.
    if (!token || !token->HasData || !CheckVersion(token->Version)) return false;
    const std::string why = Validate(*token);
    if (!why.empty()) {
        Engine::Log::Warning("[PlayRestore] No saved game to resume: the saved game does not fit (" + why + ")");
        return false;
    }
    return true;
}

bool PlayRestore::Restore() {
    const std::optional<PlayToken> token = ReadToken();
    if (!token || !token->HasData) return false;
    const std::string why = Validate(*token);
    if (!why.empty()) {
        Engine::Log::Warning("[PlayRestore] No saved game to resume: the saved game does not fit (" + why + ")");
        return false;
    }
    // Past this point the token is accepted. A call that failed above leaves the split blocks and
    // row-rise state of an earlier restore in place.
    _restoredSplit.clear();
    _restoredGoUp = token->GoUp;
    // At most the whole board rises at once; anything else is damage, and the turn starts afresh.
    if (_restoredGoUp.Rows < 0 || _restoredGoUp.Rows > _gridData->YSpan) {
        Engine::Log::Warning("[PlayRestore] saved rows to rise " + std::to_string(_restoredGoUp.Rows) +
                             " is out of range; the resumed turn raises its rows as a new one");
        _restoredGoUp = GoUpCarry{};
    }
    // Filled in the order of token->Grid, so that a saved split index selects the matching rebuilt
    // block.
    std::vector<BlockPtr> restored;
    for (const BlockToken& saved : token->Grid) {
        BlockPtr block = _generator->GenerateForRestore(saved, saved.BirthType);
        _gridData->FillBlock(saved.FillX, saved.FillY, block);
        restored.push_back(block);
    }
    // A bad index loses only its own split, not the saved game, and a repeated index is entered
    // once.
    for (int32_t index : token->SplitBlocks) {
        if (index < 0 || index >= static_cast<int32_t>(restored.size())) {
            Engine::Log::Warning("[PlayRestore] saved split block " + std::to_string(index) +
                                 " is not on the saved board; it is not split");
            continue;
        }
        const BlockPtr& block = restored[static_cast<size_t>(index)];
        if (std::find(_restoredSplit.begin(), _restoredSplit.end(), block) == _restoredSplit.end())
            _restoredSplit.push_back(block);
    }
    auto slot = [&](const BlockToken& saved, bool has) {
        if (!has) return;
        _panel->AddBlockData(_generator->GenerateForRestore(saved, saved.BirthType), saved.Type);
    };
    slot(token->UseBlock, token->HasUseBlock);
    slot(token->NextBlock, token->HasNextBlock);
    slot(token->PreBlock, token->HasPreBlock);
    slot(token->HolderBlock, token->HasHolderBlock);
    return true;
}

}  // namespace Data::Play

namespace {
// Back to a fresh process between tests (the composition root runs it at release).
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("PlayRestore AppVersion", [] { Data::Play::PlayRestore::AppVersion = BLOCKPUZZLE_VERSION; });
}  // namespace
