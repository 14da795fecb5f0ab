#pragma once
#include <cstdint>

namespace Message {

// Every message of the bus with its fixed number. Numbers are part of the enumeration's contract: messages
// nobody sends or hears keep theirs, so add new ones at the end only.
// Columns: member, value. The argument types of each message are listed in MessageArgs.h.
#define MESSAGE_CMD_LIST(X)        \
    X(OnUpdate, 0)                 \
    X(OnBackgroundChange, 1)       \
    X(OnForceEnterGame, 2)         \
    X(OnLevelChange, 3)            \
    X(OnLevelReset, 4)             \
    X(OnScoreChange, 5)            \
    X(OnBestScoreChange, 6)        \
    X(OnBreakRecord, 7)            \
    X(OnCheatLevelChange, 8)       \
    X(OnCheatScoreChange, 9)       \
    X(OnEliminateNumChange, 10)    \
    X(OnNewScoreChange, 11)        \
    X(OnHomePanelStateChange, 12)  \
    X(OnShopPanelPageShow, 13)     \
    X(OnShopPanelPageHide, 14)     \
    X(OnPropsBuyShow, 15)          \
    X(OnPropsBuyHide, 16)          \
    X(OnGameFailShow, 17)          \
    X(OnGameFailHide, 18)          \
    X(OnGameBestFailShow, 19)      \
    X(OnGameBestFailHide, 20)      \
    X(OnShopAdTimeChange, 21)      \
    X(OnLoadingEnd, 22)            \
    X(OnPlayRecordTimeChange, 23)  \
    X(OnPlayRecordRoundChange, 24) \
    X(OnPlayRecordFinish, 25)      \
    X(OnRotateAnimation, 26)       \
    X(OnRotateStateChange, 27)     \
    X(OnPlayRoundEnd, 28)          \
    X(OnPlayGameEnd, 29)           \
    X(OnPlayGameEndAnimStop, 30)   \
    X(OnPlayReplay, 31)            \
    X(OnAutoPlayReplay, 32)        \
    X(OnRotateHintShow, 33)        \
    X(OnElimHintShow, 34)          \
    X(OnHolderHintShow, 35)        \
    X(OnRotateHintHide, 36)        \
    X(OnElimHintHide, 37)          \
    X(OnHolderHintHide, 38)        \
    X(OnSwitchPfx, 39)             \
    X(ShowShadow, 40)              \
    X(HideShadow, 41)              \
    X(OnTap, 42)                   \
    X(OnClickGridView, 43)         \
    X(OnSelectPropsCellChange, 44) \
    X(OnPropsCountChange, 45)      \
    X(OnPropsChangeFromGrid, 46)   \
    X(OnStarNumChange, 47)         \
    X(OnSendLevelChest, 48)        \
    X(OnHammerUnlock, 49)          \
    X(OnDyeUnlock, 50)             \
    X(OnElimGroupUnlock, 51)       \
    X(OnPropsCountChangeView, 52)  \
    X(OnReviveUnlock, 53)          \
    X(OnNextUnlock, 54)            \
    X(OnStarBoxUnlock, 55)         \
    X(OnLevelBoxUnlock, 56)        \
    X(OnShopUnlock, 57)            \
    X(OnShopAdUnlock, 58)          \
    X(OnBombStarUnlock, 59)        \
    X(OnEliminateCombo, 60)        \
    X(OnTaskNumChange, 61)         \
    X(OnTaskUnlock, 62)            \
    X(OnTaskFinish, 63)            \
    X(OnFloorNumChange, 64)        \
    X(OnBombStarNumChange, 65)     \
    X(OnBombStarNumReset, 66)      \
    X(OnBombStarWait, 67)          \
    X(OnBombStarActive, 68)        \
    X(OnHintCellScoreChange, 69)   \
    X(OnHintTotalScoreChange, 70)  \
    X(OnHintGoodJob, 71)           \
    X(OnHideHintGoodJob, 72)

enum class MessageCmd : int32_t {
#define MESSAGE_CMD_MEMBER(name, value) name = value,
    MESSAGE_CMD_LIST(MESSAGE_CMD_MEMBER)
#undef MESSAGE_CMD_MEMBER
};

// Number of members; values run without gaps from 0 to MessageCmdCount - 1.
inline constexpr int32_t MessageCmdCount = 73;

// The member's name for log lines; "" for a value that is not a member.
const char* MessageCmdName(MessageCmd cmd);

}  // namespace Message
