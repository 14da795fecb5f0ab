#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Questions of the new-player questionnaire.
class ConfNewQuestion : public ConfigRow<ConfNewQuestion> {
public:
    static constexpr const char* TableName = "newquestion";
    static constexpr const char* ClassName = "ConfNewQuestion";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t QuestionId = 0;
    std::vector<int32_t> ChooseId;

    ConfNewQuestion() = default;
    // Reads one row's columns in order.
    explicit ConfNewQuestion(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfNewQuestion* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfNewQuestion>>& Columns();
};

}  // namespace Config
