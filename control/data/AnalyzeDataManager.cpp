/*
 * Books gameplay events as counters for the round, the level, the game and the day. SetGridFills,
 * UsePropsRound or Revive opens a round by setting FillBlocks, later events add to the round
 * fields, and RoundEnd rolls some of these into level and game counters and clears them. Code that
 * needs a round field or the current GameRound, such as Eliminate or GetRoundTypeId, therefore has
 * to run before RoundEnd. Rotations and switches are noted ahead of time and move into the round
 * that the next opening call starts.
 */
#include "control/data/AnalyzeDataManager.h"

#include <algorithm>

#include "framework/store/StoreRoot.h"
#include "puzzle/model/PreFillResult.h"

namespace Data::Analyze {
namespace {
// The record holds enum values as plain integers, so renumbering either enum would change the
// meaning of records already saved.
constexpr int32_t Slot(Play::WaitBlockType type) { return static_cast<int32_t>(type); }
constexpr int32_t Gen(Play::GenType type) { return static_cast<int32_t>(type); }
}  // namespace

void AnalyzeDataManager::Create() {
    _owned = std::make_unique<AnalyzeDataManager>();
    Instance = _owned.get();
}

// Instance is cleared before the object dies, so it does not point at a destroyed manager.
void AnalyzeDataManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

// Looks the record up afresh on each call, with no null check: StoreRoot::Inst and its Analyze
// must exist before any other method here is used.
Store::AnalyzeData& AnalyzeDataManager::Data() const { return *Store::StoreRoot::Inst->Analyze; }

// FillBlocks -1 makes IsNormalRound false, so a RoundEnd that follows returns at once. Height and
// rotation use -1 for "no value" because 0 can be a real one; the two ids use 0, which the
// GetRound methods read as "not set".
void AnalyzeDataManager::ClearRoundScratch() {
    Store::AnalyzeData& d = Data();
    d.FillBlocks = -1;
    d.FillBlockId = 0;
    d.PropsIdRound = 0;
    d.FillBlockHeight = -1;
    d.FillBlockInitRotate = -1;
    d.ToHolderType = Slot(Play::WaitBlockType::None);
}

// LastDayGames and GameCountDay rise together but are zeroed separately, by ResetForLastDay and
// CrossDay. The level counters are left alone; ResetForLv clears those.
void AnalyzeDataManager::UpdateForStartGame() {
    Store::AnalyzeData& d = Data();
    ++d.LastDayGames;
    ++d.GameCountDay;
    ++d.GameCount;
    d.IsFirstRound = true;
    ResetForGame();
    d.HintTypeRound = 0;
    // A new record holds FillBlocks 0: left as it is, the opening fill would count as a placed round (rows rising
    // on the opening board, GameRound starting at 1).
    ClearRoundScratch();
}

// With GameCount at 1, IsFirstGame holds again and with it the early-game rules. This has to
// follow UpdateForStartGame: called before it, the increment would turn the 1 into 2.
void AnalyzeDataManager::ResetData() {
    Store::AnalyzeData& d = Data();
    d.LastDayGames = 1;
    d.GameCountDay = 1;
    d.GameCount = 1;
}

void AnalyzeDataManager::ResetForGame() {
    Store::AnalyzeData& d = Data();
    d.GameRound = 0;
    d.GameElim = 0;
    d.GameCombos = 0;
    d.GameCombos2S = 0;
    d.GameCombos3S = 0;
    d.GameCombos4S = 0;
    d.GameCombos5S = 0;
    d.GameHammers = 0;
    d.GameDyes = 0;
    d.GameElimGroups = 0;
    d.GameFillGroupId = 0;
    d.GameMerge = 0;
    d.GameBomb = 0;
    d.GameMergeRound = 0;
    d.GameBombRound = 0;
    d.GameSwitch = 0;
    d.GameHolder = 0;
    d.GameHolderShow = 0;
    d.GameHolderOut = 0;
    d.GameFailUseDataType = Gen(Play::GenType::Normal);
}

// Opens a placement round. fillId must be above 0, or GetRoundTypeId will not recognise the round
// as a placement.
void AnalyzeDataManager::SetGridFills(int32_t count, int32_t fillId, int32_t genType, int32_t x, int32_t y,
                                      int32_t rotate, Play::WaitBlockType type, int32_t height) {
    Store::AnalyzeData& d = Data();
    d.FillBlocks = count;
    d.FillBlockId = fillId;
    d.FillBlockInitRotate = rotate;
    // HighDead is recorded as Normal, so readers of FillBlockGenType cannot tell the two apart.
    d.FillBlockGenType = genType == Gen(Play::GenType::HighDead) ? Gen(Play::GenType::Normal) : genType;
    d.FillPosX = x;
    d.FillPosY = y;
    d.FillBlockHeight = height;
    // The rotation was noted before the placement existed; it is handed to this round and the
    // pending flag cleared, otherwise the next placement would count as rotated too.
    d.RotateRound = d.NextRotateRound;
    d.NextRotateRound = false;
    // Any number of pending switches makes one switch round: SwitchNextRound 3 gives true here,
    // and RoundEnd then adds 1 to the switch counters, not 3.
    d.SwitchRound = d.SwitchNextRound > 0;
    d.SwitchNextRound = 0;
    d.FillBlockPos = Slot(type);
    if (type == Play::WaitBlockType::Holder) ++d.GameHolderOut;
    d.ToHolderType = Slot(Play::WaitBlockType::None);
}

// Sets the flag but does not clear it on a failed test, so one hit holds until RoundEnd resets it.
void AnalyzeDataManager::PreResult(const Play::PreFillResult& preFillResult, int32_t offset) {
    if (preFillResult.HasElim() && offset != -1) Data().SkyFillRound = true;
}

// Opens a prop round. FillBlockId is still 0 from the last roll-over, which lets GetRoundTypeId
// reach PropsIdRound. A pending rotation is not consumed here and waits for the next placement.
void AnalyzeDataManager::UsePropsRound(int32_t propsId, int32_t count, int32_t height) {
    Store::AnalyzeData& d = Data();
    d.PropsIdRound = propsId;
    d.FillBlocks = count;
    d.FillBlockHeight = height;
    d.SwitchRound = d.SwitchNextRound > 0;
    d.SwitchNextRound = 0;
    d.ToHolderType = Slot(Play::WaitBlockType::None);
}

// Counts the use by prop kind for level, game and day, and does not open a round; UsePropsRound
// does that. Other prop kinds are ignored.
void AnalyzeDataManager::UseProps(Config::PropsType type) {
    Store::AnalyzeData& d = Data();
    switch (type) {
        case Config::PropsType::Hammer:
            ++d.CurLvHammers;
            ++d.GameHammers;
            ++d.LastDayHammers;
            break;
        case Config::PropsType::Dye:
            ++d.CurLvDyes;
            ++d.GameDyes;
            ++d.LastDayDyes;
            break;
        case Config::PropsType::ElimGroup:
            ++d.CurLvElimGroups;
            ++d.GameElimGroups;
            ++d.LastDayElimGroups;
            break;
        default:
            break;
    }
}

// Opens a round with neither a block id nor a prop id, which is how GetRoundTypeId arrives at 2.
// The fail data type goes back to Normal because the failure it described has been undone.
void AnalyzeDataManager::Revive(int32_t count, int32_t height) {
    Store::AnalyzeData& d = Data();
    d.CurLvRevive = true;
    ++d.LastDayRevives;
    d.FillBlocks = count;
    d.FillBlockHeight = height;
    d.GameFailUseDataType = Gen(Play::GenType::Normal);
    d.ToHolderType = Slot(Play::WaitBlockType::None);
}

void AnalyzeDataManager::UpdateForHolder(Play::WaitBlockType type) {
    Store::AnalyzeData& d = Data();
    ++d.CurLvHolder;
    ++d.GameHolder;
    d.ToHolderType = Slot(type);
}

// Several rotations before one placement leave the same single flag, so they count as one rotated
// round.
void AnalyzeDataManager::Rotate() { Data().NextRotateRound = true; }

// A count of 1 is an elimination but not a combo, so it stops after the elimination counters. From
// 2 up, one combo is added plus one size bucket: 4 goes to the 4S counters, and 7 goes to 5S,
// which takes 5 and above.
void AnalyzeDataManager::Eliminate(int32_t combos) {
    if (combos <= 0) return;
    Store::AnalyzeData& d = Data();
    ++d.CurLvElim;
    ++d.GameElim;
    // Depends on GameRound before RoundEnd raises it; run afterwards, the window would shift by
    // one round.
    if (InFirstFourRound()) ++d.ElimRoundsInFiveRound;
    if (combos == 1) return;
    ++d.CurLvCombos;
    ++d.GameCombos;
    ++d.LastDayCombos;
    if (combos >= 5) {
        ++d.CurLvCombos5S;
        ++d.GameCombos5S;
        ++d.LastDayCombos5S;
        ++d.TotalCombos5S;
    } else if (combos == 4) {
        ++d.CurLvCombos4S;
        ++d.GameCombos4S;
        ++d.LastDayCombos4S;
        ++d.TotalCombos4S;
    } else if (combos == 3) {
        ++d.CurLvCombos3S;
        ++d.GameCombos3S;
        ++d.LastDayCombos3S;
        ++d.TotalCombos3S;
    } else {
        ++d.CurLvCombos2S;
        ++d.GameCombos2S;
        ++d.LastDayCombos2S;
        ++d.TotalCombos2S;
    }
}

// Setting FillBlocks to -1 also guards against double counting: a second call before a new round
// opens returns at the first line. On that early return the round fields keep their values.
void AnalyzeDataManager::RoundEnd() {
    if (!IsNormalRound()) return;
    Store::AnalyzeData& d = Data();
    if (d.SwitchRound) {
        ++d.CurLvSwitch;
        ++d.GameSwitch;
    }
    d.FillBlocks = -1;
    d.FillBlockHeight = -1;
    d.FillBlockId = 0;
    d.PropsIdRound = 0;
    d.FillBlockInitRotate = -1;
    d.RotateRound = false;
    d.IsLvUpRound = false;
    d.IsFirstRound = false;
    d.TimeOutRound = false;
    d.ElimCountRound = 0;
    // The flag is counted before it is cleared, so a round with several bombs adds 1 to
    // GameBombRound while GameBomb holds the number of bombs.
    if (d.BombRound) {
        ++d.GameBombRound;
        d.BombRound = false;
    }
    // A rise counts from two lines in the round, and once whatever its size: 1 line adds nothing,
    // 2 or 5 lines add 1.
    if (d.GoUpRound > 1) ++d.CurLvGoUp;
    // Cleared after every counted round: left over, two one-line rounds would add up to a two-line round.
    d.GoUpRound = 0;
    if (d.MergeRound) ++d.GameMergeRound;
    d.DyeingRound = 0;
    d.DyeingBlockRound = 0;
    d.DyeProgressRound = false;
    d.BombStarsRound = 0;
    d.SwitchRound = false;
    d.MergeRound = false;
    d.ShowSwitchRound = false;
    d.ShowHolderGuide = false;
    // Between rounds the hint type rests at -1, whereas a new game starts it at 0.
    d.HintTypeRound = -1;
    d.SkyFillRound = false;
    // Raised last, so the tests on GameRound see the finished round's number until this point.
    // GoUpIdRound is not cleared here; it gathers ids until UpdateForAfterSendReplay.
    ++d.CurLvRound;
    ++d.GameRound;
    d.UIOperateRound.clear();
}

void AnalyzeDataManager::CheckShowHintRound(int32_t showHint) { Data().HintTypeRound = showHint; }

void AnalyzeDataManager::SetHintTypeRound(int32_t type) { Data().HintTypeRound = type; }

void AnalyzeDataManager::UpdateForScoreChange(int32_t score) {
    Store::AnalyzeData& d = Data();
    d.LastDayBestScore = std::max(d.LastDayBestScore, score);
}

void AnalyzeDataManager::SetLvUpRound() { Data().IsLvUpRound = true; }

// The flag limits the count to one per round: repeated time-outs add nothing until RoundEnd clears
// it.
void AnalyzeDataManager::UpdateForTimeOut() {
    Store::AnalyzeData& d = Data();
    if (!d.TimeOutRound) ++d.CurLvTimeOutRound;
    d.TimeOutRound = true;
}

void AnalyzeDataManager::UpdateForGameEnd() { ClearRoundScratch(); }

void AnalyzeDataManager::UpdateForShowGameFail(int32_t genType) { Data().GameFailUseDataType = genType; }

void AnalyzeDataManager::ResetForLv() {
    Store::AnalyzeData& d = Data();
    d.CurLvRound = 0;
    d.CurLvElim = 0;
    d.CurLvCombos = 0;
    d.CurLvCombos2S = 0;
    d.CurLvCombos3S = 0;
    d.CurLvCombos4S = 0;
    d.CurLvCombos5S = 0;
    d.CurLvHammers = 0;
    d.CurLvDyes = 0;
    d.CurLvElimGroups = 0;
    d.CurLvRevive = false;
    d.CurLvTimeOutRound = 0;
    d.CurLvMerge = 0;
    d.CurLvBomb = 0;
    d.CurLvSwitch = 0;
    d.CurLvHolder = 0;
    d.CurLvGoUp = 0;
    d.CurLvDyeing = 0;
    d.CurLvDyeBlocks = 0;
    d.CurLvDyeProgress = 0;
}

// Also zeroes LastDayBreakRecords, so a value given to BeforeCrossDay is lost once this runs.
void AnalyzeDataManager::ResetForLastDay() {
    Store::AnalyzeData& d = Data();
    d.LastDayCombos = 0;
    d.LastDayCombos2S = 0;
    d.LastDayCombos3S = 0;
    d.LastDayCombos4S = 0;
    d.LastDayCombos5S = 0;
    d.LastDayDyes = 0;
    d.LastDayElim = 0;
    d.LastDayHammers = 0;
    d.LastDayElimGroups = 0;
    d.LastDayRevives = 0;
    d.LastDayStars = 0;
    d.LastDayBestScore = 0;
    d.LastDayBreakRecords = 0;
    d.LastDayGames = 0;
}

void AnalyzeDataManager::BeforeCrossDay(int32_t breakRecords) { Data().LastDayBreakRecords = breakRecords; }

// Clears the per-day counters but none of the LastDay ones, which need ResetForLastDay.
void AnalyzeDataManager::CrossDay(int32_t days) {
    Store::AnalyzeData& d = Data();
    d.StarChestCountDay = 0;
    d.FreeChestCountDay = 0;
    d.GameCountDay = 0;
    d.BombCountDay = 0;
    d.MergeCountDay = 0;
    d.CanReview = true;
    CrossDays = days;
}

void AnalyzeDataManager::AddStarChest() { ++Data().StarChestCountDay; }

void AnalyzeDataManager::AddFreeChest() { ++Data().FreeChestCountDay; }

void AnalyzeDataManager::AddStars(int32_t num) { Data().LastDayStars += num; }

void AnalyzeDataManager::AddElimRound(int32_t num) { Data().ElimCountRound += num; }

void AnalyzeDataManager::UpdateForDyeing(int32_t dyes, int32_t blockDyes) {
    Store::AnalyzeData& d = Data();
    d.DyeingRound += dyes;
    d.CurLvDyeing += dyes;
    d.DyeingBlockRound += blockDyes;
    d.CurLvDyeBlocks += blockDyes;
}

void AnalyzeDataManager::UpdateForGetDyeing() {
    Store::AnalyzeData& d = Data();
    d.DyeProgressRound = true;
    ++d.CurLvDyeProgress;
}

// Acts on a combo count of exactly 1, so a chain that reports 1, 2, 3 is booked as one merge.
void AnalyzeDataManager::UpdateForMerge(int32_t combos) {
    if (combos != 1) return;
    Store::AnalyzeData& d = Data();
    d.MergeRound = true;
    ++d.CurLvMerge;
    ++d.GameMerge;
    ++d.MergeCountDay;
}

void AnalyzeDataManager::UpdateForBomb(int32_t bombs) {
    Store::AnalyzeData& d = Data();
    d.BombRound = true;
    d.CurLvBomb += bombs;
    d.GameBomb += bombs;
    d.BombCountDay += bombs;
}

void AnalyzeDataManager::UpdateForAddBombStar(int32_t stars) { Data().BombStarsRound += stars; }

void AnalyzeDataManager::UpdateForGoUp(int32_t lines) { Data().GoUpRound += lines; }

void AnalyzeDataManager::UpdateForGoUpId(int32_t id) { Data().GoUpIdRound.push_back(id); }

void AnalyzeDataManager::SetHeightBeforeGoUp(int32_t high) { Data().HeightBeforeGoUp = high; }

void AnalyzeDataManager::UpdateForFillGrid(int32_t groupId) { Data().GameFillGroupId = groupId; }

void AnalyzeDataManager::UpdateForShowHolderGuide() {
    Store::AnalyzeData& d = Data();
    ++d.GameHolderShow;
    d.ShowHolderGuide = true;
}

void AnalyzeDataManager::UpdateForAfterSendReplay() { Data().GoUpIdRound.clear(); }

void AnalyzeDataManager::UIOperate(int32_t uiId) { Data().UIOperateRound.push_back(uiId); }

void AnalyzeDataManager::ApplicationPause(bool) { Data().UIOperateRound.push_back(-1); }

bool AnalyzeDataManager::IsFirstGame() const { return Data().GameCount == 1; }

// GameRound counts finished rounds, so the values 3 to 6 are the fourth to seventh rounds of the
// first game.
bool AnalyzeDataManager::InFirstFourRound() const {
    const int32_t round = Data().GameRound;
    return IsFirstGame() && round > 2 && round < 7;
}

bool AnalyzeDataManager::IsGuideScore() const { return IsFirstGame() && Data().GameRound < 3; }

// GameRound 2 to 4 in the first game, 0 to 2 in later ones: there, round 2 gives 3 < 4 and passes,
// round 3 gives 4 and fails.
bool AnalyzeDataManager::IsInNewUserRound() const {
    const int32_t round = Data().GameRound;
    if (IsFirstGame()) return round >= 2 && round <= 4;
    return round + 1 < 4;
}

bool AnalyzeDataManager::IsNoElimHintRound() const { return Data().GameRound == 6; }

bool AnalyzeDataManager::IsNoElimInFiveRound() const { return Data().ElimRoundsInFiveRound == 0; }

bool AnalyzeDataManager::IsNormalRound() const { return Data().FillBlocks >= 0; }

bool AnalyzeDataManager::IsFillBlockRound() const { return Data().FillBlockId > 0; }

// The block id is tested first and so wins over a prop id. After RoundEnd both are 0 and the
// answer would be 2 for any round.
int32_t AnalyzeDataManager::GetRoundTypeId() const {
    if (Data().FillBlockId > 0) return 0;
    if (Data().PropsIdRound > 0) return 1;
    return 2;
}

int32_t AnalyzeDataManager::GetRoundId() const {
    if (Data().FillBlockId > 0) return Data().FillBlockId;
    if (Data().PropsIdRound > 0) return Data().PropsIdRound;
    return 0;
}

// FillBlockPos survives the roll-over, so the block id is checked to keep an earlier placement's
// position out of a prop or revive round.
int32_t AnalyzeDataManager::GetRoundPosId() const { return Data().FillBlockId > 0 ? Data().FillBlockPos : 0; }

}  // namespace Data::Analyze
