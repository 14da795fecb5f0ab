#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/PlayEnums.h"

namespace Board {
class ElementView;
}
namespace Data::Play {
class ElementData;
}

namespace Logic::Play {

// Spends the collected bomb stars on a lightning item for a waiting block and flies the bomb icon to it. All of
// its work happens in Init (its callers never queue it); the flight runs on by itself on the root object and
// holds the StarFly lock for 2.5 s.
class CostStarsCmd : public BasePlayCmd {
public:
    static constexpr float Interval = 1.5f;
    // The flight: the reset message after FlightResetTime, the icon lands after FlightLandTime, the lock is
    // lifted after FlightLockTime (all from the start of the flight).
    static constexpr float FlightResetTime = 0.5f;
    static constexpr float FlightLandTime = 1.9f;
    static constexpr float FlightLockTime = 2.5f;

    void Init();
    void OnUpdate() override;

    // The bomb flight to e's view in its panel slot; nothing without that view (the element keeps its item).
    static void FlyBomb(Data::Play::ElementData* e, Data::Play::ItemColor color);

private:
    static Engine::Routine Flight(Engine::Ref<Board::ElementView> view);
    float _curTime = 0.0f;
};

}  // namespace Logic::Play
