#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/store/StoreFields.h"

namespace Store {

// Saved record "Question". Questionnaire answers, feedback text and which questionnaires were shown.
// Field initial values are those a stored record keeps for a key it lacks; Reset gives a new game's.
class QuestionData : public StoreRecord<QuestionData> {
public:
    std::string Feedback;
    std::string Sex;
    std::string Age;
    bool HadQuestion = false;
    std::optional<std::vector<int32_t>> Answers;
    std::optional<std::vector<std::string>> StrAnswers;
    bool ShowQuestion = false;
    bool SendNewUserQuestion = false;
    bool ShowLowQuestion = false;
    bool ShowHighQuestion = false;
    bool ShowReturnQuestion = false;

    // Key, member and reset rule of every field, in file order: Reset, ToJson and FromJson derive from it.
    static const StoreFieldList<QuestionData>& Fields();
};

}  // namespace Store
