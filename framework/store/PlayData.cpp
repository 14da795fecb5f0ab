#include "framework/store/PlayData.h"

#include <exception>
#include <string>

#include "engine/Log.h"
#include "puzzle/model/PlayToken.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("RotateUnlock", self.RotateUnlock);
    v("NextUnlock", self.NextUnlock);
    v("NoHintRound", self.NoHintRound);
    v("RoundAfterHintShow", self.RoundAfterHintShow);
    v("HintShowNum", self.HintShowNum);
    v("FillScore", self.FillScore);
    v("GoodJobRounds", self.GoodJobRounds);
    v("MaxGoodJobRounds", self.MaxGoodJobRounds);
    v("IsPlayHintDelay", self.IsPlayHintDelay);
    v("MergeUnlock", self.MergeUnlock);
    v("BombStarUnlock", self.BombStarUnlock);
    v("NextClickNum", self.NextClickNum);
    v("NextShowNum", self.NextShowNum);
    v("LightningCD", self.LightningCD);
    v("DealVersion130", self.DealVersion130);
    v("LowScore", self.LowScore);
    v("PlayToken", self.PlayToken);
}
}  // namespace

void PlayData::Reset() {
    RotateUnlock = false;
    NextUnlock = false;
    NoHintRound = 0;
    RoundAfterHintShow = 0;
    FillScore = 0;
    GoodJobRounds = 0;
    MaxGoodJobRounds = 0;
    IsPlayHintDelay = false;
    MergeUnlock = false;
    BombStarUnlock = false;
    NextClickNum = 0;
    NextShowNum = 0;
    LightningCD = 1;
    DealVersion130 = false;
    ResetPlayToken(PlayToken);
    // Kept across resets: HintShowNum, LowScore.
}

void PlayData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void PlayData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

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
