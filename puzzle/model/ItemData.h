#pragma once
#include <cstdint>

#include "puzzle/model/CellPos.h"
#include "puzzle/model/PlayEnums.h"

namespace Data::Play {

class CellData;
class BlockData;

// Base of everything that occupies a board cell. Parent and Block are non-owning back references: the
// block owns its elements, the grid owns its cells, and each clears these pointers when it lets go.
class ItemData {
public:
    virtual ~ItemData() = default;
    ItemData(const ItemData&) = delete;
    ItemData& operator=(const ItemData&) = delete;

    Data::Play::ItemType ItemType = ItemType::Element;
    int32_t PosX = 0;
    int32_t PosY = 0;
    CellPos Pos;
    CellData* Parent = nullptr;
    BlockData* Block = nullptr;
    // The position inside the block, normalised so that the block's smallest x and y are 0.
    CellPos BlockPos;
    bool IsDead = false;

    // Writes PosX, PosY and Pos together.
    void SetPos(int32_t x, int32_t y) {
        PosX = x;
        PosY = y;
        Pos = {x, y};
    }
    void SetParent(CellData* cell) { Parent = cell; }
    void SetBlock(BlockData* block) { Block = block; }
    void SetBlockPos(int32_t x, int32_t y) { BlockPos = {x, y}; }
    virtual void SetDead(bool isDead) { IsDead = isDead; }

protected:
    ItemData() = default;
};

}  // namespace Data::Play
