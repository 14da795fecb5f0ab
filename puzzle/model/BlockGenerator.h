#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "puzzle/model/BlockData.h"
#include "puzzle/model/BlockRecord.h"
#include "puzzle/model/BlockToken.h"
#include "puzzle/model/DifficultCurve.h"
#include "puzzle/model/RangeRandom.h"
#include "puzzle/model/WeightRandom.h"

namespace Config {
class ConfGuideBlock;
class ConfLevelUp;
class ConfLineUpBlock;
class ConfLineUpGroup;
}  // namespace Config

namespace Data::Play {

class BlockPanelData;
class GridData;

// The deal position of a new block: Right reads the C columns of the level row, Middle the B columns,
// anything else the A columns.
enum class BlockPos : int32_t { Left = 0, Middle = 1, Right = 2, Holder = 3 };
enum class BlankType : int32_t { None = 0, Normal = 1, Snag = 2 };

// Makes every block that enters a game: dealt blocks, scripted ones, rising rows and restored ones. It never
// touches the board. All randomness comes from the play stream, in a fixed order per block, so a seed and
// the same steps give the same blocks.
class BlockGenerator {
public:
    explicit BlockGenerator(const BlockPanelData* panel = nullptr);

    // Binds a level row (new game, restore, level change).
    void Init(const Config::ConfLevelUp* config, const GridData* gridData);
    // A new game: trials unset, queue and line-up group dropped, lightning cool-down back to 1.
    void Reload();

    // One dealt block; none only when no level row is bound or no shape row exists at all.
    BlockPtr Generate(int32_t height, BlockPos pos, bool isLowScore, int32_t scoreBestLv, int32_t birthRound,
                      GenType gen);
    bool HaveNext() const { return !_nextBlocks.empty(); }
    BlockPtr GenerateForQueue(int32_t birthRound);
    void AddQueue(int32_t id) { _nextBlocks.push_back(id); }
    // Queues the scripted deals of a first game from the deal after the one holding `round`.
    void AddFirstNextGenerate(int32_t round);
    BlockPtr GenerateForCustom(const Config::ConfGuideBlock* config, int32_t birthRound);
    // Rebuilds a saved block; the token must have been checked (PlayRestore does).
    BlockPtr GenerateForRestore(const BlockToken& blockToken, BirthType birth);
    // The next rising row of the level's line-up groups. The returned list is reused by the next call.
    const std::vector<BlockPtr>& GenerateForLineUp(const Config::ConfLevelUp* lvConfig, LoadItemType type,
                                                   int32_t birthRound);
    const std::vector<BlockPtr>& GenerateForLineUp(const Config::ConfLineUpBlock* lineConf, LoadItemType type,
                                                   int32_t birthRound);
    // The recorded replay queue is never filled, so this gives none.
    BlockPtr GenerateForReplayQueue(int32_t birthRound);
    BlockPtr GenerateForReplay(const BlockRecord& blockConfig, int32_t birthRound);
    void ClearReplayQueue() {}
    int32_t GetGroupId();

    // The saved lightning cool-down (play record).
    int32_t LightningCD() const;
    void SetLightningCD(int32_t value);
    int32_t GoUpLineId() const { return _goUpLineId; }
    const std::deque<int32_t>& NextBlocks() const { return _nextBlocks; }
    DifficultCurve& GetDifficultCurve() { return _difficultCurve; }
    const RangeRandom& RoundTrial() const { return _roundRandom; }

    int32_t GetShapeIdByWeights(GenType genType, BlockPos pos, int32_t scoreBestLv) const;
    BlankType GetBlankType() const;

private:
    void InitWeights();
    void ResetRandom();
    const Config::ConfLineUpBlock* GetLineUpBlock(const Config::ConfLevelUp* lvConfig);
    const Config::ConfLineUpGroup* GetLineUpGroup(const Config::ConfLevelUp* lvConfig);
    void AddLineBlock(const Config::ConfLineUpBlock& conf, int32_t offset);

    const Config::ConfLevelUp* _config = nullptr;
    RangeRandom _roundRandom;
    RangeRandom _lowDyeing;
    RangeRandom _highDyeing;
    WeightRandom _blankRandom;
    int32_t _totalWeightA = 0;
    int32_t _totalWeightB = 0;
    int32_t _totalWeightC = 0;
    std::vector<ElementPtr> _blockElems;
    std::deque<int32_t> _nextBlocks;
    DifficultCurve _difficultCurve;
    std::vector<BlockPtr> _lineBlock;
    // The line-up group in progress (by id, -1 for none) and the index of its next row.
    int32_t _curLineUpGroupId = -1;
    int32_t _curLineUpGroupIndex = -1;
    int32_t _goUpLineId = 0;
    // Used when the play record is absent (tests without a saved state).
    int32_t _lightningCDFallback = 1;
};

}  // namespace Data::Play
