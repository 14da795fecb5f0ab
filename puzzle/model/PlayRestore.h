#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "puzzle/model/BlockData.h"
#include "puzzle/model/PlayToken.h"

namespace Data::Play {

class BlockGenerator;
class BlockPanelData;
class GridData;

// Writes the game in progress into the saved play record's token and rebuilds board and panel from it.
// A saved token is outside input: it is checked as a whole before anything is rebuilt, and a token that does
// not fit this board and configuration counts as no saved game.
class PlayRestore {
public:
    // Every collaborator is required and outlives the restore (all belong to the facade).
    PlayRestore(GridData& gridData, BlockPanelData& panel, BlockGenerator& generator);

    void Init() {}
    // isSkip only marks the token as holding no game. waitingSplit: the blocks the turn engine will split after
    // the next elimination (saved with the board, by their place in it).
    // goUp: the turn engine's row-rise state, saved with the board.
    void Save(bool isSkip, const std::vector<const BlockData*>& waitingSplit = {}, const GoUpCarry& goUp = {});
    // Rebuilds board and panel; false (nothing changed) without a valid saved game.
    bool Restore();
    // The board blocks of the last Restore that were saved as waiting to be split, in saved order.
    const std::vector<BlockPtr>& RestoredSplitBlocks() const { return _restoredSplit; }
    // The row-rise state of the last Restore (a turn's start when it was not saved or is out of range).
    const GoUpCarry& RestoredGoUp() const { return _restoredGoUp; }
    // A saved game exists, its version is valid and it fits the board and the configuration.
    bool CanRestore() const;
    bool CheckVersion() const { return CheckVersion(ReadToken().value_or(PlayToken{}).Version); }
    static bool CheckVersion(const std::string& version);
    // The token as saved now (none when there is no play record or its JSON is not a token).
    std::optional<PlayToken> ReadToken() const;
    // Why the token cannot be restored, or empty when it can.
    std::string Validate(const PlayToken& token) const;
    // Why one saved block cannot be rebuilt (a panel block, or a board block at its saved position on an
    // empty board), or empty when it can.
    std::string ValidateBlockToken(const BlockToken& block, bool isForPanel) const;

    // The version text written with a save (the application's).
    static inline std::string AppVersion = BLOCKPUZZLE_VERSION;

private:
    std::string ValidateBlock(const BlockToken& block, bool onBoard, std::vector<bool>& taken) const;

    // Never null: taken from references.
    GridData* const _gridData;
    BlockPanelData* const _panel;
    BlockGenerator* const _generator;
    std::vector<int32_t> _blockIds;
    std::vector<BlockPtr> _restoredSplit;
    GoUpCarry _restoredGoUp;
};

}  // namespace Data::Play
