#pragma once
#include <memory>

#include "tutorial/GuideAction.h"

namespace Logic::Play {
class ClearGridCmd;
}

namespace Logic::Guide::Actions {

// Board clearing: empties the board and the panel at once and plays the clearing sweep; dragging and rotating
// are forbidden until released; finishes 0.6 s of frame time after its start.
class GuideClearGridAction : public GuideAction {
public:
    static constexpr float HoldTime = 0.6f;

    void OnStart() override;
    void OnUpdate() override;
    void OnRelease() override;

    const std::shared_ptr<Play::ClearGridCmd>& Command() const { return _cmd; }

private:
    std::shared_ptr<Play::ClearGridCmd> _cmd;
    float _timer = HoldTime;
    bool _forbidding = false;
};

}  // namespace Logic::Guide::Actions
