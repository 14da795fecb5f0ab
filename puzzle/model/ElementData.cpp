#include "puzzle/model/ElementData.h"

#include <algorithm>

#include "framework/log/D.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/CellData.h"

namespace Data::Play {

ElementData::ElementData(int32_t x, int32_t y, Data::Play::SubType subType, int32_t birthRound) {
    ItemType = ItemType::Element;
    SetPos(x, y);
    SubType = subType;
    Color = ItemColor::None;
    BirthRound = birthRound;
    if (HasFlag(subType, SubType::Round)) Round = MaxRound;
}

ElementData::~ElementData() {
    // A cell never points at an element that no longer exists.
    if (Parent && Parent->Element == this) Parent->Element = nullptr;
}

void ElementData::RotateViewId() {
    const int32_t turned = ViewId >> 1;
    ViewId = (ViewId & 1) ? (turned | 8) : turned;
}

void ElementData::SetDead(bool isDead) {
    IsDead = isDead;
    ViewId = 0;
}

ElementPtr ElementData::Eliminate() {
    // Keeps this element alive through the call even when its block held the last handle.
    ElementPtr self = weak_from_this().lock();
    SetDead(true);
    if (Parent) {
        if (Parent->Element == this) Parent->SetElement(nullptr);
        Parent = nullptr;
    }
    if (Block) {
        ElementPtr released = Block->RemoveElement(this);
        if (!self) self = std::move(released);
        Block = nullptr;
    }
    return self;
}

bool ElementData::NextRound() {
    if (Round == 0) return false;
    --Round;
    return true;
}

void ElementData::SetRound(int32_t target) {
    // A countdown outside 0..MaxRound (a damaged save) is brought into range, so the arithmetic below
    // neither overflows nor loops for billions of steps.
    if (target < 0 || target > MaxRound) {
        D::Error("[ElementData] Round out of range: {0}", target);
        target = std::clamp(target, 0, MaxRound);
    }
    if (Round < target) {
        Round = target + 1;
        NextRound();
        return;
    }
    for (int32_t steps = Round - target; steps > 0; --steps) NextRound();
}

}  // namespace Data::Play
