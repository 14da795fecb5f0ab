#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/config/ConfigRow.h"
#include "framework/config/PropsType.h"

namespace Config {

// Prop items: kind, icon and text keys.
class ConfPropsItem : public ConfigRow<ConfPropsItem> {
public:
    static constexpr const char* TableName = "propsitem";
    static constexpr const char* ClassName = "ConfPropsItem";
    static constexpr bool HasGet = true;

    int32_t ID = 0;
    PropsType Type = PropsType::None;
    std::string Icon;
    std::string Lang;
    std::string Doc;

    ConfPropsItem() = default;
    // Reads one row's columns in order.
    explicit ConfPropsItem(ConfigLoader& loader) { Read(loader, *this); }

    // The row with the ID, or nullptr.
    static const ConfPropsItem* Get(int32_t id) { return Data.Find(id); }

    // The columns in asset order.
    static const std::vector<ConfigColumn<ConfPropsItem>>& Columns();
};

}  // namespace Config
