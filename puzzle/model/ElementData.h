#pragma once
#include <cstdint>
#include <memory>

#include "puzzle/model/ItemData.h"

namespace Data::Play {

class ElementData;
// The owning handle of an element. Blocks hold their elements through it; anything that needs an element
// after it has left its block (an eliminated element still being animated) holds one too.
using ElementPtr = std::shared_ptr<ElementData>;

// Base of the five element kinds.
class ElementData : public ItemData, public std::enable_shared_from_this<ElementData> {
public:
    static constexpr int32_t MaxRound = 3;

    ~ElementData() override;

    ElementType Type = ElementType::None;
    Data::Play::SubType SubType = SubType::None;
    ItemColor Color = ItemColor::None;
    int32_t Count = 0;
    bool IsMatch = false;
    bool IsMovable = false;
    bool IsMoving = false;
    // Sides joined to another element of the same block: up 8, right 4, down 2, left 1.
    int32_t ViewId = 0;
    // The countdown of a locked element; 0 when free.
    int32_t Round = 0;
    bool CanBomb = false;
    bool IsLightningFlag = false;
    LoadItemType LoadItem = LoadItemType::None;
    int32_t BirthRound = 0;

    bool IsColor() const { return Type == ElementType::Color; }
    bool IsBlank() const { return Type == ElementType::Blank; }
    bool IsSnag() const { return Type == ElementType::Snag; }
    bool IsBomb() const { return Type == ElementType::CrossBomb; }
    bool HasLoadItem() const { return LoadItem != LoadItemType::None; }
    bool HasLightning() const { return LoadItem == LoadItemType::Lightning; }
    bool HasStar() const { return LoadItem == LoadItemType::Star; }
    bool HasCoin() const { return LoadItem == LoadItemType::Coin; }

    void SetColor(ItemColor color) { Color = color; }
    void SetCount(int32_t count) { Count = count; }
    void SetMatch(bool isMatch) { IsMatch = isMatch; }
    void SetMovable(bool isMovable) { IsMovable = isMovable; }
    void SetMoving(bool isMoving) { IsMoving = isMoving; }
    void SetViewId(int32_t id) { ViewId = id; }
    void SetBomb(bool canBomb) { CanBomb = canBomb; }
    void SetLightningFlag(bool flag) { IsLightningFlag = flag; }
    void SetLoadItem(LoadItemType type) { LoadItem = type; }

    // Turns the joined-sides mask a quarter turn clockwise (up -> right -> down -> left -> up).
    void RotateViewId();
    // Sets IsDead and drops the joins.
    void SetDead(bool isDead) override;
    // Takes the element out of play: dead, out of its cell, out of its block. Returns the owning handle
    // (the block has let go of it), so the caller decides how long the element lives on.
    [[nodiscard]] virtual ElementPtr Eliminate();
    // One step of the countdown; false, changing nothing, when it is not running.
    virtual bool NextRound();
    // Brings the countdown to target through NextRound so that the kind's rule runs.
    void SetRound(int32_t target);

protected:
    ElementData(int32_t x, int32_t y, Data::Play::SubType subType, int32_t birthRound);
};

}  // namespace Data::Play
