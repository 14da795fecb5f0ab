#pragma once
#include <cstdint>

#include "framework/message/MessageArgs.h"

// The puzzle model's enumerations. Their numbers are written into saved games and replay files: never renumber.
namespace Data::Play {

enum class ElementType : int32_t { None = 0, Color = 1, Blank = 2, Snag = 3, CrossBomb = 4, CountBlock = 5, Length = 6 };

enum class ItemColor : int32_t { None = 0, Red = 1, Blue = 2, Green = 3, Yellow = 4, Blank = 5, Length = 6 };

// Bit flags: an element counts down when the Round bit is set.
enum class SubType : int32_t { None = 0, Snag = 1, Round = 2 };

constexpr bool HasFlag(SubType value, SubType flag) {
    return (static_cast<int32_t>(value) & static_cast<int32_t>(flag)) != 0;
}

enum class LoadItemType : int32_t { None = 0, Lightning = 1, Star = 2, Coin = 3 };

enum class GenType : int32_t { None = 0, Normal = 1, LowFill = 2, HighColor = 3, HighDead = 4 };

enum class BirthType : int32_t { None = 0, Use = 1, GoUp = 2 };

enum class ItemType : int32_t { None = 0, Element = 1 };

// A slot of the block panel.
enum class WaitBlockType : int32_t { None = 0, Left = 1, Middle = 2, Right = 3, Holder = 4 };

// Why a block is turned; only Init, PlayerOperate, PreInit and PreRotate count in RotateDir.
enum class RotateReason : int32_t { Init = 0, PlayerOperate = 1, CheckFail = 2, CheckPre = 3, PreInit = 4, PreRotate = 5 };

enum class BlockSymmetryType : int32_t { None = 0, FourDir = 1, TwoDir = 2 };

// The kind of a cell group: the colour number of its first cell's element, NullCell for empty cells
// (and, since they carry colour None, for colourless elements).
enum class CellGroupType : int32_t { NullCell = 0, ColorRed = 1, ColorBlue = 2, ColorYellow = 3, ColorGreen = 4 };

}  // namespace Data::Play

namespace Message {
// The block panel shows a slot's shadow (slot, the block's line count) and hides it (slot).
MESSAGE_ARGS(ShowShadow, Data::Play::WaitBlockType, int32_t)
MESSAGE_ARGS(HideShadow, Data::Play::WaitBlockType)
}  // namespace Message
