#pragma once
#include <cstdint>
#include <vector>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Analyze". Counters and flags the analytics events report (per round, level, game and day).
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class AnalyzeData : public StoreRecord<AnalyzeData> {
public:
    bool FirstDragAfterGuideDrag = false;
    bool FirstDragAfterGuideDragFinish = false;
    int32_t GameCount = 0;
    int32_t GameCountDay = 0;
    int32_t SwitchNextRound = 0;
    bool SwitchRound = false;
    bool ShowSwitchRound = false;
    bool RotateRound = false;
    bool MergeRound = false;
    bool BombRound = false;
    bool NextRotateRound = false;
    int32_t GoUpRound = 0;
    int32_t ElimCountRound = 0;
    bool DyeProgressRound = false;
    int32_t BombStarsRound = 0;
    int32_t FillPosX = 0;
    int32_t FillPosY = 0;
    int32_t FillBlocks = 0;
    int32_t FillBlockId = 0;
    int32_t FillBlockInitRotate = 0;
    int32_t FillBlockGenType = 0;
    int32_t FillBlockPos = 0;  // WaitBlockType as its number
    int32_t FillBlockHeight = 0;
    int32_t HeightBeforeGoUp = 0;
    int32_t PropsIdRound = 0;
    bool IsLvUpRound = false;
    bool IsFirstRound = false;
    bool TimeOutRound = false;
    int32_t HintTypeRound = 0;
    int32_t DyeingRound = 0;
    int32_t DyeingBlockRound = 0;
    int32_t ToHolderType = 0;  // WaitBlockType as its number
    bool ShowHolderGuide = false;
    bool SkyFillRound = false;
    std::vector<int32_t> UIOperateRound;
    std::vector<int32_t> GoUpIdRound;
    int32_t CurLvRound = 0;
    int32_t CurLvElim = 0;
    int32_t CurLvCombos = 0;
    int32_t CurLvCombos2S = 0;
    int32_t CurLvCombos3S = 0;
    int32_t CurLvCombos4S = 0;
    int32_t CurLvCombos5S = 0;
    int32_t CurLvHammers = 0;
    int32_t CurLvDyes = 0;
    int32_t CurLvElimGroups = 0;
    bool CurLvRevive = false;
    int32_t CurLvTimeOutRound = 0;
    int32_t CurLvMerge = 0;
    int32_t CurLvBomb = 0;
    int32_t CurLvSwitch = 0;
    int32_t CurLvHolder = 0;
    int32_t CurLvGoUp = 0;
    int32_t CurLvDyeing = 0;
    int32_t CurLvDyeBlocks = 0;
    int32_t CurLvDyeProgress = 0;
    int32_t GameRound = 0;
    int32_t GameElim = 0;
    int32_t GameCombos = 0;
    int32_t GameCombos2S = 0;
    int32_t GameCombos3S = 0;
    int32_t GameCombos4S = 0;
    int32_t GameCombos5S = 0;
    int32_t GameHammers = 0;
    int32_t GameDyes = 0;
    int32_t GameElimGroups = 0;
    int32_t GameFillGroupId = 0;
    int32_t GameFailUseDataType = 0;  // GenType as its number
    int32_t GameMerge = 0;
    int32_t GameBomb = 0;
    int32_t GameMergeRound = 0;
    int32_t GameBombRound = 0;
    int32_t GameSwitch = 0;
    int32_t GameHolder = 0;
    int32_t GameHolderShow = 0;
    int32_t GameHolderOut = 0;
    int32_t LastDayGames = 0;
    int32_t LastDayElim = 0;
    int32_t LastDayCombos = 0;
    int32_t LastDayCombos2S = 0;
    int32_t LastDayCombos3S = 0;
    int32_t LastDayCombos4S = 0;
    int32_t LastDayCombos5S = 0;
    int32_t LastDayHammers = 0;
    int32_t LastDayDyes = 0;
    int32_t LastDayElimGroups = 0;
    int32_t LastDayRevives = 0;
    int32_t LastDayStars = 0;
    int32_t LastDayBestScore = 0;
    int32_t LastDayBreakRecords = 0;
    bool CanReview = false;
    int32_t StarChestCountDay = 0;
    int32_t FreeChestCountDay = 0;
    int32_t MergeCountDay = 0;
    int32_t BombCountDay = 0;
    int32_t TotalCombos2S = 0;
    int32_t TotalCombos3S = 0;
    int32_t TotalCombos4S = 0;
    int32_t TotalCombos5S = 0;
    int32_t ElimRoundsInFiveRound = 0;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<AnalyzeData>& Fields();
};

}  // namespace Store
