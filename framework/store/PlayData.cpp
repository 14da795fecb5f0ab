#include "framework/store/PlayData.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "puzzle/model/PlayToken.h"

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
    // The model owns the token's reset (Version and the panel tokens' RotateDir survive it); a token that
    // does not read as one is replaced by a new empty token.
    Data::Play::PlayToken typed;
    if (token.is_object()) {
        try {
            typed.FromJson(token);
        } catch (const std::exception& e) {
            Engine::Log::Warning(std::string("[PlayData] Saved game is not readable, reset to an empty one: ") +
                                 e.what());
            typed = Data::Play::PlayToken{};
        }
    }
    typed.Reload();
    token = typed.ToJson();
}

}  // namespace Store
