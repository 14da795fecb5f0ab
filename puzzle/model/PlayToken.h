#pragma once
#include <string>
#include <vector>

#include "framework/store/StoreJson.h"
#include "puzzle/model/BlockToken.h"

namespace Data::Play {

// What the turn engine's row rise carries from one entry to the next: the rows it raises at its next entry and
// whether that entry is the first of its turn. A save in the middle of a turn keeps it, so the resumed turn
// does not raise its rows a second time.
struct GoUpCarry {
    int32_t Rows = 1;
    bool First = true;
    bool operator==(const GoUpCarry&) const = default;
};

// The saved game in progress: the blocks on the board and the four panel slots. It lives as JSON under the
// key "PlayToken" of the saved play record; this is its typed form.
struct PlayToken {
    bool HasData = false;
    std::vector<BlockToken> Grid;
    BlockToken UseBlock;
    BlockToken PreBlock;
    BlockToken NextBlock;
    BlockToken HolderBlock;
    bool HasUseBlock = false;
    bool HasPreBlock = false;
    bool HasNextBlock = false;
    bool HasHolderBlock = false;
    std::string Version;
    // Indices into Grid of the blocks that wait to be split after an elimination (a save in the middle of a
    // turn); written only when there are any, so older saves read as before.
    std::vector<int32_t> SplitBlocks;
    // The row rise's carried state; written only when it differs from a turn's start (keys "GoUpRows" and
    // "GoUpFirst"), so older saves, which lack it, read as the start of a turn.
    GoUpCarry GoUp;

    // Back to a token without a game; Version and the panel tokens' RotateDir are kept.
    void Reload();
    // Compact JSON with the keys in field order.
    Store::Json ToJson() const;
    // Reads the keys present (absent ones keep their value). Throws Store::StoreJson::Error on a wrong type.
    void FromJson(const Store::Json& in);
    bool operator==(const PlayToken&) const = default;
};

}  // namespace Data::Play
