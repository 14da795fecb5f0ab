#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/model/BlockGenerator.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/Direction.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/PlayHint.h"
#include "puzzle/model/PlayMatch.h"
#include "puzzle/model/PlayRecord.h"
#include "puzzle/model/PlayRestore.h"

namespace Config {
class ConfGuideBlock;
class ConfLevelUp;
class ConfLineUpBlock;
}  // namespace Config

namespace Data::Play {

// The single entry to the puzzle model: owns the board, the panel and the model's workers (generator, match
// search, hint search, saved game and replay records) and forwards to them. The turn engine, the views and
// the game controller read GridData and BlockPanel directly and ask here for everything else.
class PlayDataManager {
public:
    using BlockGrid = std::array<std::array<ElementData*, BlockData::BlockSpan>, BlockData::BlockSpan>;

    static inline PlayDataManager* Instance = nullptr;
    // Constructs the facade (grid of PlayDataDefine::GridX x GridY), stores it in Instance and calls Init.
    static void Create();
    static void Release();

    PlayDataManager();
    ~PlayDataManager();
    PlayDataManager(const PlayDataManager&) = delete;
    PlayDataManager& operator=(const PlayDataManager&) = delete;

    std::unique_ptr<Data::Play::GridData> GridData;
    std::unique_ptr<BlockPanelData> BlockPanel;
    // Filled and returned by the prop searches; each search empties it first.
    std::vector<ElementData*> PropsElems;

    void Init();
    // Back to an empty game (the hint search and the replay record are kept).
    void Reload();
    void LoadLevelConfig(const Config::ConfLevelUp* config);

    // Saved flags of the play record.
    void FinishMergeUnlock();
    void FinishDealVersion130();
    void UpdateForGameEnd(bool isFirstGame, int32_t score);
    void UpdateForFloor(int32_t floor);
    void UpdateForStartGame(bool isFirstGame);
    void ClearLightningCD() { _generator->SetLightningCD(1); }
    bool BombStarUnlock() const;
    bool DealVersion130() const;
    bool IsLowScore() const;
    int32_t LightningCD() const { return _generator->LightningCD(); }
    void SetLightningCD(int32_t value) { _generator->SetLightningCD(value); }
    int32_t FillCount() const { return GridData->FillCount; }

    // Rising-row groups.
    void AddNextGoUpGroups(int32_t groupId) { _goUpGroups.push_back(groupId); }
    int32_t GetNextGoUpGroups();
    int32_t GetGoUpLineId() const { return _generator->GoUpLineId(); }

    // Block generation.
    BlockPtr OnlyGenerateBlock(bool hasStar, GenType gen, BlockPos pos, int32_t scoreBestLv, int32_t birthRound);
    BlockPtr GenerateReplayBlock(int32_t birthRound);
    void AddNextGenerate(int32_t index) { _generator->AddQueue(index); }
    void ClearReplayNextGenerate() { _generator->ClearReplayQueue(); }
    void AddFirstNextGenerate(int32_t round) { _generator->AddFirstNextGenerate(round); }
    BlockPtr GenerateForCustom(const Config::ConfGuideBlock* config, bool isForPanel, int32_t birthRound);
    BlockPtr GenerateForRestore(const BlockToken& token, bool isForPanel);
    const std::vector<BlockPtr>& GenerateForLineUp(const Config::ConfLevelUp* lvConfig, LoadItemType type,
                                                   int32_t birthRound);
    const std::vector<BlockPtr>& GenerateForLineUp(const Config::ConfLineUpBlock* blockConfig, LoadItemType type,
                                                   int32_t birthRound);
    int32_t GetGroupId() { return _generator->GetGroupId(); }

    // Panel.
    void BlockDone(WaitBlockType type) { BlockPanel->BlockDone(type); }
    void UnlockForLv(int32_t lv) {}
    bool IsUseBlockCanRotate() const { return BlockPanel->IsUseBlockCanRotate(); }

    // Board operations.
    // Orders the list so that the element that must move first comes first; equal keys keep their order.
    static void SortElements(std::vector<ElementData*>& elems, const Direction& direction);
    // The same for a block's own element list.
    static void SortElements(std::vector<ElementPtr>& elems, const Direction& direction);
    // Each element of the block becomes a one-element block of its own, kept by the grid.
    void SplitBlockOneByOne(BlockData& blockData);
    const BlockGrid& GetBlockGrid(const std::vector<ElementPtr>& elems);
    void CalculateInfo() { GridData->CalculateColorWeight(); }
    bool IsGameEnd(bool canRotate);
    bool IsFailWhenFillBlock(BlockData* block, bool rotateUnlock);
    bool IsBlockCanUse(WaitBlockType type, bool canRotate);
    bool FindSolve(const BlockData& blockData) const;

    // Prop targets (pos must be a board cell; anything else gives an empty list).
    const std::vector<ElementData*>& GetHammerData(const CellPos& pos);
    const std::vector<ElementData*>& GetDyeData(const CellPos& pos, int32_t otherCount);
    const std::vector<ElementData*>& GetElimGroupData(const CellPos& pos);
    static bool ElimGroupFilter(const ElementData* elem) { return elem->Round == 0; }

    // Match search and cell groups.
    const PlayMatch::ComboList& GetMatchComboNew();
    void UpdateCellGroup() { _playHint->UpdateGroup(); }
    const CellSet& GetBlankCombo(const CellSet& combo) { return _playMatch->GetBlankCombo(combo); }

    // Saved game.
    bool CanRestore() const { return _playRestore->CanRestore(); }
    bool Restore() { return _playRestore->Restore(); }
    void Save(bool isSkip, const std::vector<const BlockData*>& waitingSplit = {}, const GoUpCarry& goUp = {}) {
        _playRestore->Save(isSkip, waitingSplit, goUp);
    }

    // Replay records.
    void SavePlayRecordInit(int32_t groupId) { _playRecord->SaveInit(groupId); }
    void SavePlayRecordGenerate();
    void SavePlayRecordRound(int32_t x, int32_t y, WaitBlockType type, WaitBlockType fillType,
                             const std::vector<int32_t>& goUpIds) {
        _playRecord->SaveRound(x, y, type, fillType, goUpIds);
    }
    void SavePlayRecordPropsRound(int32_t props, int32_t x, int32_t y) { _playRecord->SavePropsRound(props, x, y); }
    void SavePlayRecordReviveRound() { _playRecord->SaveReviveRound(); }
    void ReadPlayRecord() { _playRecord->ReadRecord(); }
    void ReadTestPlayRecord() { _playRecord->ReadTestRecord(); }
    const std::vector<PlayRecord::Game>* GetPlayRecordSteps(const std::string& userId) const {
        return _playRecord->GetOnePlayerSteps(userId);
    }
    const PlayRecord::Game* GetPlayRecordSteps(const std::string& userId, int32_t num) const {
        return _playRecord->GetOnePlayerSteps(userId, num);
    }
    std::optional<std::vector<std::string>> GetAllPlayRecord() const { return _playRecord->GetAllPlayRecord(); }
    void SaveAutoPlayRecord() {}
    void ReadAutoPlayRecord() {}
    void AddReplayResult(int32_t index, const std::string& userId, ReplayResult ret) {}
    ReplayResult GetReplayResult(int32_t index, const std::string& userId) const { return ReplayResult::None; }

    // Hint search.
    const Data::Play::PreFillResult& PreFillResult(int32_t startX, int32_t startY, BlockData& blockData) {
        return _playHint->PreFillResult(startX, startY, blockData, false);
    }
    void SaveFillBlock(int32_t x, int32_t y, BlockData& data) { _playHint->SaveFillBlock(x, y, data); }
    void FindHint(bool canRotate) { FindHint(canRotate, BlockPanel->MiddleData.get()); }
    void FindHint(bool canRotate, BlockData* data) {
        _playHint->FindHint(data, canRotate, BlockPanelData::RotatePreUnlock());
    }
    void ClearPre() { _playHint->ClearPre(); }
    const PlayHintData& GetHintData() const { return _playHint->HintData; }
    bool CanShowHint() { return _playHint->CanShowHint(); }
    void UpdateForRound(int32_t lv, bool isNormalRound) { _playHint->UpdateForRound(lv, isNormalRound); }
    PlayHint& GetPlayHint() { return *_playHint; }
    GoodJobType GetGoodJobRound() const { return _playHint->GoodJobTypeRound; }
    bool CheckDownLine() const { return false; }

    BlockGenerator& Generator() { return *_generator; }
    PlayRecord& GetPlayRecord() { return *_playRecord; }
    PlayRestore& GetPlayRestore() { return *_playRestore; }

private:
    std::unique_ptr<BlockGenerator> _generator;
    std::unique_ptr<PlayRecord> _playRecord;
    std::unique_ptr<PlayMatch> _playMatch;
    std::unique_ptr<PlayRestore> _playRestore;
    std::unique_ptr<PlayHint> _playHint;
    std::deque<int32_t> _goUpGroups;
    BlockGrid _splitGrid{};
};

}  // namespace Data::Play
