#pragma once
#include <cstdint>

#include "framework/message/MessageArgs.h"

namespace Pfx {

// Why a prop or currency count changed; decides when the pages are told (EffectViewManager).
enum class PropsChangeReason : int32_t { Normal = 0, QuestionReward = 1, ShopGift = 2, BlockEliminate = 3 };

}  // namespace Pfx

namespace Message {
// A reward page releases the queued count changes of its reason.
MESSAGE_ARGS(OnPropsCountChangeView, Pfx::PropsChangeReason)
}  // namespace Message
