#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/config/ConfLevelChest.h"
#include "framework/config/ConfLevelUp.h"

namespace Data::Level {

// The score of the game in progress, the best score and its record flags, the level that rises with the score
// and returns at the game's end, and the level chest; all in the saved level record, of which it keeps no copy.
//
// Messages: OnScoreChange after ClearCurScore and Reload (the controller's scoring hooks send it after the
// adds); OnBestScoreChange on a new best score and ClearBestScore; OnLevelReset (before OnScoreChange) by Reload.
class LevelDataManager {
public:
    static inline LevelDataManager* Instance = nullptr;

    // A level was gained since the last level-up chain ran.
    bool IsLevelUp = false;
    // The row of the current level; nullptr only when the level table has no rows.
    const Config::ConfLevelUp* Config = nullptr;
    // The next level chest; nullptr when the chest table has no rows.
    const Config::ConfLevelChest* ChestConfig = nullptr;

    // Constructs Instance and runs Init.
    static void Create();
    static void Release();
    // Checks the saved values, reads the level and score settings and finds the level row and the next chest.
    void Init();

    // Adding points (each also counts toward today's total and may raise the best score and the level).
    void AddPlaceScore(int32_t placeCount);
    void AddElimScore(int32_t count, int32_t combo, bool isLightning);
    void AddGuideElimScore(int32_t count);
    void AddBombScore(int32_t count, int32_t combo, int32_t bombCount);
    // The same points without adding them.
    int32_t CalcElimScore(int32_t count, int32_t combo, bool isLightning) const;
    int32_t CalcGuideElimScore(int32_t count) const { return count; }
    int32_t CalcBombScore(int32_t count, int32_t combo, int32_t bombCount) const;

    void ResetLevelUp() { IsLevelUp = false; }
    // The level chest unlocks above level 6.
    void UnlockForLv();
    void ClearCurScore();
    void ClearBestScore();
    // The game's end: the level event, then Reload.
    void InitLevel();
    // The reset of a finished game: level back to its stage, score to 0, record flags for the next game.
    void Reload();
    // The score band that steers block generation: the last ConfScoreBest row whose [Min, Max) holds the score
    // over the start best score; the last band when none does.
    int32_t GetScoreBestLv() const;
    // Grants the level chest (all of it when hasHide, else without its last HideNum entries) and finds the next.
    void SendReward(bool hasHide);
    // A new day: the day's record breaks and points back to 0.
    void CrossDay(int32_t days);
    // Whether a game can start: false (logged) when the level table has no rows.
    bool CanStartGame() const;

    bool ShowLowQuestion() const;
    bool ShowHighQuestion() const;
    bool ShowHighFillHintMax() const { return CurScore() <= 500; }
    bool ShowHighFillHintMin() const { return CurScore() <= 100; }

    int32_t CurLevel() const;
    int32_t CurScore() const;
    int32_t LastScore() const;
    int32_t BestScore() const;
    int32_t StartLevel() const;
    int32_t StartBestScore() const;
    int32_t StartIndex() const;
    int32_t LastBestScoreCount() const;
    bool IsBreakingRecord() const;
    bool IsLastBreakRecord() const;
    int32_t TotalScoreDay() const;
    int32_t BreakRecordCountDay() const;
    bool LevelChestUnlock() const;
    int32_t CurChestLevel() const;
    int32_t NextChestLevel() const;
    // The score at which the current level is left.
    int32_t LevelUpScore() const { return _levelUpScore; }

private:
    void CheckSavedValues();
    void InitLevelUp();
    void InitBaseScore();
    void LoadConfig();
    void CalcLevelUpScore();
    void LoadChestConfig();
    void AddScore(int32_t exp);
    // The row's points to leave a level, or none (logged once) for a row that would never be left.
    bool RowEndsLevelUp(const Config::ConfLevelUp* row);

    std::vector<int32_t> _resetLevels;
    std::vector<int32_t> _reachLevels;
    int32_t _levelUpScore = 0;
    int32_t _placeElementScore = 1;
    std::vector<int32_t> _eliminateOneScore;
    int32_t _bombScore = 0;
    bool _isOutOfChestConfig = false;
    // A level row of no points stops the level here until the game's end (its last row would repeat for ever).
    bool _levelUpStopped = false;

    static inline std::unique_ptr<LevelDataManager> _owned;
};

}  // namespace Data::Level
