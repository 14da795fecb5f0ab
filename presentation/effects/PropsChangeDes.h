#pragma once
#include <cstdint>

#include "engine/math/Vector3.h"
#include "framework/config/PropsType.h"
#include "framework/message/MessageArgs.h"
#include "presentation/effects/PropsChangeReason.h"

namespace Pfx {

// One change of a prop or currency count, as the props record made it.
struct PropsChangeDes {
    Config::PropsType PType = Config::PropsType::None;
    int32_t OldNum = 0;
    int32_t NewNum = 0;
    PropsChangeReason Reason = PropsChangeReason::Normal;

    PropsChangeDes() = default;
    PropsChangeDes(Config::PropsType type, int32_t oldNum, int32_t newNum, PropsChangeReason reason)
        : PType(type), OldNum(oldNum), NewNum(newNum), Reason(reason) {}
    bool operator==(const PropsChangeDes&) const = default;
};

}  // namespace Pfx

namespace Message {
// A count change shown now; one that came from the board also carries the world position it came from.
MESSAGE_ARGS(OnPropsCountChange, Pfx::PropsChangeDes)
MESSAGE_ARGS(OnPropsChangeFromGrid, Pfx::PropsChangeDes, Engine::Vector3)
}  // namespace Message
