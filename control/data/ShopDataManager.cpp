/*
 * Builds the shop's lookups from the store table and the saved record, then answers queries from
 * them. Init must run first: it fills the gift set, the Iap map, the watch-ad id and the cool-down
 * length that GetGiftFlag, IdOfIap, WatchAdId and SetAdTime use. Unlocks and the ad time live in
 * the saved record itself.
 */
#include "control/data/ShopDataManager.h"

#include "framework/config/ConfCommon.h"
#include "framework/config/ConfStore.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"

namespace Data::Shop {
namespace {
using Message::MessageCmd;
using Message::Messager;

Store::ShopData& Record() { return *Store::StoreRoot::Inst->Shop; }

constexpr int32_t ShopUnlockAbove = 9999;
constexpr int32_t WatchAdType = 2;
}  // namespace

void ShopDataManager::Create() {
    _owned = std::make_unique<ShopDataManager>();
    Instance = _owned.get();
    Instance->_watchADId = -1;
    Instance->Init();
}

void ShopDataManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

void ShopDataManager::Init() {
    Store::ShopData& r = Record();
    // A stored record without the list holds none; it reads, and is saved from now on, as empty.
    if (!r.Gifts) r.Gifts.emplace();
    _gifts.clear();
    _gifts.insert(r.Gifts->begin(), r.Gifts->end());

    _iapToId.clear();
    for (const Config::ConfStore& row : Config::ConfStore::Data) {
        if (_iapToId.count(row.Iap) != 0) {
            D::Error("重复Iap:" + row.Iap);
            continue;
        }
        // The first matching row in table order wins, and a row skipped above for its repeated Iap
        // is not considered.
        if (row.Type == WatchAdType && _watchADId < 0) _watchADId = row.ID;
        _iapToId.emplace(row.Iap, row.ID);
    }

    UpdateForLevel(1);
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    _adCD = common ? common->ShopAdCD : 0;
    // The shop starts locked after each Init, while ShopAdUnlock keeps its saved value.
    if (r.ShopUnlock) r.ShopUnlock = false;
}

bool ShopDataManager::ShopUnlock() const { return Record().ShopUnlock; }

bool ShopDataManager::ShopAdUnlock() const { return Record().ShopAdUnlock; }

Utils::DateTime ShopDataManager::AdTimes() const { return Record().AdTimes; }

void ShopDataManager::UpdateForLevel(int32_t lv) {
    Store::ShopData& r = Record();
    // Testing the flag as well sends OnShopUnlock only on the change from locked to unlocked.
    if (lv > ShopUnlockAbove && !r.ShopUnlock) {
        r.ShopUnlock = true;
        Messager::Dispatch(MessageCmd::OnShopUnlock);
    }
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    if (!r.ShopAdUnlock && common != nullptr && lv >= common->UnlockShopAdLv) r.ShopAdUnlock = true;
}

bool ShopDataManager::GetGiftFlag(int32_t id) const { return _gifts.count(id) != 0; }

void ShopDataManager::SetAdTime() {
    // Stores the end of the cool-down, not its start, and does so before the dispatch so that
    // listeners read the new time.
    Record().AdTimes = Utils::DateTime::Now().AddSeconds(_adCD);
    Messager::Dispatch(MessageCmd::OnShopAdTimeChange);
}

int32_t ShopDataManager::IdOfIap(const std::string& iap) const {
    const auto it = _iapToId.find(iap);
    return it == _iapToId.end() ? -1 : it->second;
}

}  // namespace Data::Shop
