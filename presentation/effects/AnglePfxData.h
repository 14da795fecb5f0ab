#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "presentation/effects/PfxDataBase.h"

namespace Pfx {

// A world rotation in degrees (the cross-bomb effect).
class AnglePfxData : public PfxDataBase {
public:
    float X = 0.0f;
    float Y = 0.0f;
    float Z = 0.0f;
    void Init() override { X = Y = Z = 0.0f; }
    void DataReset() override { X = Y = Z = 0.0f; }
};

}  // namespace Pfx
