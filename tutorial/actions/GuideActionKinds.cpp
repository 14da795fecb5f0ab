/*
 * Builds the table that leads from an action kind's name to a factory for its class. The table is
 * made anew on each call and returned by value, so a caller may change its copy freely.
 */
#include "tutorial/actions/GuideActionKinds.h"

#include <memory>

#include "tutorial/actions/GuideBlackAction.h"
#include "tutorial/actions/GuideCheckFillAction.h"
#include "tutorial/actions/GuideCheckRotateAction.h"
#include "tutorial/actions/GuideClearGridAction.h"
#include "tutorial/actions/GuideDragAction.h"
#include "tutorial/actions/GuideFillBlockAction.h"
#include "tutorial/actions/GuideNextBlockAction.h"
#include "tutorial/actions/GuideNextGoUpAction.h"
#include "tutorial/actions/GuidePfxAction.h"
#include "tutorial/actions/GuideRoundBlackAction.h"
#include "tutorial/actions/GuideTimerAction.h"
#include "tutorial/actions/GuideTipAction.h"
#include "tutorial/actions/GuideUIShowAction.h"
#include "tutorial/actions/MaskBlockAction.h"
#include "tutorial/actions/MaskGridAction.h"
#include "tutorial/actions/ShowMaskGridAction.h"

namespace Logic::Guide::Actions {
namespace {
// Each call of the factory makes a separate action, so steps that use the same kind share no
// action state. T needs a default constructor, as its settings arrive later through OnInit.
template <class T>
GuideActionRegistry::Factory Make() {
    return [] { return std::make_shared<T>(); };
}
}  // namespace

// Keys match exactly, including case, and the map sorts them by name whatever their order here. A
// new kind needs its header included above and a line with a key of its own, since the map keeps
// one entry per key.
std::map<std::string, GuideActionRegistry::Factory> GuideActionKinds::Factories() {
    return {
        {"GuideCheckRotateAction", Make<GuideCheckRotateAction>()},
        {"GuideBlackAction", Make<GuideBlackAction>()},
        {"GuideCheckFillAction", Make<GuideCheckFillAction>()},
        {"GuideClearGridAction", Make<GuideClearGridAction>()},
        {"GuideDragAction", Make<GuideDragAction>()},
        {"GuideFillBlockAction", Make<GuideFillBlockAction>()},
        {"GuideNextBlockAction", Make<GuideNextBlockAction>()},
        {"GuideNextGoUpAction", Make<GuideNextGoUpAction>()},
        {"GuidePfxAction", Make<GuidePfxAction>()},
        {"GuideRoundBlackAction", Make<GuideRoundBlackAction>()},
        {"GuideTimerAction", Make<GuideTimerAction>()},
        {"GuideTipAction", Make<GuideTipAction>()},
        {"GuideUIShowAction", Make<GuideUIShowAction>()},
        {"MaskBlockAction", Make<MaskBlockAction>()},
        {"MaskGridAction", Make<MaskGridAction>()},
        {"ShowMaskGridAction", Make<ShowMaskGridAction>()},
    };
}

}  // namespace Logic::Guide::Actions
