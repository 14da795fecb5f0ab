/*
 * Owns the puzzle model and joins its parts: the grid, the panel of waiting blocks, the block
 * generator, and the match, restore, record and hint services. Create builds them once, and Reload
 * empties the main ones in place for another game. Generated blocks go to the caller, and in some
 * calls to the panel as well; the end-of-game tests then try the panel's blocks against the grid.
 * Progress flags live in the stored play record: without one they read as false and updates are
 * dropped. The prop queries share a single result list.
 */
#include "puzzle/model/PlayDataManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "framework/app/Registry.h"

#include "framework/config/ConfCommon.h"
#include "framework/log/D.h"
#include "framework/store/PlayData.h"
#include "framework/store/StoreRoot.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataFactory.h"

namespace Data::Play {
namespace {
constexpr int32_t BombStarUnlockFloor = 28;
}  // namespace

// PlayDataDefine must be initialised first, because Init takes the board size from it. Instance is
// set before Init runs, so at that point it points to a model whose parts are still being built.
void PlayDataManager::Create() {
    Release();
    Instance = new PlayDataManager();
    Instance->Init();
}

void PlayDataManager::Release() {
    delete Instance;
    Instance = nullptr;
}

PlayDataManager::PlayDataManager() { PropsElems.reserve(20); }

PlayDataManager::~PlayDataManager() {
    // The hint search's trial cells go first, then the panel and grid that own the elements they name.
    _playHint.reset();
    _playRestore.reset();
    _playMatch.reset();
    BlockPanel.reset();
    GridData.reset();
    // Destroying a model that is not the current one leaves the current pointer alone.
    if (Instance == this) Instance = nullptr;
}

// The grid and panel come first because the later parts are built on references or pointers to
// them. Neither may be replaced while those parts live, which is why Reload clears them in place.
void PlayDataManager::Init() {
    // The qualified name is needed because the member GridData hides the type of the same name
    // here.
    GridData = std::make_unique<Data::Play::GridData>(PlayDataDefine::GridX, PlayDataDefine::GridY);
    BlockPanel = std::make_unique<BlockPanelData>();
    _generator = std::make_unique<BlockGenerator>(BlockPanel.get());
    BlockPanel->Init();
    _playMatch = std::make_unique<PlayMatch>(*GridData);
    _playRestore = std::make_unique<PlayRestore>(*GridData, *BlockPanel, *_generator);
    _playRecord = std::make_unique<PlayRecord>();
    _playHint = std::make_unique<PlayHint>(*GridData);
}

void PlayDataManager::Reload() {
    _playMatch->Reload();
    BlockPanel->Reload();
    _generator->Reload();
    GridData->Reload();
    // Ids still queued belong to the game that has ended and must not reach the next one.
    _goUpGroups.clear();
}

void PlayDataManager::LoadLevelConfig(const Config::ConfLevelUp* config) { _generator->Init(config, GridData.get()); }

void PlayDataManager::FinishMergeUnlock() {
    if (Store::PlayData* play = Store::StoreRoot::PlayRecord()) play->MergeUnlock = true;
}

void PlayDataManager::FinishDealVersion130() {
    if (Store::PlayData* play = Store::StoreRoot::PlayRecord()) play->DealVersion130 = true;
}

bool PlayDataManager::BombStarUnlock() const {
    const Store::PlayData* play = Store::StoreRoot::PlayRecord();
    return play && play->BombStarUnlock;
}

bool PlayDataManager::DealVersion130() const {
    const Store::PlayData* play = Store::StoreRoot::PlayRecord();
    return play && play->DealVersion130;
}

bool PlayDataManager::IsLowScore() const {
    const Store::PlayData* play = Store::StoreRoot::PlayRecord();
    return play && play->LowScore;
}

// The low-score flag has two thresholds, so scores between them change nothing. With limits of 500
// and 2000, a first game of 400 sets it, a later 1200 keeps it and a later 2000 clears it. Only a
// first game can set it here; OnlyGenerateBlock passes it to the generator.
void PlayDataManager::UpdateForGameEnd(bool isFirstGame, int32_t score) {
    Store::PlayData* play = Store::StoreRoot::PlayRecord();
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    if (!play || !common) return;
    if (isFirstGame) {
        if (score <= common->LowScore) play->LowScore = true;
    } else if (play->LowScore && score >= common->HighScore) {
        play->LowScore = false;
    }
}

// The comparison is strict, so floor 29 is the first that unlocks.
void PlayDataManager::UpdateForFloor(int32_t floor) {
    Store::PlayData* play = Store::StoreRoot::PlayRecord();
    if (play && floor > BombStarUnlockFloor && !play->BombStarUnlock) play->BombStarUnlock = true;
}

// Any game after the first unlocks too, whatever floor was reached. The hint groups are refreshed
// even when there is no play record.
void PlayDataManager::UpdateForStartGame(bool isFirstGame) {
    Store::PlayData* play = Store::StoreRoot::PlayRecord();
    if (play && !play->BombStarUnlock && !isFirstGame) play->BombStarUnlock = true;
    _playHint->UpdateGroup();
}

// Takes the oldest queued id out, so each call consumes one; -1 means the queue is empty.
int32_t PlayDataManager::GetNextGoUpGroups() {
    if (_goUpGroups.empty()) return -1;
    const int32_t id = _goUpGroups.front();
    _goUpGroups.pop_front();
    return id;
}

// Blocks already queued in the generator go before newly generated ones, and then position, score
// level and generation type are not used. The block is not put into the panel; that is left to the
// caller.
BlockPtr PlayDataManager::OnlyGenerateBlock(bool hasStar, GenType gen, BlockPos pos, int32_t scoreBestLv,
                                            int32_t birthRound) {
    BlockPtr block;
    if (_generator->HaveNext()) {
        block = _generator->GenerateForQueue(birthRound);
    } else {
        // The number of rows up to the highest element: 0 on an empty board, where the highest row
        // is -1, and 5 when that row is 4.
        const int32_t height = GridData->FindElementMaxLine() + 1;
        block = _generator->Generate(height, pos, IsLowScore(), scoreBestLv, birthRound, gen);
    }
    if (block && hasStar) block->AddStar();
    return block;
}

// Unlike OnlyGenerateBlock, this also places the block in the panel. Null means the replay queue
// gave none, and the panel is then unchanged.
BlockPtr PlayDataManager::GenerateReplayBlock(int32_t birthRound) {
    BlockPtr block = _generator->GenerateForReplayQueue(birthRound);
    if (block) BlockPanel->AddBlockData(block);
    return block;
}

BlockPtr PlayDataManager::GenerateForCustom(const Config::ConfGuideBlock* config, bool isForPanel, int32_t birthRound) {
    BlockPtr block = _generator->GenerateForCustom(config, birthRound);
    if (block && isForPanel) BlockPanel->AddBlockData(block);
    return block;
}

BlockPtr PlayDataManager::GenerateForRestore(const BlockToken& token, bool isForPanel) {
    // A token is outside input: the same checks as a whole restore, or an unknown element kind would give an
    // empty block that fits everywhere.
    const std::string why = _playRestore->ValidateBlockToken(token, isForPanel);
    // An empty text means the token passed; otherwise it holds the reason for the refusal.
    if (!why.empty()) {
        Engine::Log::Warning("[PlayDataManager] Saved block refused (" + why + "); no block is made");
        return nullptr;
    }
    BlockPtr block = _generator->GenerateForRestore(token, token.BirthType);
    // The token names its own slot, so the block returns to the place it was saved from.
    if (block && isForPanel) BlockPanel->AddBlockData(block, token.Type);
    return block;
}

const std::vector<BlockPtr>& PlayDataManager::GenerateForLineUp(const Config::ConfLevelUp* lvConfig, LoadItemType type,
                                                                int32_t birthRound) {
    return _generator->GenerateForLineUp(lvConfig, type, birthRound);
}

const std::vector<BlockPtr>& PlayDataManager::GenerateForLineUp(const Config::ConfLineUpBlock* blockConfig,
                                                                LoadItemType type, int32_t birthRound) {
    return _generator->GenerateForLineUp(blockConfig, type, birthRound);
}

// Puts the elements furthest along the direction first: for Down, rows 2, 0, 1 become 0, 1, 2.
// Handled in that order, an element comes after those ahead of it. A direction that is none of the
// four leaves the list as it was.
void PlayDataManager::SortElements(std::vector<ElementData*>& elems, const Direction& direction) {
    // Stable, so that equal keys keep the block's order on every platform.
    if (direction == Direction::Down()) {
        std::stable_sort(elems.begin(), elems.end(), [](auto* a, auto* b) { return a->PosY < b->PosY; });
    } else if (direction == Direction::Up()) {
        std::stable_sort(elems.begin(), elems.end(), [](auto* a, auto* b) { return a->PosY > b->PosY; });
    } else if (direction == Direction::Left()) {
        std::stable_sort(elems.begin(), elems.end(), [](auto* a, auto* b) { return a->PosX < b->PosX; });
    } else if (direction == Direction::Right()) {
        std::stable_sort(elems.begin(), elems.end(), [](auto* a, auto* b) { return a->PosX > b->PosX; });
    }
}

void PlayDataManager::SortElements(std::vector<ElementPtr>& elems, const Direction& direction) {
    if (direction == Direction::Down()) {
        std::stable_sort(elems.begin(), elems.end(), [](const ElementPtr& a, const ElementPtr& b) { return a->PosY < b->PosY; });
    } else if (direction == Direction::Up()) {
        std::stable_sort(elems.begin(), elems.end(), [](const ElementPtr& a, const ElementPtr& b) { return a->PosY > b->PosY; });
    } else if (direction == Direction::Left()) {
        std::stable_sort(elems.begin(), elems.end(), [](const ElementPtr& a, const ElementPtr& b) { return a->PosX < b->PosX; });
    } else if (direction == Direction::Right()) {
        std::stable_sort(elems.begin(), elems.end(), [](const ElementPtr& a, const ElementPtr& b) { return a->PosX > b->PosX; });
    }
}

// Gives each element a block and group id of its own, keeping the birth type. A block of fewer
// than two elements stays whole and just has its view id updated. After a split the caller must
// not use blockData: once its last element has left, the grid may let it go.
void PlayDataManager::SplitBlockOneByOne(BlockData& blockData) {
    if (blockData.Elements.size() < 2) {
        blockData.UpdateViewId();
        return;
    }
    // Copy first: the elements leave the block's keeping as they go.
    const std::vector<ElementPtr> elems = blockData.Elements;
    for (const ElementPtr& e : elems) {
        BlockPtr own = PlayDataFactory::CreateBlock(e, _generator->GetGroupId(), blockData.Birth);
        e->SetBlockPos(0, 0);
        e->SetViewId(0);
        // The grid's keeping is what holds the new block alive; own ends with this pass of the
        // loop.
        GridData->AdoptBlock(own);
    }
}

// Lays the elements out by their position inside the block, indexed [x][y], with null for gaps.
// The array is reused, so the result holds until the next call and points to elements it does not
// own. Elements outside the block span are left out.
const PlayDataManager::BlockGrid& PlayDataManager::GetBlockGrid(const std::vector<ElementPtr>& elems) {
    for (auto& column : _splitGrid) column.fill(nullptr);
    for (const ElementPtr& e : elems) {
        const int32_t x = e->BlockPos.X;
        const int32_t y = e->BlockPos.Y;
        if (x >= 0 && y >= 0 && x < BlockData::BlockSpan && y < BlockData::BlockSpan) {
            _splitGrid[static_cast<size_t>(x)][static_cast<size_t>(y)] = e.get();
        }
    }
    return _splitGrid;
}

// Tests the block as it is turned now; IsFailWhenFillBlock does the turning.
bool PlayDataManager::FindSolve(const BlockData& blockData) const {
    for (int32_t x = 0; x < GridData->XSpan; ++x) {
        for (int32_t y = 0; y < GridData->YSpan; ++y) {
            if (GridData->FillTest(x, y, blockData)) return true;
        }
    }
    return false;
}

// A null block counts as failing, so IsGameEnd can pass empty slots without a check of its own.
bool PlayDataManager::IsFailWhenFillBlock(BlockData* block, bool rotateUnlock) {
    if (!block) return true;
    const int32_t tries = rotateUnlock && block->IsRotate ? 4 : 1;
    bool fail = true;
    for (int32_t i = 0; i < tries; ++i) {
        // Once a fit is found the search is skipped but the turning goes on, so the number of
        // turns does not depend on where the fit was: a fit on the second of four tries still gets
        // four turns.
        if (fail && FindSolve(*block)) fail = false;
        if (rotateUnlock) block->Rotate(RotateReason::CheckFail);
    }
    return fail;
}

// The game ends when none of the blocks tested fits. Two blocks left with an empty holder, neither
// fitting, end it, as the empty slot counts as failing too.
bool PlayDataManager::IsGameEnd(bool canRotate) {
    const int32_t empty = BlockPanel->GetNeedNum();
    // Decided before the holder is looked at, so a held block that does not fit cannot end the
    // game here.
    if (empty == 3) return false;
    BlockData* middle = BlockPanel->MiddleData.get();
    BlockData* right = BlockPanel->RightData.get();
    BlockData* left = BlockPanel->LeftData.get();
    if (BlockData* holder = BlockPanel->HolderData.get()) {
        for (BlockData* b : {middle, right, left, holder}) {
            if (!IsFailWhenFillBlock(b, canRotate)) return false;
        }
        return true;
    }
    // Reached only with an empty holder; a single block left in the three slots then never ends
    // the game, whether it fits or not.
    if (empty >= 2) return false;
    for (BlockData* b : {middle, right, left}) {
        if (!IsFailWhenFillBlock(b, canRotate)) return false;
    }
    return true;
}

bool PlayDataManager::IsBlockCanUse(WaitBlockType type, bool canRotate) {
    if (type != WaitBlockType::Left && type != WaitBlockType::Middle && type != WaitBlockType::Right &&
        type != WaitBlockType::Holder) {
        return false;
    }
    BlockData* block = BlockPanel->Get(type);
    if (!block) return false;
    return !IsFailWhenFillBlock(block, canRotate);
}

// The list is shared with GetDyeData and GetElimGroupData, so a result lasts until the next call
// of any of the three. It is empty when the cell is off the board, holds nothing, or its element
// has a Round other than 0.
const std::vector<ElementData*>& PlayDataManager::GetHammerData(const CellPos& pos) {
    PropsElems.clear();
    const CellData* cell = GridData->GetCellAt(pos.X, pos.Y);
    if (cell && cell->Element && cell->Element->Round == 0) PropsElems.push_back(cell->Element);
    return PropsElems;
}

const std::vector<ElementData*>& PlayDataManager::GetDyeData(const CellPos& pos, int32_t otherCount) {
    PropsElems.clear();
    const CellData* cell = GridData->GetCellAt(pos.X, pos.Y);
    if (!cell || !cell->Element) return PropsElems;
    ElementData* first = cell->Element;
    // The bottom row is refused because it has nothing below it.
    if (!first->IsColor() || pos.Y <= 0 || first->Round != 0) return PropsElems;
    PropsElems.push_back(first);
    // Counts cells, not elements: from (3, 5) with otherCount 2 it looks at (3, 4) and (3, 3).
    // Gaps and refused elements are skipped without looking further down, so fewer may come back.
    for (int32_t offset = 1; offset <= otherCount; ++offset) {
        const CellData* below = GridData->GetCellAt(pos.X, pos.Y, offset, PlayDataDefine::MoveDirection);
        if (!below || !below->Element) continue;
        if (below->Element->Round != 0 || below->Element->IsBomb()) continue;
        PropsElems.push_back(below->Element);
    }
    return PropsElems;
}

// The chosen element must be a colour, not a bomb, with Round 0; otherwise the list is empty. The
// matching elements come from the whole board, connected or not, as far as ElimGroupFilter accepts
// them.
const std::vector<ElementData*>& PlayDataManager::GetElimGroupData(const CellPos& pos) {
    PropsElems.clear();
    const CellData* cell = GridData->GetCellAt(pos.X, pos.Y);
    if (!cell || !cell->Element) return PropsElems;
    const ElementData* chosen = cell->Element;
    if (!chosen->IsColor() || chosen->IsBomb() || chosen->Round != 0) return PropsElems;
    GridData->GetElementsByColor(chosen->Color, [](ElementData* e) { return e->IsColor() && ElimGroupFilter(e); },
                                 PropsElems);
    return PropsElems;
}

// Not a plain query: it refreshes the hint search's groups before it asks for the matches.
const PlayMatch::ComboList& PlayDataManager::GetMatchComboNew() {
    _playHint->UpdateGroup();
    return _playMatch->GetMatchComboNew();
}

// Call it while the left, middle and right slots are all filled; with one empty it logs an error
// and records nothing.
void PlayDataManager::SavePlayRecordGenerate() {
    if (!BlockPanel->MiddleData || !BlockPanel->LeftData || !BlockPanel->RightData) {
        D::Error("error data");
        return;
    }
    _playRecord->SaveGenerate(BlockPanel->LeftData.get(), BlockPanel->MiddleData.get(), BlockPanel->RightData.get());
}

}  // namespace Data::Play

namespace {
// A safety net for one created by hand (tests): start-up creates it through the registry.
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("PlayDataManager", [] { Data::Play::PlayDataManager::Release(); });
}  // namespace
