#pragma once

namespace Data::Play {

// Flags of the last hint search.
struct RoundResult {
    // The block fits nowhere in the orientation it has.
    bool MustRotate = false;
    // Some placement eliminates a group.
    bool CanElim = false;
    // Some placement joins same-coloured elements already on the board.
    bool CanLink = false;

    void Reset() {
        MustRotate = true;
        CanElim = false;
        CanLink = false;
    }
};

}  // namespace Data::Play
