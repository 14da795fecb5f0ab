/*
 * Turns placements, eliminations and bombs into points and lets the score drive the record, the
 * level and the chest. The Add methods work out their points and meet in AddScore, which raises
 * the score and the day's total, then the best score, then as many levels as the score has passed.
 * The level threshold is a running total counted from the game's starting level, so it is compared
 * with the whole score of the game. Reload closes a game and prepares that total for the next one.
 * The store and the configuration tables must be loaded before Create.
 */
#include "control/data/LevelDataManager.h"

#include "presentation/effects/EffectViewManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "control/data/PropsDataManager.h"
#include "engine/Log.h"
#include "framework/config/ConfCommon.h"
#include "framework/config/ConfScoreBest.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "platform/game/AnalyzeMgr.h"
#include "presentation/effects/EffectViewManager.h"

namespace Data::Level {
namespace {
using Message::MessageCmd;
using Message::Messager;

constexpr int32_t kIntMax = std::numeric_limits<int32_t>::max();

Store::LevelData& Record() { return *Store::StoreRoot::Inst->Level; }

// Sums are formed in 64 bits and brought back here, so a score at the int limit stays there
// instead of turning negative.
int32_t Saturate(int64_t v) {
    return static_cast<int32_t>(std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), kIntMax));
}

// The last row of a table: the row whose id is the row count, else the last in table order.
template <typename Row>
const Row* LastRow() {
    const int32_t count = Row::Data.Count();
    if (count == 0) return nullptr;
    // With ids 1 to 50 the row count is itself the last id. With ids 0 to 49 the lookup misses and
    // the row is taken by position.
    if (const Row* row = Row::Data.Find(count)) return row;
    return &Row::Data.At(static_cast<size_t>(count - 1));
}
}  // namespace

void LevelDataManager::Create() {
    _owned = std::make_unique<LevelDataManager>();
    Instance = _owned.get();
    Instance->Init();
}

void LevelDataManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

void LevelDataManager::Init() {
    // -1 is replaced before CheckSavedValues runs, which would otherwise log it as a bad value.
    if (Record().StartIndex == -1) Record().StartIndex = 1;
    InitLevelUp();
    InitBaseScore();
    LoadChestConfig();
}

// The order matters: the saved stage is checked against the length of the reset list, the level
// row is looked up from the checked level, and the threshold is summed from that row and the
// checked start level.
void LevelDataManager::InitLevelUp() {
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    _resetLevels = common ? common->ResetLevels : std::vector<int32_t>{};
    _reachLevels = common ? common->ReachLevels : std::vector<int32_t>{};
    if (_resetLevels.size() != _reachLevels.size()) D::Error("Common表 ResetLevels和ReachLevels数量要一致");
    CheckSavedValues();
    LoadConfig();
    CalcLevelUpScore();
}

void LevelDataManager::CheckSavedValues() {
    Store::LevelData& r = Record();
    // The value is taken by reference, so the repair lands in the saved record itself; the warning
    // is built first, while the old value is still there.
    auto fix = [](const char* field, int32_t& value, int32_t fallback, const std::string& why) {
        Engine::Log::Warning("[LevelDataManager] the saved " + std::string(field) + " " + std::to_string(value) +
                             " is " + why + "; taking " + std::to_string(fallback));
        value = fallback;
    };
    // CurLevel is repaired first because it is the upper bound for StartLv on the next check.
    if (r.CurLevel < 1) fix("CurLevel", r.CurLevel, 1, "below 1");
    // The level-score walk runs from StartLv to CurLevel: a far-off start would make it run for ever.
    if (r.StartLv < 1 || r.StartLv > r.CurLevel) fix("StartLv", r.StartLv, r.CurLevel, "outside 1..CurLevel");
    const int32_t stages = static_cast<int32_t>(_resetLevels.size());
    // With no stages configured, index 1 still passes.
    if (r.StartIndex < 1 || r.StartIndex > std::max(stages, 1))
        fix("StartIndex", r.StartIndex, 1, "outside the level stages");
    if (r.StartBestScore <= 0) {
        const Config::ConfCommon* common = Config::ConfCommon::Get(0);
        // It divides the score for the score band.
        fix("StartBestScore", r.StartBestScore, std::max(1, common ? common->MinScoreBest : 1), "not above 0");
    }
}

void LevelDataManager::InitBaseScore() {
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    // Without a common row the member defaults stay: 1 point per placed element and none for
    // eliminations or bombs.
    if (common == nullptr) return;
    _placeElementScore = common->PlaceElementScore;
    _eliminateOneScore = common->EliminateOneScore;
    _bombScore = common->BombScore;
}

void LevelDataManager::LoadConfig() {
    Config = Config::ConfLevelUp::Get(CurLevel());
    // Every level above the table uses its last row.
    if (Config == nullptr) Config = LastRow<Config::ConfLevelUp>();
    if (Config == nullptr) Engine::Log::Error("[LevelDataManager] the level table has no rows; no level-up");
}

// A row of 0 or fewer points would leave the threshold where it is, and the loop in AddScore would
// not end. A null row returns true without a warning, as LoadConfig has already logged the empty
// table.
bool LevelDataManager::RowEndsLevelUp(const Config::ConfLevelUp* row) {
    if (row != nullptr && row->Score > 0) return false;
    if (row != nullptr)
        Engine::Log::Warning("[LevelDataManager] level row " + std::to_string(row->ID) + " has Score " +
                             std::to_string(row->Score) + "; the level stays at " + std::to_string(CurLevel()) +
                             " until the game ends");
    return true;
}

// Sums the points of each level from the start level through the current one. With rows of 100,
// 150 and 200 points, a game that started at level 1 and stands at level 3 leaves it at a score of
// 450.
void LevelDataManager::CalcLevelUpScore() {
    _levelUpStopped = RowEndsLevelUp(Config);
    const int32_t start = StartLevel();
    const int32_t cur = CurLevel();
    const int64_t fallback = Config ? Config->Score : 0;
    int32_t maxId = 0;
    for (const Config::ConfLevelUp& row : Config::ConfLevelUp::Data) maxId = std::max(maxId, row.ID);
    int64_t sum = 0;
    // The walk stops at the highest listed id, so its length depends on the table and not on how
    // high the saved level is. A gap in the ids counts with the current row's points.
    const int32_t lastListed = std::min(cur, maxId);
    for (int32_t lv = start; lv <= lastListed; ++lv) {
        const Config::ConfLevelUp* row = Config::ConfLevelUp::Get(lv);
        sum += row ? row->Score : fallback;
    }
    // Levels above the table have no row: each counts with the current row's points.
    const int64_t firstUnlisted = std::max<int64_t>(start, static_cast<int64_t>(maxId) + 1);
    // If the table ends at 50 and the game went from level 48 to 53, the loop covers 48 to 50 and
    // this adds three times the current row's points for 51 to 53.
    if (cur >= firstUnlisted) sum += (cur - firstUnlisted + 1) * fallback;
    _levelUpScore = Saturate(sum);
}

// Finds the chest that follows CurChestLevel. Rows are tried in table order and the first one
// above it wins, so the table has to rise by Level for that to be the nearest chest.
void LevelDataManager::LoadChestConfig() {
    Store::LevelData& r = Record();
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    const int32_t over = common ? common->OverLevelChest : 0;
    // Once the table is used up, each call moves the next chest on by one step, so call this only
    // when a chest has been granted.
    if (_isOutOfChestConfig) {
        r.NextChestLevel = Saturate(static_cast<int64_t>(r.NextChestLevel) + over);
        return;
    }
    ChestConfig = nullptr;
    for (const Config::ConfLevelChest& row : Config::ConfLevelChest::Data) {
        if (row.Level > r.CurChestLevel) {
            ChestConfig = &row;
            r.NextChestLevel = row.Level;
            return;
        }
    }
    // Every row passed: the last chest repeats every OverLevelChest levels.
    ChestConfig = LastRow<Config::ConfLevelChest>();
    // The step is added only when the last listed chest has just been granted. With a last row at
    // 50 and a step of 10, 50 becomes 60; after a restart a saved 60 differs from 50 and is kept,
    // so restarting does not push the chest away.
    if (ChestConfig != nullptr && r.NextChestLevel == ChestConfig->Level)
        r.NextChestLevel = Saturate(static_cast<int64_t>(r.NextChestLevel) + over);
    _isOutOfChestConfig = true;
}

// The combo picks the points per element, counted from 1 and held inside the list. With points of
// 10, 20 and 30, 8 elements at combo 5 use the last entry and give 240, or 248 with lightning,
// which adds 1 per element.
int32_t LevelDataManager::CalcElimScore(int32_t count, int32_t combo, bool isLightning) const {
    int64_t each = isLightning ? 1 : 0;
    if (!_eliminateOneScore.empty()) {
        const int64_t last = static_cast<int64_t>(_eliminateOneScore.size()) - 1;
        each += _eliminateOneScore[static_cast<size_t>(std::clamp<int64_t>(static_cast<int64_t>(combo) - 1, 0, last))];
    }
    return Saturate(count * each);
}

int32_t LevelDataManager::CalcBombScore(int32_t count, int32_t combo, int32_t bombCount) const {
    return Saturate(static_cast<int64_t>(bombCount) * _bombScore);
}

void LevelDataManager::AddPlaceScore(int32_t placeCount) {
    AddScore(Saturate(static_cast<int64_t>(placeCount) * _placeElementScore));
}
void LevelDataManager::AddElimScore(int32_t count, int32_t combo, bool isLightning) {
    AddScore(CalcElimScore(count, combo, isLightning));
}
void LevelDataManager::AddGuideElimScore(int32_t count) { AddScore(CalcGuideElimScore(count)); }
void LevelDataManager::AddBombScore(int32_t count, int32_t combo, int32_t bombCount) {
    AddScore(CalcBombScore(count, combo, bombCount));
}

void LevelDataManager::AddScore(int32_t exp) {
    Store::LevelData& r = Record();
    r.CurScore = Saturate(static_cast<int64_t>(r.CurScore) + exp);
    r.TotalScoreDay = Saturate(static_cast<int64_t>(r.TotalScoreDay) + exp);

    // Equalling the best score is not a new record.
    if (r.CurScore > r.BestScore) {
        r.BestScore = r.CurScore;
        Messager::Dispatch(MessageCmd::OnBestScoreChange);
        // Only a game's first new best score counts; the round's end plays the record effect from this flag.
        if (!r.IsBreakRecord) {
            r.BreakRecordCountDay = Saturate(static_cast<int64_t>(r.BreakRecordCountDay) + 1);
            r.IsBreakRecord = true;
            if (Pfx::EffectViewManager::Instance) Pfx::EffectViewManager::Instance->SetPlayBreakRecord(true);
        }
    }

    // One add may pass several levels. A threshold that saturated can no longer be reached.
    while (!_levelUpStopped && _levelUpScore < kIntMax && r.CurScore >= _levelUpScore && r.CurLevel < kIntMax) {
        // Both the current and the next level must lack a row: then Config is already the last row
        // and stays right for each level skipped.
        if (Config != nullptr && Config->Score > 0 && Config::ConfLevelUp::Get(r.CurLevel) == nullptr &&
            Config::ConfLevelUp::Get(r.CurLevel + 1) == nullptr) {
            // Above the table every level takes the last row's points: pass them all at once rather than one
            // loop per level (a saved score near the int limit would otherwise loop a million times).
            const int64_t levels = (static_cast<int64_t>(r.CurScore) - _levelUpScore) / Config->Score + 1;
            const int64_t taken = std::min<int64_t>(levels, static_cast<int64_t>(kIntMax) - r.CurLevel);
            r.CurLevel = static_cast<int32_t>(r.CurLevel + taken);
            IsLevelUp = true;
            _levelUpScore = Saturate(static_cast<int64_t>(_levelUpScore) + taken * Config->Score);
            continue;
        }
        r.CurLevel += 1;
        // The new level's row has to be loaded before its points are added: leaving level 1 at 100
        // points for a level 2 worth 150 puts the threshold at 250.
        LoadConfig();
        IsLevelUp = true;
        if (RowEndsLevelUp(Config)) {
            _levelUpStopped = true;
            break;
        }
        _levelUpScore = Saturate(static_cast<int64_t>(_levelUpScore) + Config->Score);
    }
}

// The unlock is saved and only ever set here, so it outlasts the level drop at the game's end.
void LevelDataManager::UnlockForLv() {
    if (!Record().LevelChestUnlock && CurLevel() > 6) Record().LevelChestUnlock = true;
}

void LevelDataManager::ClearCurScore() {
    Record().CurScore = 0;
    Messager::Dispatch(MessageCmd::OnScoreChange);
}

void LevelDataManager::ClearBestScore() {
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    Record().BestScore = 0;
    Record().StartBestScore = common ? common->MinScoreBest : 1;
    Messager::Dispatch(MessageCmd::OnBestScoreChange);
}

void LevelDataManager::InitLevel() {
    // The event goes out before Reload overwrites the finished game's level and score.
    if (Platform::Analyze::AnalyzeMgr::Inst) Platform::Analyze::AnalyzeMgr::Inst->SendLvEvent(0);
    Reload();
}

void LevelDataManager::Reload() {
    Store::LevelData& r = Record();
    for (size_t k = 0; k < _reachLevels.size(); ++k) {
        // The first stage that fits wins, either by the level reached or because it is the stage
        // already held. With reach levels 50, 30, 1, reset levels 40, 20, 1 and stage 3 held, a
        // game ending at level 35 goes to stage 2 and level 20. If nothing fits, the level stays.
        if (r.CurLevel >= _reachLevels[k] || static_cast<int64_t>(k) + 1 == r.StartIndex) {
            // A stage without a reset level cannot be taken; the configuration check asks for equal lists.
            if (k >= _resetLevels.size()) continue;
            r.CurLevel = std::max(1, _resetLevels[k]);
            r.StartIndex = static_cast<int32_t>(k) + 1;
            break;
        }
    }
    LoadConfig();
    IsLevelUp = false;
    r.LastScore = r.CurScore;
    r.CurScore = 0;

    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    // Only the starting value is bounded; BestScore keeps its real figure. With bounds of 500 and
    // 5000, a best of 120 starts as 500 and one of 7000 as 5000.
    int32_t startBest = r.BestScore;
    if (common != nullptr) {
        if (startBest < common->MinScoreBest) startBest = common->MinScoreBest;
        if (startBest >= common->MaxScoreBest) startBest = common->MaxScoreBest;
    }
    r.StartBestScore = startBest;

    // Counts the games since the last record. This and the next line read the finished game's
    // flag, so both must come before it is set for the new game.
    r.LastBestScoreCount = r.IsBreakRecord ? 0 : Saturate(static_cast<int64_t>(r.LastBestScoreCount) + 1);
    r.IsLastBreakRecord = r.IsBreakRecord;
    // Without a best score every game counts as breaking the record from its start.
    r.IsBreakRecord = r.BestScore <= 0;
    // With the start level equal to the current one, the threshold calculated next is this single
    // level's points, matching a score of 0.
    r.StartLv = r.CurLevel;
    CalcLevelUpScore();
    // Sent last, so listeners read the new game's values.
    Messager::Dispatch(MessageCmd::OnLevelReset);
    Messager::Dispatch(MessageCmd::OnScoreChange);
}

int32_t LevelDataManager::GetScoreBestLv() const {
    // In float, as the bands' bounds (0.8 and the like) are written.
    const float ratio = static_cast<float>(CurScore()) / static_cast<float>(std::max(1, StartBestScore()));
    const int32_t count = Config::ConfScoreBest::Data.Count();
    // The last band is the starting answer, and where ranges overlap the higher id wins. A score
    // of 450 against a start best of 500 gives 0.9 and falls in a band from 0.8 to 1.0. An empty
    // table leaves -1, which the return raises to 0.
    int32_t band = count - 1;
    for (int32_t id = 0; id < count; ++id) {
        const Config::ConfScoreBest* row = Config::ConfScoreBest::Data.Find(id);
        if (row != nullptr && row->Min <= ratio && ratio < row->Max) band = id;
    }
    return std::max(0, band);
}

// The level is not compared here, so the caller decides when a chest is due. The props must be
// granted before LoadChestConfig replaces ChestConfig, and CurChestLevel must have moved on by
// then, or the same chest would be found again.
void LevelDataManager::SendReward(bool hasHide) {
    Store::LevelData& r = Record();
    r.CurChestLevel = r.NextChestLevel;
    if (ChestConfig == nullptr) {
        Engine::Log::Warning("[LevelDataManager] the level chest table has no rows; the chest grants nothing");
    } else if (Props::PropsDataManager::Instance) {
        Props::PropsDataManager::Instance->AddProps(ChestConfig->Props, hasHide ? 0 : ChestConfig->HideNum,
                                                    Pfx::PropsChangeReason::Normal);
    }
    LoadChestConfig();
}

void LevelDataManager::CrossDay(int32_t days) {
    Record().BreakRecordCountDay = 0;
    Record().TotalScoreDay = 0;
}

bool LevelDataManager::CanStartGame() const {
    if (Config != nullptr) return true;
    Engine::Log::Error("[LevelDataManager] the level table has no rows; the game is not started");
    return false;
}

// With limits of 20 and 60, levels up to 19 are low, 60 and above are high, and those between are
// neither. Missing limits give false in both methods.
bool LevelDataManager::ShowLowQuestion() const {
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    return common && !common->LowHighQuLv.empty() && CurLevel() < common->LowHighQuLv[0];
}

bool LevelDataManager::ShowHighQuestion() const {
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    return common && common->LowHighQuLv.size() >= 2 && CurLevel() >= common->LowHighQuLv[1];
}

int32_t LevelDataManager::CurLevel() const { return Record().CurLevel; }
int32_t LevelDataManager::CurScore() const { return Record().CurScore; }
int32_t LevelDataManager::LastScore() const { return Record().LastScore; }
int32_t LevelDataManager::BestScore() const { return Record().BestScore; }
int32_t LevelDataManager::StartLevel() const { return Record().StartLv; }
int32_t LevelDataManager::StartBestScore() const { return Record().StartBestScore; }
int32_t LevelDataManager::StartIndex() const { return Record().StartIndex; }
int32_t LevelDataManager::LastBestScoreCount() const { return Record().LastBestScoreCount; }
bool LevelDataManager::IsBreakingRecord() const { return Record().IsBreakRecord; }
bool LevelDataManager::IsLastBreakRecord() const { return Record().IsLastBreakRecord; }
int32_t LevelDataManager::TotalScoreDay() const { return Record().TotalScoreDay; }
int32_t LevelDataManager::BreakRecordCountDay() const { return Record().BreakRecordCountDay; }
bool LevelDataManager::LevelChestUnlock() const { return Record().LevelChestUnlock; }
int32_t LevelDataManager::CurChestLevel() const { return Record().CurChestLevel; }
int32_t LevelDataManager::NextChestLevel() const { return Record().NextChestLevel; }

}  // namespace Data::Level
