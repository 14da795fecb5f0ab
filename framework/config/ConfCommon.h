/*
 * Holds the game-wide settings as one typed row, with a member for each column. A row is filled
 * from a ConfigLoader through Columns(), and Get looks it up by ID. A new setting needs both a
 * member here and an entry at the matching place in Columns().
 */
#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/config/ConfigIdCount.h"
#include "framework/config/ConfigRow.h"

namespace Config {

// The global settings; the game reads the row with ID 0.
class ConfCommon : public ConfigRow<ConfCommon> {
public:
    static constexpr const char* TableName = "common";
    static constexpr const char* ClassName = "ConfCommon";
    // Goes with the Get declared below; ConfDiscernRate has no Get and sets this to false.
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t GridX = 0;
    int32_t GridY = 0;
    int32_t PlaceElementScore = 0;
    // List members start empty, so check the size before indexing.
    std::vector<int32_t> EliminateOneScore;
    int32_t ColorMinInBlock = 0;
    int32_t LowRate = 0;
    // The only float among the settings; LowRate beside it is an integer.
    float HighRate = 0.0f;
    std::vector<int32_t> DailyStar;
    int32_t OverLevelChest = 0;
    std::vector<int32_t> ResetLevels;
    std::vector<int32_t> ReachLevels;
    // An entry may hold no value, so test it before use.
    std::vector<std::optional<ConfigIdCount>> Vibrate;
    int32_t BestScoreShowScore = 0;
    std::vector<int32_t> RateUsShow;
    int32_t QuestionShow = 0;
    int32_t QuestionReward = 0;
    std::vector<int32_t> PropsUnlockLv;
    std::vector<int32_t> PropsInitNum;
    int32_t UnlockBannerLv = 0;
    int32_t UnlockShopAdLv = 0;
    int32_t ShopAdCD = 0;
    std::vector<int32_t> LowHighQuLv;
    std::vector<int32_t> GuideTip;
    int32_t GoodJobRound = 0;
    int32_t GoodJobDelay = 0;
    int32_t BombScore = 0;
    int32_t BlockCoin = 0;
    int32_t LowLimit = 0;
    int32_t LowScore = 0;
    int32_t HighScore = 0;
    int32_t MinScoreBest = 0;
    int32_t MaxScoreBest = 0;
    int32_t DyeingProgress = 0;

    ConfCommon() = default;
    // Reads one row's columns in order.
    explicit ConfCommon(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfCommon* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfCommon>>& Columns();
};

}  // namespace Config
