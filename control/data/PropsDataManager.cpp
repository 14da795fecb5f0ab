/*
 * Applies each gain or loss of props, stars, lives and coins to the saved props record and reports
 * it for display. AddProps and Consume turn their input into a signed delta for Change, which
 * finds the stored number through Count, writes the saturated sum and passes the old and new
 * values to the effect view manager. No count is cached here, so the store must be loaded before
 * Create, which fills in the numbers still marked as not given.
 */
#include "control/data/PropsDataManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "framework/config/ConfCommon.h"
#include "framework/log/D.h"
#include "framework/store/StoreRoot.h"
#include "presentation/effects/EffectViewManager.h"
#include "presentation/effects/PropsChangeDes.h"

namespace Data::Props {
namespace {
using Config::PropsType;

Store::PropsData& Record() { return *Store::StoreRoot::Inst->Props; }

// Saturating, so that a huge reward cannot wrap a count round to a negative ("not given yet") value.
int32_t AddClamped(int32_t a, int64_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}
}  // namespace

void PropsDataManager::Create() {
    _owned = std::make_unique<PropsDataManager>();
    Instance = _owned.get();
    Instance->InitPropsNum();
    // The saved flag is cleared on each Create, and StarDataManager::CanGenerateStar refuses stars
    // until it is set again.
    Record().StarUnlock = false;
}

void PropsDataManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

int32_t PropsDataManager::HammerCount() const { return Record().HammerCount; }
int32_t PropsDataManager::DyeCount() const { return Record().DyeCount; }
int32_t PropsDataManager::ElimGroupCount() const { return Record().ElimGroupCount; }
int32_t PropsDataManager::StarCount() const { return Record().StarCount; }
int32_t PropsDataManager::LifeCount() const { return Record().LifeCount; }
int32_t PropsDataManager::CoinCount() const { return Record().CoinCount; }
bool PropsDataManager::HammerUnlock() const { return Record().HammerUnlock; }
bool PropsDataManager::DyeUnlock() const { return Record().DyeUnlock; }
bool PropsDataManager::ElimGroupUnlock() const { return Record().ElimGroupUnlock; }
bool PropsDataManager::StarUnlock() const { return Record().StarUnlock; }
bool PropsDataManager::ReviveUnlock() const { return Record().ReviveUnlock; }

void PropsDataManager::InitPropsNum() {
    Store::PropsData& r = Record();
    // The order is the index into PropsInitNum. Stars are left out, so index 3 is lives and index
    // 4 is coins, and an entry inserted in the middle would shift the configured numbers.
    int32_t* counts[] = {&r.HammerCount, &r.DyeCount, &r.ElimGroupCount, &r.LifeCount, &r.CoinCount};
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    const size_t given = common ? common->PropsInitNum.size() : 0;
    for (size_t i = 0; i < std::size(counts); ++i) {
        // Zero is a real count, that of a player who has used everything up, so only negative
        // values are filled.
        if (*counts[i] >= 0) continue;
        if (i < given) {
            // A negative configured count would be read as "not given" again at the next start.
            *counts[i] = std::max(0, common->PropsInitNum[i]);
        } else {
            // Left "not given", so that a later start with a complete configuration hands it out.
            D::Error("[PropsDataManager] No initial count for prop {0}, left for the next start", static_cast<int32_t>(i));
        }
    }
}

int32_t* PropsDataManager::Count(PropsType type) {
    Store::PropsData& r = Record();
    switch (type) {
        case PropsType::Hammer: return &r.HammerCount;
        case PropsType::Dye: return &r.DyeCount;
        case PropsType::ElimGroup: return &r.ElimGroupCount;
        case PropsType::Star: return &r.StarCount;
        case PropsType::Life: return &r.LifeCount;
        case PropsType::Coin: return &r.CoinCount;
        default: return nullptr;
    }
}

// A type without a stored count still sends a report, with 0 as both the old and the new number.
void PropsDataManager::Change(PropsType type, int32_t delta, Pfx::PropsChangeReason reason) {
    int32_t oldNum = 0;
    int32_t newNum = 0;
    if (int32_t* count = Count(type)) {
        oldNum = *count;
        newNum = AddClamped(oldNum, delta);
        *count = newNum;
    }
    if (Pfx::EffectViewManager::Instance)
        Pfx::EffectViewManager::Instance->AddPropsChangeDes(Pfx::PropsChangeDes(type, oldNum, newNum, reason));
}

void PropsDataManager::AddProps(PropsType type, int32_t count, Pfx::PropsChangeReason reason) {
    Change(type, count, reason);
}

void PropsDataManager::AddProps(const std::vector<std::optional<Config::ConfigIdCount>>& props, int32_t removeNum,
                                Pfx::PropsChangeReason reason) {
    const int32_t length = static_cast<int32_t>(props.size());
    // Clamping keeps the result between 0 and length: of 5 entries, removeNum 2 grants the first
    // 3, removeNum 9 grants none and a negative removeNum grants all 5.
    const int32_t granted = length - std::clamp(removeNum, 0, length);
    for (int32_t i = 0; i < granted; ++i) {
        const std::optional<Config::ConfigIdCount>& entry = props[static_cast<size_t>(i)];
        const Config::ConfPropsItem* item = entry ? Config::ConfPropsItem::Get(entry->Id) : nullptr;
        if (item == nullptr) {
            D::Error("[PropsDataManager] Props is null");
            continue;
        }
        // Each entry is a change of its own, so a type listed twice is reported twice.
        AddProps(item->Type, entry->Count, reason);
    }
}

void PropsDataManager::Consume(PropsType type, int32_t count, Pfx::PropsChangeReason reason) {
    // A count below 0 would read as "not given yet" and hand the initial props out again at the next start.
    int32_t delta = -static_cast<int32_t>(std::clamp<int64_t>(count, std::numeric_limits<int32_t>::min() + 1,
                                                              std::numeric_limits<int32_t>::max()));
    // Limits the loss to what is there: with 3 stored and 5 asked, delta goes from -5 to -3 and
    // the count ends at 0. A count still at -1 gives a limit of 0, so it stays marked as not
    // given.
    if (const int32_t* current = Count(type)) delta = std::max(delta, -std::max(0, *current));
    Change(type, delta, reason);
}

void PropsDataManager::Reload() {
    IsUsingProps = false;
    UseType = PropsType::None;
    IsSelect = false;
    SelectPos = {-1, -1};
}

void PropsDataManager::SetSelectState(bool isSelect, Play::CellPos pos) {
    IsSelect = isSelect;
    SelectPos = pos;
}

int32_t PropsDataManager::GetPropsId(PropsType type) {
    const int32_t n = static_cast<int32_t>(type);
    // A type numbered outside Hammer to Coin gets 0 rather than an id next to the real ones.
    return n >= static_cast<int32_t>(PropsType::Hammer) && n <= static_cast<int32_t>(PropsType::Coin) ? n + 99 : 0;
}

const Config::ConfPropsItem* PropsDataManager::GetConfig(PropsType type) const {
    return Config::ConfPropsItem::Get(GetPropsId(type));
}

bool PropsDataManager::CanReviveUnlock(int32_t count, int32_t lv) const {
    // From a count of 2 the level does not matter while the revive is locked; with a lower count
    // the level must reach the entry at index 4 of PropsUnlockLv.
    if (count > 1 && !ReviveUnlock()) return true;
    if (ReviveUnlock()) return false;
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    return common != nullptr && common->PropsUnlockLv.size() > 4 && lv >= common->PropsUnlockLv[4];
}

}  // namespace Data::Props
