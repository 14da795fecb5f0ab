/*
 * Maps the questionnaire table to row fields; unlike ConfNewQuestion it has a Type column, which
 * sits between ID and QuestionId.
 */
#include "framework/config/ConfQuestionnaire.h"

namespace Config {

const std::vector<ConfigColumn<ConfQuestionnaire>>& ConfQuestionnaire::Columns() {
    static const std::vector<ConfigColumn<ConfQuestionnaire>> columns = {
        {"ID", &ConfQuestionnaire::ID},
        {"Type", &ConfQuestionnaire::Type},
        {"QuestionId", &ConfQuestionnaire::QuestionId},
        {"ChooseId", &ConfQuestionnaire::ChooseId},
    };
    return columns;
}

}  // namespace Config
