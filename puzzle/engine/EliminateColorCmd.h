#pragma once
#include <cstdint>
#include <deque>
#include <optional>

#include "engine/math/Vector3.h"
#include "framework/config/ConfigIdCount.h"
#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/PlayMatch.h"

namespace Logic::Play {

// Eliminates one matched group with the blanks and snags connected to it. The model work (elements off the
// board, coins and bomb stars credited) happens at once; the removals are then shown one by one, each adding
// its elimination score through the game controller.
class EliminateColorCmd : public BasePlayCmd {
public:
    static constexpr float ElimColorWaitTime = 0.1f;
    static constexpr float ElimComboInterval = 0.1f;
    static constexpr float ElimBlankInterval = 0.2f;

    EliminateColorCmd();
    void Init(const Data::Play::CellSet& cells, int32_t comboTimes, bool bomb);
    void OnUpdate() override;
    // Scores every element still waiting for its removal to be shown, in the order the removals would have
    // scored them.
    void CreditForSave() override;

    // How many removals have been shown so far (tests).
    int32_t Sum() const { return _sum; }
    // The drag tutorial is still numbering the group (the model still holds it).
    bool IsGuideWait() const { return _isGuideWait; }

    static constexpr int32_t GuideNumberMs = 150;
    static constexpr int32_t GuideEndMs = 200;

private:
    void TryStart();
    // The drag tutorial numbers the group's cells one by one, then the model work runs.
    void ShowGuide();
    // Shows number index + 1 on the index-th cell, then waits for the next.
    void ShowGuideNumber(size_t index);
    void PlayEliminateAnim(const Data::Play::ElementPtr& elem);

    // The eliminated elements are kept here until their removal has been shown.
    std::deque<Data::Play::ElementPtr> _comboElems;
    std::deque<Data::Play::ElementPtr> _elements;
    int32_t _comboTimes = 0;
    float _delayTime = 0.0f;
    std::optional<Engine::Vector3> _leftStarTargetPos;
    std::optional<Engine::Vector3> _middleStarTargetPos;
    std::optional<Engine::Vector3> _rightStarTargetPos;
    Data::Play::CellSet _cells;
    std::optional<Config::ConfigIdCount> _vibrate;
    bool _isGuideWait = false;
    int32_t _sum = 0;
    int32_t _oldStars = 0;
    // The waiting elements were scored by CreditForSave; their removals add nothing more.
    bool _credited = false;
};

}  // namespace Logic::Play
