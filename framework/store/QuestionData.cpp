#include "framework/store/QuestionData.h"

namespace Store {
namespace {
// Every field with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Fields(Self& self, Visitor&& v) {
    v("Feedback", self.Feedback);
    v("Sex", self.Sex);
    v("Age", self.Age);
    v("HadQuestion", self.HadQuestion);
    v("Answers", self.Answers);
    v("StrAnswers", self.StrAnswers);
    v("ShowQuestion", self.ShowQuestion);
    v("SendNewUserQuestion", self.SendNewUserQuestion);
    v("ShowLowQuestion", self.ShowLowQuestion);
    v("ShowHighQuestion", self.ShowHighQuestion);
    v("ShowReturnQuestion", self.ShowReturnQuestion);
}
}  // namespace

void QuestionData::Reset() {
    Feedback.clear();
    Sex.clear();
    Age.clear();
    HadQuestion = false;
    Answers.emplace();
    StrAnswers.emplace();
    ShowQuestion = false;
    SendNewUserQuestion = false;
    ShowLowQuestion = false;
    ShowHighQuestion = false;
    ShowReturnQuestion = false;
}

void QuestionData::ToJson(Json& out) const { Fields(*this, StoreJson::Writer{out}); }

void QuestionData::FromJson(const Json& in) { Fields(*this, StoreJson::Reader{in}); }

}  // namespace Store
