#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "framework/config/ConfPropsItem.h"
#include "framework/config/ConfigIdCount.h"
#include "framework/config/PropsType.h"
#include "framework/store/PropsData.h"
#include "presentation/effects/PropsChangeReason.h"
#include "puzzle/model/CellPos.h"

namespace Data::Props {

// The player's props, stars, lives and coins in the saved props record, and the props mode in which a prop is
// aimed at the board. Every count change is handed to the effect view manager, which decides when the pages
// hear of it. A negative saved count stands for "not given yet": the start hands out the configured count.
class PropsDataManager {
public:
    static inline PropsDataManager* Instance = nullptr;

    // Constructs Instance, fills the counts that were never given and clears StarUnlock.
    static void Create();
    static void Release();

    int32_t HammerCount() const;
    int32_t DyeCount() const;
    int32_t ElimGroupCount() const;
    int32_t StarCount() const;
    int32_t LifeCount() const;
    int32_t CoinCount() const;
    bool HammerUnlock() const;
    bool DyeUnlock() const;
    bool ElimGroupUnlock() const;
    bool StarUnlock() const;
    bool ReviveUnlock() const;
    bool PropsUnlock() const { return HammerUnlock(); }

    // Props mode (not saved).
    bool IsUsingProps = false;
    Config::PropsType UseType = Config::PropsType::None;
    bool IsSelect = false;
    Play::CellPos SelectPos{-1, -1};

    // Adds count to one prop type; other types change nothing and report 0 to 0.
    void AddProps(Config::PropsType type, int32_t count, Pfx::PropsChangeReason reason);
    // Adds a reward list but its last removeNum entries; an entry without a prop item row is logged and skipped.
    void AddProps(const std::vector<std::optional<Config::ConfigIdCount>>& props, int32_t removeNum,
                  Pfx::PropsChangeReason reason);
    // Takes count from one prop type; the stored count never goes below 0.
    void Consume(Config::PropsType type, int32_t count, Pfx::PropsChangeReason reason);
    // Props mode off.
    void Reload();
    void SetSelectState(bool isSelect, Play::CellPos pos);
    // The prop's item id: type + 99 for Hammer to Coin, else 0.
    static int32_t GetPropsId(Config::PropsType type);
    const Config::ConfPropsItem* GetConfig(Config::PropsType type) const;
    // Whether the ending event counts the revive as about to unlock.
    bool CanReviveUnlock(int32_t count, int32_t lv) const;
    // No prop unlocks with the level.
    void UpdateForLevel(int32_t lv) {}

private:
    void InitPropsNum();
    // The saved count of the type, or nullptr for a type without one.
    static int32_t* Count(Config::PropsType type);
    void Change(Config::PropsType type, int32_t delta, Pfx::PropsChangeReason reason);

    static inline std::unique_ptr<PropsDataManager> _owned;
};

}  // namespace Data::Props
