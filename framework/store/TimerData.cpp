#include "framework/store/TimerData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("RoundTimer", self.RoundTimer);
    v("LvTimer", self.LvTimer);
    v("GameTimer", self.GameTimer);
    v("TodayTimer", self.TodayTimer);
    v("FailToStartTimer", self.FailToStartTimer);
    v("Timer", self.Timer);
    v("RoundS", self.RoundS);
    v("LvTimeS", self.LvTimeS);
    v("GameTimeS", self.GameTimeS);
    v("TodayTimeS", self.TodayTimeS);
    v("LastTodayTimeS", self.LastTodayTimeS);
    v("LastTodayTotalTimeS", self.LastTodayTotalTimeS);
}
}  // namespace

void TimerData::Reset() {
    RoundTimer = 0;
    LvTimer = 0;
    GameTimer = 0;
    TodayTimer = -1;
    FailToStartTimer = Utils::DateTime::Now();
    Timer = -1;
    RoundS = 0;
    LvTimeS = 0;
    GameTimeS = 0;
    TodayTimeS = 0;
    LastTodayTimeS = 0;
    LastTodayTotalTimeS = 0;
}

void TimerData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void TimerData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
