#pragma once
#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>

#include "engine/math/Vector3.h"
#include "framework/message/MessageCmd.h"

namespace Message {

// The argument types each message is sent and heard with, as a std::tuple. The bus itself checks types at run
// time (Messager); this table is the compile-time reference for senders and listeners, e.g.
//   static_assert(MessageAccepts<MessageCmd::OnNewScoreChange, int32_t, int32_t>);
// Messages whose arguments are types of other layers are specialised next to those types, by their owners:
//   OnBackgroundChange (BackgroundType), ShowShadow (WaitBlockType, int32_t), HideShadow (WaitBlockType),
//   OnClickGridView (cell), OnSelectPropsCellChange (bool, cell), OnPropsCountChange (PropsChangeDes), OnPropsChangeFromGrid (PropsChangeDes, world position),
//   OnPropsCountChangeView (PropsChangeReason), OnHintCellScoreChange (cell, int32_t, bool),
//   OnHintGoodJob (GoodJobType).
template <MessageCmd Cmd>
struct MessageArgs;

// True when a handler or dispatch with these argument types fits the message.
template <MessageCmd Cmd, typename... A>
inline constexpr bool MessageAccepts =
    std::is_same_v<typename MessageArgs<Cmd>::Type, std::tuple<std::remove_cvref_t<A>...>>;

#define MESSAGE_ARGS(cmd, ...)                      \
    template <>                                     \
    struct MessageArgs<MessageCmd::cmd> {           \
        using Type = std::tuple<__VA_ARGS__>;       \
    };

MESSAGE_ARGS(OnUpdate)
MESSAGE_ARGS(OnForceEnterGame)
MESSAGE_ARGS(OnLevelChange)
MESSAGE_ARGS(OnLevelReset)
MESSAGE_ARGS(OnScoreChange)
MESSAGE_ARGS(OnBestScoreChange)
MESSAGE_ARGS(OnBreakRecord)
MESSAGE_ARGS(OnCheatLevelChange)
MESSAGE_ARGS(OnCheatScoreChange)
MESSAGE_ARGS(OnEliminateNumChange)
MESSAGE_ARGS(OnNewScoreChange, int32_t, int32_t)  // old score, new score
MESSAGE_ARGS(OnHomePanelStateChange, bool)        // open
MESSAGE_ARGS(OnShopPanelPageShow, int32_t)        // sorting order of the page's canvas
MESSAGE_ARGS(OnShopPanelPageHide)
MESSAGE_ARGS(OnPropsBuyShow, int32_t)  // sorting order
MESSAGE_ARGS(OnPropsBuyHide)
MESSAGE_ARGS(OnGameFailShow, int32_t)  // sorting order
MESSAGE_ARGS(OnGameFailHide)
MESSAGE_ARGS(OnGameBestFailShow, int32_t)  // sorting order
MESSAGE_ARGS(OnGameBestFailHide)
MESSAGE_ARGS(OnShopAdTimeChange)
MESSAGE_ARGS(OnLoadingEnd)
MESSAGE_ARGS(OnPlayRecordTimeChange, float, int32_t)    // wait in seconds before the step, drag time
MESSAGE_ARGS(OnPlayRecordRoundChange, int32_t, int32_t)  // new round, round of the record's last step
MESSAGE_ARGS(OnPlayRecordFinish)
MESSAGE_ARGS(OnRotateAnimation)
MESSAGE_ARGS(OnRotateStateChange)
MESSAGE_ARGS(OnPlayRoundEnd)
MESSAGE_ARGS(OnPlayGameEnd)
MESSAGE_ARGS(OnPlayGameEndAnimStop)
MESSAGE_ARGS(OnPlayReplay, int32_t)                 // always -1
MESSAGE_ARGS(OnAutoPlayReplay, std::string, int32_t)  // user id, number of plays
MESSAGE_ARGS(OnRotateHintShow)
MESSAGE_ARGS(OnElimHintShow)
MESSAGE_ARGS(OnHolderHintShow)
MESSAGE_ARGS(OnRotateHintHide, bool)
MESSAGE_ARGS(OnElimHintHide, bool)
MESSAGE_ARGS(OnHolderHintHide, bool)
MESSAGE_ARGS(OnSwitchPfx)
MESSAGE_ARGS(OnTap, Engine::Vector3)  // world position of the tap
MESSAGE_ARGS(OnStarNumChange)
MESSAGE_ARGS(OnSendLevelChest)
MESSAGE_ARGS(OnHammerUnlock)
MESSAGE_ARGS(OnDyeUnlock)
MESSAGE_ARGS(OnElimGroupUnlock)
MESSAGE_ARGS(OnReviveUnlock)
MESSAGE_ARGS(OnNextUnlock)
MESSAGE_ARGS(OnStarBoxUnlock)
MESSAGE_ARGS(OnLevelBoxUnlock)
MESSAGE_ARGS(OnShopUnlock)
MESSAGE_ARGS(OnShopAdUnlock)
MESSAGE_ARGS(OnBombStarUnlock)
MESSAGE_ARGS(OnEliminateCombo)
MESSAGE_ARGS(OnTaskNumChange, int32_t)  // task: 1 red, 2 blue, 3 yellow, 4 rotate
MESSAGE_ARGS(OnTaskUnlock, int32_t)     // task 1 to 5
MESSAGE_ARGS(OnTaskFinish, int32_t)     // task: 1 red, 2 blue, 3 yellow, 4 rotate
MESSAGE_ARGS(OnFloorNumChange)
MESSAGE_ARGS(OnBombStarNumChange)
MESSAGE_ARGS(OnBombStarNumReset)
MESSAGE_ARGS(OnBombStarWait)
MESSAGE_ARGS(OnBombStarActive)
MESSAGE_ARGS(OnHintTotalScoreChange, int32_t)  // total
MESSAGE_ARGS(OnHideHintGoodJob)

}  // namespace Message
