/*
 * Supplies the naming table of the binding fields and the rule that stretches a rectangle over its
 * parent. The two share no state: one returns a fixed table, the other writes to the rectangle it
 * is given.
 */
#include "screens/core/UIDefine.h"

#include "engine/ui/RectTransform.h"

namespace UI {

const std::vector<std::pair<std::string, std::string>>& UIDefine::Settings::GenSupports() {
    // Built on the first call and kept for the rest of the run, so the returned reference stays
    // valid. Pairs in a vector keep the order they are written in. Several kinds share a suffix,
    // such as Text and RichText with "Text" or Dropdown and UIDropdown with "Dropdown", so a
    // suffix does not lead back to one kind.
    static const std::vector<std::pair<std::string, std::string>> table = {{"RectTransform", "Trans"},
                                                                           {"GameObject", "Go"},
                                                                           {"Image", "Img"},
                                                                           {"Button", "Btn"},
                                                                           {"Text", "Text"},
                                                                           {"UIToggle", "Toggle"},
                                                                           {"Canvas", "Canvas"},
                                                                           {"RichText", "Text"},
                                                                           {"Animation", "Anim"},
                                                                           {"RewardCell", "RedCell"},
                                                                           {"GiftView", "GiftView"},
                                                                           {"CoinView", "CoinView"},
                                                                           {"WatchAdView", "WatchAdView"},
                                                                           {"CoinViews", "CoinViews"},
                                                                           {"Dropdown", "Dropdown"},
                                                                           {"UIDropdown", "Dropdown"},
                                                                           {"InputField", "InputField"},
                                                                           {"RateStar", "RateStar"},
                                                                           {"ParticleSystem", "ParticleSystem"},
                                                                           {"Toggle", "Toggle"},
                                                                           {"QuestionView", "QuestionView"},
                                                                           {"HelpButtonView", "HelpBtn"}};
    return table;
}

void UIDefine::NormalizeTransform(Engine::RectTransform* rect) {
    if (!rect) return;
    rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect->SetPivot(NormalizePivot);
    // With the anchors in opposite corners of the parent, this is a difference from the parent's
    // size: under a parent 1080 wide, 0 gives a width of 1080 and -20 would give 1060. Anchors and
    // pivot are set first because size and position are measured against them.
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace UI
