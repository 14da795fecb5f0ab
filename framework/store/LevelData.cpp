#include "framework/store/LevelData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("CurLevel", self.CurLevel);
    v("CurScore", self.CurScore);
    v("LastScore", self.LastScore);
    v("CurChestLevel", self.CurChestLevel);
    v("StartLv", self.StartLv);
    v("StartIndex", self.StartIndex);
    v("StartBestScore", self.StartBestScore);
    v("NextChestLevel", self.NextChestLevel);
    v("LevelChestUnlock", self.LevelChestUnlock);
    v("BestScore", self.BestScore);
    v("IsBreakRecord", self.IsBreakRecord);
    v("IsLastBreakRecord", self.IsLastBreakRecord);
    v("LastBestScoreCount", self.LastBestScoreCount);
    v("BreakRecordCountDay", self.BreakRecordCountDay);
    v("TotalScoreDay", self.TotalScoreDay);
}
}  // namespace

void LevelData::Reset() {
    CurLevel = 1;
    CurScore = 0;
    LastScore = 0;
    CurChestLevel = 0;
    StartLv = 1;
    StartIndex = -1;
    StartBestScore = 1000;
    NextChestLevel = 0;
    LevelChestUnlock = false;
    BestScore = 0;
    IsBreakRecord = true;
    IsLastBreakRecord = true;
    BreakRecordCountDay = 0;
    TotalScoreDay = 0;
    // Kept across resets: LastBestScoreCount.
}

void LevelData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void LevelData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
