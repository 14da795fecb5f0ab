#pragma once
#include <cstdint>
#include <vector>

#include "framework/config/ConfigRow.h"

namespace Config {

// Questions of the questionnaire pages.
class ConfQuestionnaire : public ConfigRow<ConfQuestionnaire> {
public:
    static constexpr const char* TableName = "questionnaire";
    static constexpr const char* ClassName = "ConfQuestionnaire";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    int32_t Type = 0;
    int32_t QuestionId = 0;
    std::vector<int32_t> ChooseId;

    ConfQuestionnaire() = default;
    // Reads one row's columns in order.
    explicit ConfQuestionnaire(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfQuestionnaire* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfQuestionnaire>>& Columns();
};

}  // namespace Config
