/*
 * Runs the star chest: it picks the current chest row, collects stars toward it and hands out its
 * reward. LoadConfig derives Config, RewardStar and the daily cap from the saved chest level and
 * the kind of day; SendReward advances that level and loads again. AddStar raises both the chest's
 * star count, kept in the props record, and today's total, which CanGenerateStar weighs against
 * the daily cap.
 */
#include "control/data/StarDataManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "control/data/EnvDataManager.h"
#include "control/data/PropsDataManager.h"
#include "engine/Log.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfStarRate.h"
#include "framework/message/Messager.h"
#include "framework/random/RandomDefine.h"
#include "framework/store/StoreRoot.h"

namespace Data::Star {
namespace {
Store::StarData& Record() { return *Store::StoreRoot::Inst->Star; }

// The install day's chests are the rows from this id up.
constexpr int32_t kFirstDayBase = 100;

// Without an EnvDataManager the day counts as a normal one, so that manager has to exist before
// Create for the install day's chests to be chosen.
bool IsFirstDay() { return EnvDataManager::Instance != nullptr && EnvDataManager::Instance->IsFirstDay; }
}  // namespace

void StarDataManager::Create() {
    _owned = std::make_unique<StarDataManager>();
    Instance = _owned.get();
    // Must precede LoadConfig, which falls back on the highest ids found here.
    Instance->InitMaxIndex();
    Instance->LoadConfig();
}

void StarDataManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

void StarDataManager::InitMaxIndex() {
    _firstDayMaxIndex = 0;
    _normalDayMaxIndex = 0;
    for (const Config::ConfStarChest& row : Config::ConfStarChest::Data) {
        if (row.ID >= kFirstDayBase)
            _firstDayMaxIndex = std::max(_firstDayMaxIndex, row.ID);
        else
            _normalDayMaxIndex = std::max(_normalDayMaxIndex, row.ID);
    }
}

void StarDataManager::LoadConfig() {
    const bool firstDay = IsFirstDay();
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    const size_t capIndex = firstDay ? 0 : 1;
    // A missing entry gives a cap of 0, which CanGenerateStar takes as no stars at all.
    _dailyMaxStar = common && common->DailyStar.size() > capIndex ? common->DailyStar[capIndex] : 0;

    // Computed wide: a damaged chest level must not wrap into another kind's ids.
    const int64_t id = static_cast<int64_t>(Record().ChestLevel) + (firstDay ? kFirstDayBase : 0);
    // On the install day, level 3 looks up row 103. If the rows of that kind end at 107, level 9
    // finds no row 109 and gets 107 instead.
    Config = nullptr;
    if (id >= std::numeric_limits<int32_t>::min() && id <= std::numeric_limits<int32_t>::max())
        Config = Config::ConfStarChest::Get(static_cast<int32_t>(id));
    // Beyond the rows the last chest of its kind repeats.
    if (Config == nullptr) Config = Config::ConfStarChest::Get(firstDay ? _firstDayMaxIndex : _normalDayMaxIndex);
    RewardStar = Config ? Config->Star : 0;
}

int32_t StarDataManager::CurStar() const { return Store::StoreRoot::Inst->Props->StarCount; }

bool StarDataManager::AddStar(int32_t count) {
    const int32_t cur = CurStar();
    if (cur >= RewardStar || count <= 0) return false;
    // Stars beyond the chest's need are dropped: with 8 of 10 collected, a count of 5 adds 2, and
    // today's total also grows by 2.
    const int32_t added = std::min<int64_t>(count, static_cast<int64_t>(RewardStar) - cur);
    Store::StarData& r = Record();
    r.TodayStar = static_cast<int32_t>(std::min<int64_t>(static_cast<int64_t>(r.TodayStar) + added,
                                                         std::numeric_limits<int32_t>::max()));
    // The manager also reports the change for display; the direct write below only keeps the count
    // right when there is no manager.
    if (Props::PropsDataManager::Instance)
        Props::PropsDataManager::Instance->AddProps(Config::PropsType::Star, added, Pfx::PropsChangeReason::Normal);
    else
        Store::StoreRoot::Inst->Props->StarCount = cur + added;
    return true;
}

bool StarDataManager::CanGenerateStar() {
    if (Props::PropsDataManager::Instance == nullptr || !Props::PropsDataManager::Instance->StarUnlock()) return false;
    // No daily cap configured: no stars rather than a division by zero.
    if (_dailyMaxStar <= 0) return false;
    const float ratio = static_cast<float>(TodayStar()) / static_cast<float>(_dailyMaxStar);
    for (const Config::ConfStarRate& row : Config::ConfStarRate::Data) {
        // The first row whose Range reaches the ratio decides, so the rows must be in ascending
        // Range order. With 6 of 20 stars the ratio is 0.3, which passes over a Range of 0.25 and
        // takes one of 0.5. Past the last Range there is no star and no random draw.
        if (row.Range >= ratio) return Utils::RandomDefine::GetPlayRandom("StarDataManager", 0, 100) < row.Rate;
    }
    return false;
}

void StarDataManager::SendReward(bool hasHide) {
    // Kept before LoadConfig replaces Config, so that the finished chest is paid out and not the
    // next one.
    const Config::ConfStarChest* chest = Config;
    Store::StarData& r = Record();
    if (r.CanReset) {
        r.ChestLevel = 1;
        r.CanReset = false;
    } else if (r.ChestLevel < std::numeric_limits<int32_t>::max()) {
        r.ChestLevel += 1;
    }
    // Loaded before the message goes out, so listeners already see the next chest and its star
    // need.
    LoadConfig();
    Message::Messager::Dispatch(Message::MessageCmd::OnStarNumChange);
    if (chest == nullptr) {
        Engine::Log::Warning("[StarDataManager] the star chest table has no rows; the chest grants nothing");
        return;
    }
    if (Props::PropsDataManager::Instance)
        Props::PropsDataManager::Instance->AddProps(chest->Props, hasHide ? 0 : chest->HideNum,
                                                    Pfx::PropsChangeReason::Normal);
}

int32_t StarDataManager::ChestLevel() const { return Record().ChestLevel; }
int32_t StarDataManager::TodayStar() const { return Record().TodayStar; }
void StarDataManager::SetTodayStar(int32_t value) { Record().TodayStar = value; }
bool StarDataManager::CanReset() const { return Record().CanReset; }
void StarDataManager::SetCanReset(bool value) { Record().CanReset = value; }

}  // namespace Data::Star
