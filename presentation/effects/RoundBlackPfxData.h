#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "presentation/effects/PfxDataBase.h"

namespace Pfx {

// Round holes of the tutorial mask, in hundredths of a world unit; Count entries of each list are used.
class RoundBlackPfxData : public PfxDataBase {
public:
    int32_t Count = 0;
    std::vector<int32_t> X, Y, Scale;
    void Init() override {
        for (auto* list : {&X, &Y, &Scale}) list->reserve(3);
    }
    void DataReset() override {
        Count = 0;
        for (auto* list : {&X, &Y, &Scale}) list->clear();
    }
};

}  // namespace Pfx
