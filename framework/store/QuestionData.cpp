/*
 * Binds the "Question" record's answers and flags to JSON keys and reset rules used by the
 * StoreRecord base.
 */
#include "framework/store/QuestionData.h"

namespace Store {

const StoreFieldList<QuestionData>& QuestionData::Fields() {
    using namespace StoreReset;
    // Empty acts by type: the three texts are cleared, while Answers and StrAnswers become
    // existing empty lists, so after a Reset they are no longer written as null.
    static const StoreFieldList<QuestionData> fields = {
        {"Feedback", &QuestionData::Feedback, Empty{}},
        {"Sex", &QuestionData::Sex, Empty{}},
        {"Age", &QuestionData::Age, Empty{}},
        {"HadQuestion", &QuestionData::HadQuestion, false},
        {"Answers", &QuestionData::Answers, Empty{}},
        {"StrAnswers", &QuestionData::StrAnswers, Empty{}},
        {"ShowQuestion", &QuestionData::ShowQuestion, false},
        {"SendNewUserQuestion", &QuestionData::SendNewUserQuestion, false},
        {"ShowLowQuestion", &QuestionData::ShowLowQuestion, false},
        {"ShowHighQuestion", &QuestionData::ShowHighQuestion, false},
        {"ShowReturnQuestion", &QuestionData::ShowReturnQuestion, false},
    };
    return fields;
}

}  // namespace Store
