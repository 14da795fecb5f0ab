#pragma once
#include <cstdint>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Play". Unlocks and hint counters of the board, and the saved game in progress (PlayToken).
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class PlayData : public StoreRecord<PlayData> {
public:
    bool RotateUnlock = false;
    bool NextUnlock = false;
    int32_t NoHintRound = 0;
    int32_t RoundAfterHintShow = 0;
    int32_t HintShowNum = 0;
    int32_t FillScore = 0;
    int32_t GoodJobRounds = 0;
    int32_t MaxGoodJobRounds = 0;
    bool IsPlayHintDelay = false;
    bool MergeUnlock = false;
    bool BombStarUnlock = false;
    int32_t NextClickNum = 0;
    int32_t NextShowNum = 0;
    int32_t LightningCD = 0;
    bool DealVersion130 = false;
    bool LowScore = false;
    Json PlayToken = Json::object();

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<PlayData>& Fields();

    // The saved game in progress, kept as the JSON object the puzzle model writes and reads. A reset is the
    // model's own (PlayToken::Reload): the token is emptied, its Version and the panel tokens' RotateDir kept.
    static void ResetPlayToken(Json& token);
};

}  // namespace Store
