#include "framework/store/TaskData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("RedTaskNum", self.RedTaskNum);
    v("YellowTaskNum", self.YellowTaskNum);
    v("BlueTaskNum", self.BlueTaskNum);
    v("RotateTaskNum", self.RotateTaskNum);
    v("ScoreTaskNum", self.ScoreTaskNum);
}
}  // namespace

void TaskData::Reset() {
    RedTaskNum = -2;
    YellowTaskNum = -2;
    BlueTaskNum = -2;
    RotateTaskNum = -2;
    ScoreTaskNum = -2;
}

void TaskData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void TaskData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
