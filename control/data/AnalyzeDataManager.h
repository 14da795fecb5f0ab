#pragma once
#include <cstdint>
#include <memory>

#include "framework/config/PropsType.h"
#include "framework/store/AnalyzeData.h"
#include "puzzle/model/PlayEnums.h"

namespace Data::Play {
struct PreFillResult;
}

namespace Data::Analyze {

// The play statistics of the saved analytics record: what every round, level, game and day counts. The event
// senders read them and a few early-game rules depend on them. Keeps no copy: every operation works on
// StoreRoot::Inst->Analyze, and the changes reach the file with the next save.
//
// A normal round is one begun by a placement, a prop use or a revive (FillBlocks >= 0); the round-end roll-over
// sets FillBlocks back to -1, so other rounds (the opening fill) are not counted.
class AnalyzeDataManager {
public:
    static inline AnalyzeDataManager* Instance = nullptr;

    // Constructs Instance (Init does nothing and is not called).
    static void Create();
    static void Release();
    void Init() {}

    Store::AnalyzeData& Data() const;
    // The day count of the last day change (not saved); the review event reports it as the streak.
    int32_t CrossDays = 0;

    // New game: the three game counts +1, first-round flag, game counters zeroed, round scratch cleared.
    void UpdateForStartGame();
    // The three game counts back to 1 (a new game while the drag tutorial is unfinished).
    void ResetData();
    void ResetForGame();

    // A placement was accepted (before the block is filled in).
    void SetGridFills(int32_t count, int32_t fillId, int32_t genType, int32_t x, int32_t y, int32_t rotate,
                      Play::WaitBlockType type, int32_t height);
    // The trial placement eliminates and the block can still slide (offset != -1).
    void PreResult(const Play::PreFillResult& preFillResult, int32_t offset);
    void UsePropsRound(int32_t propsId, int32_t count, int32_t height);
    void UseProps(Config::PropsType type);
    void Revive(int32_t count, int32_t height);
    void UpdateForHolder(Play::WaitBlockType type);
    void Rotate();
    // Combo counting of one round end, with the round's combo count.
    void Eliminate(int32_t combos);
    // Round-end roll-over; only a normal round is counted.
    void RoundEnd();
    void CheckShowHintRound(int32_t showHint);
    void SetHintTypeRound(int32_t type);
    void UpdateForScoreChange(int32_t score);
    void SetLvUpRound();
    void UpdateForTimeOut();
    void UpdateForGameEnd();
    void UpdateForShowGameFail(int32_t genType);
    void ResetForLv();
    void ResetForLastDay();
    void BeforeCrossDay(int32_t breakRecords);
    void CrossDay(int32_t days);
    void AddStarChest();
    void AddFreeChest();
    void AddStars(int32_t num);
    void AddElimRound(int32_t num);
    void UpdateForDyeing(int32_t dyes, int32_t blockDyes);
    void UpdateForGetDyeing();
    void UpdateForMerge(int32_t combos);
    void UpdateForBomb(int32_t bombs);
    void UpdateForAddBombStar(int32_t stars);
    void UpdateForGoUp(int32_t lines);
    void UpdateForGoUpId(int32_t id);
    void SetHeightBeforeGoUp(int32_t high);
    void UpdateForFillGrid(int32_t groupId);
    void UpdateForShowHolderGuide();
    void UpdateForAfterSendReplay();
    // Page records: a page id on opening, page id + 10000 on closing.
    void UIOperate(int32_t uiId);
    // Pause and resume both append -1.
    void ApplicationPause(bool pause);

    bool IsFirstGame() const;
    bool InFirstFourRound() const;
    // The first game's first three rounds score one point per element.
    bool IsGuideScore() const;
    bool IsInNewUserRound() const;
    bool IsNoElimHintRound() const;
    bool IsNoElimInFiveRound() const;
    bool IsNormalRound() const;
    bool IsFillBlockRound() const;
    // 0 block placed, 1 prop used, 2 otherwise (a revive).
    int32_t GetRoundTypeId() const;
    int32_t GetRoundId() const;
    int32_t GetRoundPosId() const;

private:
    // The per-round fields a round that is not counted must not inherit.
    void ClearRoundScratch();

    static inline std::unique_ptr<AnalyzeDataManager> _owned;
};

}  // namespace Data::Analyze
