/*
 * Describes the layout of the global settings row as a list of column names and member pointers.
 * The row constructor in the header passes the loader to Read, which takes the columns in order.
 * The list therefore has to follow the asset, whatever order the members are declared in.
 */
#include "framework/config/ConfCommon.h"

namespace Config {

// The list is built on the first call and the same object is returned afterwards, so the reference
// stays valid until static destruction.
const std::vector<ConfigColumn<ConfCommon>>& ConfCommon::Columns() {
    // The compiler can't check a name against its member: LowScore and HighScore are both int32_t,
    // so swapping their pointers would still build but exchange the two values.
    static const std::vector<ConfigColumn<ConfCommon>> columns = {
        {"ID", &ConfCommon::ID},
        {"GridX", &ConfCommon::GridX},
        {"GridY", &ConfCommon::GridY},
        {"PlaceElementScore", &ConfCommon::PlaceElementScore},
        {"EliminateOneScore", &ConfCommon::EliminateOneScore},
        {"ColorMinInBlock", &ConfCommon::ColorMinInBlock},
        {"LowRate", &ConfCommon::LowRate},
        {"HighRate", &ConfCommon::HighRate},
        {"DailyStar", &ConfCommon::DailyStar},
        {"OverLevelChest", &ConfCommon::OverLevelChest},
        {"ResetLevels", &ConfCommon::ResetLevels},
        {"ReachLevels", &ConfCommon::ReachLevels},
        {"Vibrate", &ConfCommon::Vibrate},
        {"BestScoreShowScore", &ConfCommon::BestScoreShowScore},
        {"RateUsShow", &ConfCommon::RateUsShow},
        {"QuestionShow", &ConfCommon::QuestionShow},
        {"QuestionReward", &ConfCommon::QuestionReward},
        {"PropsUnlockLv", &ConfCommon::PropsUnlockLv},
        {"PropsInitNum", &ConfCommon::PropsInitNum},
        {"UnlockBannerLv", &ConfCommon::UnlockBannerLv},
        {"UnlockShopAdLv", &ConfCommon::UnlockShopAdLv},
        {"ShopAdCD", &ConfCommon::ShopAdCD},
        {"LowHighQuLv", &ConfCommon::LowHighQuLv},
        {"GuideTip", &ConfCommon::GuideTip},
        {"GoodJobRound", &ConfCommon::GoodJobRound},
        {"GoodJobDelay", &ConfCommon::GoodJobDelay},
        {"BombScore", &ConfCommon::BombScore},
        {"BlockCoin", &ConfCommon::BlockCoin},
        {"LowLimit", &ConfCommon::LowLimit},
        {"LowScore", &ConfCommon::LowScore},
        {"HighScore", &ConfCommon::HighScore},
        {"MinScoreBest", &ConfCommon::MinScoreBest},
        {"MaxScoreBest", &ConfCommon::MaxScoreBest},
        {"DyeingProgress", &ConfCommon::DyeingProgress},
    };
    return columns;
}

}  // namespace Config
