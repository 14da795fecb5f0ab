#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/effects/PfxDataBase.h"

namespace Pfx {

// One text that the effect shows (tip bubbles, game-start texts).
class MsgPfxData : public PfxDataBase {
public:
    std::string Msg;
    void DataReset() override { Msg.clear(); }
};

}  // namespace Pfx
