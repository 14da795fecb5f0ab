#pragma once
#include <memory>

#include "framework/store/AbstractStoreRoot.h"
#include "framework/store/AnalyzeData.h"
#include "framework/store/CommonData.h"
#include "framework/store/GameData.h"
#include "framework/store/GuideData.h"
#include "framework/store/LevelData.h"
#include "framework/store/PlayData.h"
#include "framework/store/PropsData.h"
#include "framework/store/QuestionData.h"
#include "framework/store/RandomData.h"
#include "framework/store/RateUsData.h"
#include "framework/store/SettingsData.h"
#include "framework/store/ShopData.h"
#include "framework/store/StarData.h"
#include "framework/store/StoreJson.h"
#include "framework/store/TaskData.h"
#include "framework/store/TimerData.h"

namespace Store {

// The whole saved state: one record per area of the game. The process-wide tree is StoreRoot::Inst; data
// managers read and change its records in place, and StoreManager::Save writes it out.
class StoreRoot : public AbstractStoreRoot {
public:
    // The loaded tree (set by StoreManager::Init, or Create/Install in tests); owned here until Release.
    static inline StoreRoot* Inst = nullptr;

    // Installs a new tree with every record at its reset values.
    static void Create();
    // Takes ownership of the tree and makes it Inst (replacing any earlier one).
    static void Install(std::unique_ptr<StoreRoot> root);
    // Drops the tree; Inst becomes nullptr.
    static void Release();
    // The play record of the loaded tree, or nullptr when no saved state is loaded (tools, model-only tests).
    static PlayData* PlayRecord() { return Inst ? Inst->Play.get() : nullptr; }

    // Records; none only between parsing and Init.
    std::unique_ptr<AnalyzeData> Analyze;
    std::unique_ptr<CommonData> Common;
    std::unique_ptr<GameData> Game;
    std::unique_ptr<GuideData> Guide;
    std::unique_ptr<LevelData> Level;
    std::unique_ptr<PlayData> Play;
    std::unique_ptr<PropsData> Props;
    std::unique_ptr<QuestionData> Question;
    std::unique_ptr<RandomData> Random;
    std::unique_ptr<RateUsData> RateUs;
    std::unique_ptr<SettingsData> Settings;
    std::unique_ptr<ShopData> Shop;
    std::unique_ptr<StarData> Star;
    std::unique_ptr<TaskData> Task;
    std::unique_ptr<TimerData> Timer;

    // Creates each missing record: its constructor's values, then its Reset.
    void Init() override;
    // Resets every record, the common record included.
    void Reset() override;

    // The tree as one object: "Version" and the 15 records (null for a missing one).
    void ToJson(Json& out) const;
    // Reads "Version" and each record that is present and not null into a new record; throws
    // StoreJson::Error when a record or field has the wrong type.
    void FromJson(const Json& in);

private:
    static inline std::unique_ptr<StoreRoot> _owned;
};

}  // namespace Store
