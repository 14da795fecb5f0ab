#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "framework/store/ShopData.h"
#include "framework/util/DateTime.h"

namespace Data::Shop {

// The coin shop's saved record: its unlocks, the gifts already granted and the watch-ad item's cool-down.
class ShopDataManager {
public:
    static inline ShopDataManager* Instance = nullptr;

    // Constructs Instance and runs Init.
    static void Create();
    static void Release();
    // Reads the granted gifts and the store table (a repeated Iap key is logged and left out), then the unlocks.
    void Init();

    bool ShopUnlock() const;
    bool ShopAdUnlock() const;
    Utils::DateTime AdTimes() const;

    // The shop unlocks above level 9999; the free watch-ad item from ConfCommon.UnlockShopAdLv.
    void UpdateForLevel(int32_t lv);
    // Whether the store id was already granted as a gift.
    bool GetGiftFlag(int32_t id) const;
    // The watch-ad item cools down for ShopAdCD seconds from now.
    void SetAdTime();

    // The first store row of type 2, or -1.
    int32_t WatchAdId() const { return _watchADId; }
    // The store id of an Iap key, or -1.
    int32_t IdOfIap(const std::string& iap) const;
    int32_t AdCD() const { return _adCD; }

private:
    std::set<int32_t> _gifts;
    std::map<std::string, int32_t> _iapToId;
    int32_t _adCD = 0;
    int32_t _watchADId = -1;

    static inline std::unique_ptr<ShopDataManager> _owned;
};

}  // namespace Data::Shop
