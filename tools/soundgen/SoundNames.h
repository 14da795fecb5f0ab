#pragma once
// The game's sound identifiers (the sound table's ids) and their names; one clip "Sound/<Name>" each.
// Shared by the sound generator (which refuses to finish without a recipe per name) and the content test.
#include <array>
#include <string_view>

namespace SoundGen {

struct SoundName {
    int Id;
    std::string_view Name;
};

inline constexpr std::array<SoundName, 61> SoundNames = {{
    {0, "BlockReturn"},        {1, "ElemMatch"},          {2, "BlockMove"},         {3, "BlockRotate"},
    {4, "Coin"},               {5, "Star"},               {6, "ChessActive"},       {7, "ChessOpenItem"},
    {8, "Error"},              {9, "GameOver"},           {10, "LevelUp"},          {11, "ItemReward"},
    {12, "ChessOpen"},         {13, "GuideRotate"},       {14, "BlockPlace"},       {15, "ChessUnlock"},
    {16, "GuideClick"},        {17, "ChestShow"},         {18, "CommonBtn"},        {19, "BlockRemove"},
    {100, "Combo2"},           {101, "Combo3"},           {102, "Combo4"},          {103, "Combo5"},
    {104, "ItemHammerPunch"},  {105, "ItemBrush1"},       {106, "ItemBrush2"},      {107, "ItemBrush3"},
    {108, "ItemColorBombCharge"}, {109, "ItemColorBombBomb"}, {110, "NewBest"},     {111, "BlockMatchCombo1"},
    {112, "BlockMatchCombo2"}, {113, "BlockMatchCombo3"}, {114, "BlockMatchCombo4"}, {115, "BlockMatchCombo5"},
    {116, "BlockMatchCombo6"}, {117, "RocketCharge"},     {118, "RocketMerge"},     {119, "RocketBomb"},
    {120, "ColorBombBomb"},    {121, "ColorBombCharge"},  {122, "ColorBombEnd"},    {123, "Success"},
    {124, "NewFloor"},         {125, "ElemBreak"},        {200, "GoodJob1"},        {201, "GoodJob2"},
    {202, "GoodJob3"},         {203, "Unbelievable1"},    {204, "Unbelievable2"},   {205, "Amazing1"},
    {206, "Excellent1"},       {207, "Excellent2"},       {208, "BombBlast1"},      {209, "BombBlast2"},
    {210, "BombBlast3"},       {211, "BreakRecord"},      {212, "BeCareful"},       {213, "LetsStart"},
    {214, "MatchColors"},
}};

}  // namespace SoundGen
