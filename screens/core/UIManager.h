#pragma once
#include <cstdint>
#include <map>
#include <string>

#include "engine/scene/Ref.h"
#include "screens/core/AbstractUIManager.h"

namespace Engine {
class Animation;
}

namespace UI {

// The game's screen manager, a component of the root object: the page table of the game, the openings of the
// dialog pages with their argument lists, the home-page and loading flags, the button-forbid counter of the
// tutorial and the named animations.
class UIManager : public UI::Core::AbstractUIManager {
public:
    // The screen manager, set when the component is created and cleared when it is destroyed.
    static inline UIManager* Instance = nullptr;

    // True while the home page is open.
    bool IsOpenHomePanel = false;
    // True until the loading screen closes.
    bool IsOpenLoading = true;

    // Registers the 28 page descriptions.
    void LoadInfo();
    // On a screen of low aspect ratio the root canvas matches the height; otherwise the authored match stays.
    void ResizeMatch(bool isLow);

    void ShowMessage(const std::string& text, PageArgs::Callback yes, PageArgs::Callback no, bool yesOnly,
                     const std::string& yesKey);
    void ShowAnimationMessage(const std::string& text, PageArgs::Callback yes, PageArgs::Callback no, bool yesOnly,
                              const std::string& animationPath, const std::string& yesKey, const std::string& noKey);
    void ShowQuestionMessage(const std::string& text, PageArgs::Callback yes, PageArgs::Callback no, bool yesOnly,
                             const std::string& spriteName, const std::string& yesKey, const std::string& noKey);
    // Opens PropsBuy with [id, count, price, have, yes, advertisement, yes only, paying prop].
    template <class TPropsType>
    void ShowPropsBuyMessage(int32_t propItemId, int32_t price, int32_t have, PageArgs::Callback yes, int32_t count,
                             PageArgs::Callback watchAd, bool yesOnly, TPropsType propsType) {
        OpenPage(UIType::PropsBuy,
                 PageArgs(propItemId, count, price, have, std::move(yes), std::move(watchAd), yesOnly, propsType));
    }
    void ShowRateUs(PageArgs::Callback quit);
    // Opens QuestionReturn with [type] through the page queue.
    template <class TQuestionType>
    void ShowReturnQuestion(TQuestionType type) {
        OpenPage(UIType::QuestionReturn, UIPolicy::Queue, PageArgs(type));
    }

    // Sets IsOpenHomePanel and dispatches OnHomePanelStateChange with it.
    void SetHomePanelOpen(bool open);
    // Clears IsOpenLoading and dispatches OnLoadingEnd.
    void SetLoadingEnd();

    void ForbidButtonHandle() { ++_forbidButton; }
    void RemoveForbidButtonHandle() { --_forbidButton; }
    // True while no tutorial group forbids the buttons (the counter is exactly 0).
    bool CanButton() const { return _forbidButton == 0; }
    int32_t ForbidButtonCount() const { return _forbidButton; }

    // The named animations, with the rules and log lines of the named positions.
    void AddAnimation(const std::string& name, Engine::Animation* animation);
    void RemoveAnimation(const std::string& name);
    Engine::Animation* QueryAnimation(const std::string& name) const;
    // On this manager the name empties the animation registry only; the named positions stay (they go with
    // their pages). AbstractUIManager::ClearTransform empties the named positions.
    void ClearTransform();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    int32_t _forbidButton = 0;
    std::map<std::string, Engine::Ref<Engine::Animation>> _animations;
};

}  // namespace UI
