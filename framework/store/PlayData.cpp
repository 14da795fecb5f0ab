#include "framework/store/PlayData.h"

namespace Store {

const StoreFieldList<PlayData>& PlayData::Fields() {
    using namespace StoreReset;
    static const StoreFieldList<PlayData> fields = {
        {"RotateUnlock", &PlayData::RotateUnlock, false},
        {"NextUnlock", &PlayData::NextUnlock, false},
        {"NoHintRound", &PlayData::NoHintRound, 0},
        {"RoundAfterHintShow", &PlayData::RoundAfterHintShow, 0},
        {"HintShowNum", &PlayData::HintShowNum, Keep{}},
        {"FillScore", &PlayData::FillScore, 0},
        {"GoodJobRounds", &PlayData::GoodJobRounds, 0},
        {"MaxGoodJobRounds", &PlayData::MaxGoodJobRounds, 0},
        {"IsPlayHintDelay", &PlayData::IsPlayHintDelay, false},
        {"MergeUnlock", &PlayData::MergeUnlock, false},
        {"BombStarUnlock", &PlayData::BombStarUnlock, false},
        {"NextClickNum", &PlayData::NextClickNum, 0},
        {"NextShowNum", &PlayData::NextShowNum, 0},
        {"LightningCD", &PlayData::LightningCD, 1},
        {"DealVersion130", &PlayData::DealVersion130, false},
        {"LowScore", &PlayData::LowScore, Keep{}},
        // The saved game in progress has its own reset rule.
        {"PlayToken", &PlayData::PlayToken, &PlayData::ResetPlayToken},
    };
    return fields;
}

void PlayData::ResetPlayToken(Json& token) {
    Json reset = Json::object();
    if (token.is_object()) {
        auto version = token.find("Version");
        if (version != token.end()) reset["Version"] = *version;
    }
    token = std::move(reset);
}

}  // namespace Store
