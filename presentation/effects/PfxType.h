#pragma once
#include <cstdint>
#include <string>

namespace Pfx {

// Every effect kind; PfxDefine::PfxPath gives each shown kind its template.
enum class PfxType : int32_t {
    None = 0,
    Anim = 100,
    PlayCombo2 = 101,
    PlayCombo3 = 102,
    PlayCombo4 = 103,
    PlayCombo5 = 104,
    PropsHammer = 105,
    PropsDye = 106,
    PropsElimGroup = 107,
    FlyStarArrived = 108,
    ColorBombB = 109,
    ColorBombY = 110,
    ColorBombR = 111,
    ColorBombG = 112,
    ColorChangeB = 113,
    ColorChangeY = 114,
    ColorChangeR = 115,
    ColorChangeG = 116,
    ColorBombFlyB = 117,
    ColorBombFlyY = 118,
    ColorBombFlyR = 119,
    ColorBombFlyG = 120,
    Normal = 200,
    Coin = 201,
    BestScore = 202,
    ScoreTip = 203,
    MatchRed = 204,
    MatchBlue = 205,
    MatchYellow = 206,
    MatchGreen = 207,
    MatchBlank = 208,
    MatchSnag = 209,
    MatchCrossBomb = 210,
    GameStart = 211,
    GameGoal = 212,
    TipsMatchColor1 = 213,
    TipsMatchColor2 = 214,
    Tip = 215,
    TipRotate = 216,
    CrossBomb = 217,
    BombScoreTip = 218,
    BombCreatePfx = 219,
    FingerPfx = 220,
    ArrowPfx = 221,
    BombTipArrowPfx = 222,
};

// The member's name ("PlayCombo2"); the number as text for a value that is no member.
std::string PfxTypeName(PfxType type);

}  // namespace Pfx
