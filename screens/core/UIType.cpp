/*
 * Converts page identifiers to names and back through one table indexed by the enum value; the way
 * back is a linear, case-sensitive search.
 */
#include "screens/core/UIType.h"

#include <array>
#include <utility>

namespace UI {
namespace {

// The order must match UIType. A missing entry would shift later names and leave a null pointer at
// the end.
constexpr std::array<const char*, 30> kNames = {
    "None",         "Test",         "GameFail",        "GamePlay",       "PlayPfx",         "EffectPfx",  "MainPanel",
    "PropsPreview", "Message",      "MessageIcon",     "MessageAnim",    "ChestReward",     "LevelUp",    "GameShop",
    "PropsBuy",     "PreloadAd",    "RateUs",          "Questionnaire",  "QuestionMessage", "HomePanel",  "TopPanel",
    "Settings",     "GameBestFail", "QuestionNewUser", "QuestionReturn", "FeedBack",        "PlayRecord", "Debug",
    "GuideInfo",    "Help"};

}  // namespace

std::string UITypeName(UIType type) {
    const auto value = static_cast<int32_t>(type);
    if (value >= 0 && static_cast<size_t>(value) < kNames.size()) return kNames[static_cast<size_t>(value)];
    return std::to_string(value);
}

// On failure out keeps its old value. Numbers written by UITypeName, such as "30", are not read
// back.
bool UITypeFromName(const std::string& name, UIType& out) {
    for (size_t i = 0; i < kNames.size(); ++i) {
        if (name == kNames[i]) {
            out = static_cast<UIType>(static_cast<int32_t>(i));
            return true;
        }
    }
    return false;
}

}  // namespace UI
