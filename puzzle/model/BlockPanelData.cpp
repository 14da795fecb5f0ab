/*
 * Keeps the blocks waiting to be played in four slots and answers what can be placed, held or
 * rotated. Slot turns a slot name into the owning pointer, which the adding, holding and emptying
 * methods write through, while Get and the two searches hand out raw pointers that own nothing.
 * Whenever a block enters a slot its own wait type is set to match, so block and panel agree. The
 * rotation flag is kept outside the panel and is shared by all panels.
 */
#include "puzzle/model/BlockPanelData.h"

#include "framework/app/Registry.h"
#include "framework/log/D.h"
#include "framework/store/StoreRoot.h"

namespace Data::Play {
namespace {
// The flag lives in the saved play record. Without a loaded saved state (tools, model-only tests) a local
// value stands in, so the panel still answers consistently.
bool g_rotateUnlockWithoutStore = false;
}  // namespace

bool BlockPanelData::RotatePreUnlock() {
    if (const Store::PlayData* play = Store::StoreRoot::PlayRecord()) return play->RotateUnlock;
    return g_rotateUnlockWithoutStore;
}

// Writes the local value as well as the record, so that a later read without a loaded record still
// gives the last flag set.
void BlockPanelData::SetRotateUnlock(bool unlocked) {
    if (Store::PlayData* play = Store::StoreRoot::PlayRecord()) play->RotateUnlock = unlocked;
    g_rotateUnlockWithoutStore = unlocked;
}

BlockPtr* BlockPanelData::Slot(WaitBlockType type) {
    switch (type) {
        case WaitBlockType::Left: return &LeftData;
        case WaitBlockType::Middle: return &MiddleData;
        case WaitBlockType::Right: return &RightData;
        case WaitBlockType::Holder: return &HolderData;
        default: return nullptr;
    }
}

BlockData* BlockPanelData::Get(WaitBlockType type) const {
    switch (type) {
        case WaitBlockType::Left: return LeftData.get();
        case WaitBlockType::Middle: return MiddleData.get();
        case WaitBlockType::Right: return RightData.get();
        case WaitBlockType::Holder: return HolderData.get();
        default: return nullptr;
    }
}

bool BlockPanelData::AddBlockData(const BlockPtr& data) {
    // The fill order decides where a deal's blocks land: into an empty panel the first goes to
    // Middle, the second to Right and the third to Left. The holder is not tried.
    for (WaitBlockType type : {WaitBlockType::Middle, WaitBlockType::Right, WaitBlockType::Left}) {
        BlockPtr* slot = Slot(type);
        if (*slot) continue;
        *slot = data;
        if (data) data->SetWaitBlockType(type);
        return true;
    }
    D::Error("[BlockPanelData] 预览区域已满，无法填充");
    return false;
}

void BlockPanelData::AddBlockData(const BlockPtr& data, WaitBlockType type) {
    BlockPtr* slot = Slot(type);
    if (!slot) return;
    *slot = data;
    if (data) data->SetWaitBlockType(type);
}

void BlockPanelData::BlockDone(WaitBlockType wait) {
    if (BlockPtr* slot = Slot(wait)) slot->reset();
}

void BlockPanelData::Holder(WaitBlockType type) {
    // Only the three dealt slots pass this check, so Slot cannot return null below and may be
    // dereferenced. An occupied holder is left alone, so no held block is overwritten.
    if (HolderData || (type != WaitBlockType::Left && type != WaitBlockType::Middle && type != WaitBlockType::Right)) {
        return;
    }
    BlockPtr* slot = Slot(type);
    if (!*slot) return;
    HolderData = std::move(*slot);
    slot->reset();
    // Set after the move, because the block must carry the name of the slot it now waits in.
    HolderData->SetWaitBlockType(WaitBlockType::Holder);
}

int32_t BlockPanelData::GetNeedNum() const {
    return (MiddleData ? 0 : 1) + (LeftData ? 0 : 1) + (RightData ? 0 : 1);
}

void BlockPanelData::Reload() {
    MiddleData.reset();
    LeftData.reset();
    RightData.reset();
    HolderData.reset();
}

bool BlockPanelData::IsUseBlockCanRotate() const {
    // Only the middle block can be rotated, and a block of one element is refused whatever its own
    // rotate flag says.
    return RotatePreUnlock() && MiddleData && MiddleData->IsRotate && MiddleData->Elements.size() > 1;
}

BlockData* BlockPanelData::FindNoLoadItem(bool hasHolder) const {
    for (const BlockPtr* slot : {&LeftData, &MiddleData, &RightData}) {
        if (*slot && !(*slot)->HasLoadItem()) return slot->get();
    }
    if (hasHolder && HolderData && !HolderData->HasLoadItem()) return HolderData.get();
    return nullptr;
}

ElementData* BlockPanelData::FindColorNoLoadItem(ItemColor color, bool hasHolder) const {
    auto find = [&](const BlockPtr& block) -> ElementData* {
        // A load item anywhere in a block rules out the whole block, not just the element that
        // carries it.
        if (!block || block->HasLoadItem()) return nullptr;
        const int32_t index = block->FindColor(color, true);
        return index < 0 ? nullptr : block->Elements[static_cast<size_t>(index)].get();
    };
    for (const BlockPtr* slot : {&LeftData, &MiddleData, &RightData}) {
        if (ElementData* e = find(*slot)) return e;
    }
    return hasHolder ? find(HolderData) : nullptr;
}

}  // namespace Data::Play

namespace {
// Back to a fresh process between tests (the composition root runs it at release).
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("BlockPanelData rotate unlock", [] { Data::Play::g_rotateUnlockWithoutStore = false; });
}  // namespace
