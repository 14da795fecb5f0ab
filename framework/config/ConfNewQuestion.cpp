/*
 * Maps the newquestion table to row fields: one QuestionId per row, with ChooseId as a list that
 * may be empty.
 */
#include "framework/config/ConfNewQuestion.h"

namespace Config {

const std::vector<ConfigColumn<ConfNewQuestion>>& ConfNewQuestion::Columns() {
    static const std::vector<ConfigColumn<ConfNewQuestion>> columns = {
        {"ID", &ConfNewQuestion::ID},
        {"QuestionId", &ConfNewQuestion::QuestionId},
        {"ChooseId", &ConfNewQuestion::ChooseId},
    };
    return columns;
}

}  // namespace Config
