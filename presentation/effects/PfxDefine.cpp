/*
 * Maps effect kinds to the template paths they are spawned from, and turns kinds into their names.
 * One macro list of names feeds the switch in PfxTypeName, and BuildPaths uses those names to form
 * most of the paths. The finished map is built once and then only read, through PfxPath or
 * GetPath.
 */
#include "presentation/effects/PfxDefine.h"

#include <initializer_list>

namespace Pfx {
namespace {

// clang-format off
#define PFX_TYPE_NAMES(X)                                                                                        \
    X(None) X(Anim) X(PlayCombo2) X(PlayCombo3) X(PlayCombo4) X(PlayCombo5) X(PropsHammer) X(PropsDye)          \
    X(PropsElimGroup) X(FlyStarArrived) X(ColorBombB) X(ColorBombY) X(ColorBombR) X(ColorBombG) X(ColorChangeB) \
    X(ColorChangeY) X(ColorChangeR) X(ColorChangeG) X(ColorBombFlyB) X(ColorBombFlyY) X(ColorBombFlyR)          \
    X(ColorBombFlyG) X(Normal) X(Coin) X(BestScore) X(ScoreTip) X(MatchRed) X(MatchBlue) X(MatchYellow)        \
    X(MatchGreen) X(MatchBlank) X(MatchSnag) X(MatchCrossBomb) X(GameStart) X(GameGoal) X(TipsMatchColor1)      \
    X(TipsMatchColor2) X(Tip) X(TipRotate) X(CrossBomb) X(BombScoreTip) X(BombCreatePfx) X(FingerPfx)           \
    X(ArrowPfx) X(BombTipArrowPfx)
// clang-format on

std::map<int32_t, std::string> BuildPaths() {
    std::map<int32_t, std::string> paths;
    // Assignment through the index operator means a kind added twice keeps its last path.
    auto add = [&paths](PfxType type, const std::string& path) { paths[static_cast<int32_t>(type)] = path; };
    // Most board effects live under Prefab/Pfx/Play/ by their own name, the flights and tips under Prefab/Pfx/.
    for (PfxType t : {PfxType::PlayCombo2,   PfxType::PlayCombo3,   PfxType::PlayCombo4,     PfxType::PlayCombo5,
                      PfxType::PropsHammer,  PfxType::PropsDye,     PfxType::PropsElimGroup, PfxType::ColorBombB,
                      PfxType::ColorBombY,   PfxType::ColorBombR,   PfxType::ColorBombG,     PfxType::ColorChangeB,
                      PfxType::ColorChangeY, PfxType::ColorChangeR, PfxType::ColorChangeG,   PfxType::MatchRed,
                      PfxType::MatchBlue,    PfxType::MatchYellow,  PfxType::MatchGreen,     PfxType::MatchBlank,
                      PfxType::MatchSnag,    PfxType::GameStart,    PfxType::GameGoal})
        add(t, "Prefab/Pfx/Play/" + PfxTypeName(t));
    // These kinds also use their own name but sit one folder higher: TipsMatchColor1 becomes
    // Prefab/Pfx/TipsMatchColor1. Renaming an enumerator handled by either loop therefore changes
    // the path that is looked up.
    for (PfxType t : {PfxType::ColorBombFlyB, PfxType::ColorBombFlyY, PfxType::ColorBombFlyR, PfxType::ColorBombFlyG,
                      PfxType::TipsMatchColor1, PfxType::TipsMatchColor2})
        add(t, "Prefab/Pfx/" + PfxTypeName(t));
    // From here on the template's name differs from the kind's name or is shared with another
    // kind, so each path is written out in full.
    add(PfxType::FlyStarArrived, "Prefab/Pfx/StarEndRing");
    add(PfxType::Coin, "Prefab/Pfx/CoinPfx");
    add(PfxType::BestScore, "Prefab/Pfx/NewBest");
    add(PfxType::ScoreTip, "Prefab/Pfx/ScoreTipPfx");
    // A cross bomb bursts like a snag.
    add(PfxType::MatchCrossBomb, "Prefab/Pfx/Play/MatchSnag");
    add(PfxType::Tip, "Prefab/Pfx/TipPfx");
    add(PfxType::TipRotate, "Prefab/Pfx/TipsRotate");
    add(PfxType::CrossBomb, "Prefab/Pfx/BombPfx");
    add(PfxType::BombScoreTip, "Prefab/Pfx/BombScoreTipPfx");
    add(PfxType::BombCreatePfx, "Prefab/Pfx/Play/RocketCreatePfx");
    add(PfxType::FingerPfx, "Prefab/Pfx/NoAnimPressPfx");
    add(PfxType::ArrowPfx, "Prefab/Pfx/PfxArrow");
    add(PfxType::BombTipArrowPfx, "Prefab/Pfx/Play/TipsArrow");
    return paths;
}

}  // namespace

// Gives the enumerator's spelling, or its number as text for a value that is not in the list. A
// kind used in the loops above must be in the list, or its path would end in a number.
std::string PfxTypeName(PfxType type) {
    switch (type) {
#define PFX_TYPE_CASE(name) \
    case PfxType::name: return #name;
        // Expands to one case per listed name, so Coin returns "Coin". A listed name without an
        // enumerator does not compile.
        PFX_TYPE_NAMES(PFX_TYPE_CASE)
#undef PFX_TYPE_CASE
    }
    return std::to_string(static_cast<int32_t>(type));
}

const std::map<int32_t, std::string>& PfxDefine::PfxPath() {
    // The map never changes after this, so the pointers GetPath returns into it stay valid for the
    // rest of the run.
    static const std::map<int32_t, std::string> paths = BuildPaths();
    return paths;
}

const std::string* PfxDefine::GetPath(PfxType type) {
    const auto& paths = PfxPath();
    auto it = paths.find(static_cast<int32_t>(type));
    // Uses find rather than the index operator, so asking for a kind without a template gives null
    // and adds no entry.
    return it == paths.end() ? nullptr : &it->second;
}

}  // namespace Pfx
