#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "screens/core/PageArgs.h"
#include "screens/core/UIInfo.h"

namespace Engine {
class Canvas;
class CanvasScaler;
class EventSystem;
class RectTransform;
class Transform;
}  // namespace Engine

namespace UI::Resource {
class ILoader;
}

namespace UI::Core {

class BasePage;

// The general screen manager: a page table, pages created from their templates on first use and kept, eleven
// layers of open pages with canvas sorting orders (layer + 5 × place in the layer), a queue that shows queued
// pages one at a time, the per-frame call of every open page, screen input on and off, and the named positions.
class AbstractUIManager : public Engine::Component {
public:
    Engine::Ref<Engine::Canvas> UICanvas;
    Engine::Ref<Engine::CanvasScaler> UIScaler;
    // The root canvas's rectangle: parent of the layer containers; its height is the pages' slide distance.
    Engine::Ref<Engine::RectTransform> Root;
    // The input event system; switched off while any page slides in.
    Engine::EventSystem* EventSystem = nullptr;

    AbstractUIManager();
    ~AbstractUIManager() override;

    // Keeps the loader and the root canvas; takes the canvas's scaler, its rectangle and the event system.
    void Init(std::unique_ptr<UI::Resource::ILoader> loader, Engine::Canvas* canvas);
    // Registers a description; a type already registered keeps its first description.
    void AddInfo(UIInfo info);
    // The description of a type, or nullptr.
    const UIInfo* FindInfo(UI::UIType type) const;

    void OpenPage(UI::UIType type, const UI::PageArgs& args = UI::PageArgs());
    void OpenPage(UI::UIType type, UI::UIPolicy policy, const UI::PageArgs& args = UI::PageArgs());
    // Closes the page when it is open and not already closing.
    void ClosePage(UI::UIType type);
    // The page (created on first use) when it is of class T; nullptr otherwise.
    template <class T>
    T* GetPage(UI::UIType type) {
        const UIInfo* info = FindInfoLogged(type);
        return info ? dynamic_cast<T*>(GetPage(*info)) : nullptr;
    }
    // The page of a type if it was created, without creating it.
    BasePage* FindCreatedPage(UI::UIType type) const;
    // Closes every open page at once; no queued page is shown afterwards.
    void CloseAll();
    // Destroys a created page that is neither open nor queued.
    void RemovePage(UI::UIType type);
    // Shows or hides the open pages of every layer not in except.
    void SetLayerEnableExcept(bool enable, const std::vector<UI::UILayer>* except = nullptr);
    // Screen input: every false adds a block, every true removes one; input is on while no block is held, so
    // two pages sliding in at once keep it off until both are done.
    virtual void SetInputActive(bool active);
    // True while screen input is on.
    bool IsInputActive() const { return _inputBlocks == 0; }

    void AddTransform(const std::string& name, Engine::Transform* transform);
    void RemoveTransform(const std::string& name);
    // The transform under the name; none for an empty name (silently) or an absent one (logged). A transform
    // that has been destroyed counts as absent.
    Engine::Transform* QueryTransform(const std::string& name) const;
    void ClearTransform();
    // The named positions, in name order (the screen dump).
    std::vector<std::pair<std::string, Engine::Transform*>> Transforms() const;

    // The created pages in creation order.
    std::vector<BasePage*> CreatedPages() const;
    // The open pages of a layer in opening order.
    std::vector<BasePage*> OpenPagesOf(UI::UILayer layer) const;
    // The queued pages still waiting.
    size_t QueueLength() const { return _pageQueues.size(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    const UIInfo* FindInfoLogged(UI::UIType type) const;
    BasePage* GetPage(const UIInfo& info);
    BasePage* CreatePage(const UIInfo& info);
    Engine::RectTransform* LayerContainer(UI::UILayer layer);
    void AppendToLayer(BasePage* page);
    void RemoveFromLayer(BasePage* page);
    void Renumber(UI::UILayer layer);
    void ShowNextQueued();
    bool IsQueued(const BasePage* page) const;
    // Closes at once for CloseAll: no close callback, out of its layer.
    void CloseNow(BasePage* page);

    std::unique_ptr<UI::Resource::ILoader> _loader;
    std::map<UI::UIType, UIInfo> _infos;
    std::map<UI::UILayer, Engine::Ref<Engine::RectTransform>> _uiLayers;
    std::map<UI::UILayer, std::vector<Engine::Ref<BasePage>>> _pagesInOrder;
    std::map<UI::UIType, Engine::Ref<BasePage>> _pages;
    std::vector<Engine::Ref<BasePage>> _pageList;
    std::deque<Engine::Ref<BasePage>> _pageQueues;
    std::deque<UI::PageArgs> _pageArgs;
    Engine::Ref<BasePage> _queuePage;
    std::map<std::string, Engine::Ref<Engine::Transform>> _transforms;
    int32_t _inputBlocks = 0;
};

}  // namespace UI::Core
