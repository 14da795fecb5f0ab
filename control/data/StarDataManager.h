#pragma once
#include <cstdint>
#include <memory>

#include "framework/config/ConfStarChest.h"

namespace Data::Star {

// The star chest: its step in the star record, the stars collected toward it (the props record's star count)
// and today's stars. On the install day the chest uses the rows from id 101 up and the first daily cap.
class StarDataManager {
public:
    static inline StarDataManager* Instance = nullptr;

    // The current chest row; nullptr when the star chest table has no rows.
    const Config::ConfStarChest* Config = nullptr;
    // The stars the current chest needs.
    int32_t RewardStar = 0;

    // Constructs Instance, then finds the last row of each kind and the current chest.
    static void Create();
    static void Release();

    // Stars collected toward the chest.
    int32_t CurStar() const;
    int32_t GetNeedStar() const { return RewardStar - CurStar(); }
    // Adds stars toward the chest, never beyond what it needs; false when it is already full.
    bool AddStar(int32_t count);
    // Whether the next deal carries a star: one play-stream draw, and only while stars are unlocked.
    bool CanGenerateStar();
    // Grants the chest (all of it when hasHide, else without its last HideNum entries) and moves to the next.
    void SendReward(bool hasHide);

    // The star record's fields; the day change writes the last two.
    int32_t ChestLevel() const;
    int32_t TodayStar() const;
    void SetTodayStar(int32_t value);
    bool CanReset() const;
    void SetCanReset(bool value);
    int32_t DailyMaxStar() const { return _dailyMaxStar; }

private:
    void InitMaxIndex();
    void LoadConfig();

    int32_t _dailyMaxStar = 0;
    int32_t _firstDayMaxIndex = 0;
    int32_t _normalDayMaxIndex = 0;

    static inline std::unique_ptr<StarDataManager> _owned;
};

}  // namespace Data::Star
