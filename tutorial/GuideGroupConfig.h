#pragma once
#include <cstdint>
#include <vector>

#include "tutorial/GuideStepConfig.h"

namespace Logic::Guide {

// One tutorial: its steps in order and how it treats the panel's generator, the idle hint and the next guide.
// Each new configuration takes the next id of the run.
class GuideGroupConfig {
public:
    // Next group id; each configuration takes it at construction.
    static inline int32_t Uid = 0;
    // Back to the first id (with the other managers' state, between runs and tests).
    static void ResetUid() { Uid = 0; }

    GuideGroupConfig() : Id(Uid++) {}

    std::vector<GuideStepConfig> Steps;
    int32_t Id;
    bool CloseGenerator = false;  // the panel is not refilled while the group runs
    bool CloseHint = false;       // the idle play hint is forbidden while the group runs
    float DelayNext = 0.0f;       // seconds after the group before the next queued guide starts
};

}  // namespace Logic::Guide
