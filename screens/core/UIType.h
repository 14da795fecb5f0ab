#pragma once
#include <cstdint>
#include <string>

namespace UI {

// Page identifiers. None and Test are never registered.
enum class UIType : int32_t {
    None = 0,
    Test = 1,
    GameFail = 2,
    GamePlay = 3,
    PlayPfx = 4,
    EffectPfx = 5,
    MainPanel = 6,
    PropsPreview = 7,
    Message = 8,
    MessageIcon = 9,
    MessageAnim = 10,
    ChestReward = 11,
    LevelUp = 12,
    GameShop = 13,
    PropsBuy = 14,
    PreloadAd = 15,
    RateUs = 16,
    Questionnaire = 17,
    QuestionMessage = 18,
    HomePanel = 19,
    TopPanel = 20,
    Settings = 21,
    GameBestFail = 22,
    QuestionNewUser = 23,
    QuestionReturn = 24,
    FeedBack = 25,
    PlayRecord = 26,
    Debug = 27,
    GuideInfo = 28,
    Help = 29,
};

// The member name of a page identifier, for log lines and the screen dump ("Settings"); a value outside the
// enumeration gives its number.
std::string UITypeName(UIType type);
// The identifier of a member name; false when the name is none of them.
bool UITypeFromName(const std::string& name, UIType& out);

}  // namespace UI
