#pragma once
#include <memory>

#include "tutorial/GuideGroupConfig.h"

namespace Logic::Guide {

// The three scripted tutorials: the drag lesson of a new player's first game, the rotate lesson and the merge
// lesson. All three are built together the first time any of them is asked for, taking their group ids in the
// order drag, rotate, merge, and never change afterwards. Building reads, once: the play view's local scale
// (the merge lesson's tip offsets), the first two GuideTip texts of the common table (the rotate and merge
// endings, in the language of that moment) and the game-start and goal effect paths.
class GuideConfigDefine {
public:
    static std::shared_ptr<const GuideGroupConfig> DragGuide();
    static std::shared_ptr<const GuideGroupConfig> RotateGuide();
    static std::shared_ptr<const GuideGroupConfig> MergeGuide();

    // True once the tables are built (tests).
    static bool IsBuilt();
    // Drops the tables (with the other statics, between runs and tests); the next use builds them again.
    static void Release();

private:
    static void Build();
};

}  // namespace Logic::Guide
