#pragma once
#include "puzzle/model/BlockData.h"
#include "puzzle/model/PlayEnums.h"

namespace Data::Play {

// The four waiting slots: left, middle, right and the holder. A slot owns the block waiting in it.
class BlockPanelData {
public:
    BlockPtr MiddleData;
    BlockPtr LeftData;
    BlockPtr RightData;
    BlockPtr HolderData;

    // Into the first empty slot of Middle, Right, Left; false (logged, block dropped) when all are taken.
    bool AddBlockData(const BlockPtr& data);
    // Into the named slot, replacing what is there; None does nothing.
    void AddBlockData(const BlockPtr& data, WaitBlockType type);
    // Empties the slot; the block keeps its WaitType.
    void BlockDone(WaitBlockType wait);
    // Moves the block of Left, Middle or Right into the empty holder.
    void Holder(WaitBlockType type);
    bool UseBlockCanUse() const { return MiddleData != nullptr; }
    bool PreBlockCanUse() const { return LeftData != nullptr; }
    bool NextBlockCanUse() const { return RightData != nullptr; }
    bool HolderBlockCanUse() const { return HolderData != nullptr; }
    // How many of Middle, Left and Right are empty: the blocks a deal must make.
    int32_t GetNeedNum() const;
    // Middle, Left and Right are all empty (the holder does not count).
    bool CanGenerate() const { return GetNeedNum() == 3; }
    void Reload();
    void Init() { SetRotateUnlock(false); }
    void SetReplayEnv() { SetRotateUnlock(false); }
    void UnlockForLv(int32_t lv) {}
    bool IsUseBlockCanRotate() const;
    // The first of Left, Middle, Right (then Holder when asked) that carries no load item.
    BlockData* FindNoLoadItem(bool hasHolder) const;
    // The first colour element of that colour without a load item, in a block without one, searched in the
    // same slot order.
    ElementData* FindColorNoLoadItem(ItemColor color, bool hasHolder) const;
    // The slot's block (none for None or an empty slot).
    BlockData* Get(WaitBlockType type) const;

    // The saved rotation-unlocked flag: RotateUnlock of the saved play record, not a field of the panel
    // (a stand-in value while no saved state is loaded); these two are the only places that reach it.
    static bool RotatePreUnlock();
    static void SetRotateUnlock(bool unlocked);

private:
    BlockPtr* Slot(WaitBlockType type);
};

}  // namespace Data::Play
