/*
 * Creates, stacks, queues and closes pages. OpenPage looks up the description, gets or builds the
 * page, then either puts it on its layer and calls OnOpen or appends it to a queue that shows one
 * page at a time. ClosePage gives the page a callback and starts hiding it; when hiding ends, the
 * callback takes the page off its layer and lets the queue go on. The page table, creation list,
 * layer lists and queue share the pages through Refs, so a destroyed page reads as null and is
 * passed over. Init must supply the loader, and AddInfo the description, before a page can be
 * made.
 */
#include "screens/core/AbstractUIManager.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/log/D.h"
#include "screens/core/BasePage.h"
#include "screens/core/BaseUI.h"
#include "screens/core/ILoader.h"
#include "screens/core/UIDefine.h"

namespace UI::Core {

AbstractUIManager::AbstractUIManager() = default;
// Defined here, where ILoader.h is included, because the unique_ptr needs the complete loader type
// to delete it.
AbstractUIManager::~AbstractUIManager() = default;

// A null canvas leaves UIScaler and Root null as well; pages then fall back to a fixed slide
// distance. The event system is taken once, so later input switching acts on the one that was
// current at this call.
void AbstractUIManager::Init(std::unique_ptr<UI::Resource::ILoader> loader, Engine::Canvas* canvas) {
    _loader = std::move(loader);
    UICanvas = canvas;
    UIScaler = canvas ? canvas->gameObject()->GetComponent<Engine::CanvasScaler>() : nullptr;
    Root = canvas ? dynamic_cast<Engine::RectTransform*>(canvas->gameObject()->transform()) : nullptr;
    EventSystem = Engine::EventSystem::current();
}

void AbstractUIManager::AddInfo(UIInfo info) {
    // The key is copied out first, so it does not depend on an object given away in the same call.
    const UI::UIType type = info.UIType;
    _infos.emplace(type, std::move(info));
}

const UIInfo* AbstractUIManager::FindInfo(UI::UIType type) const {
    auto it = _infos.find(type);
    return it != _infos.end() ? &it->second : nullptr;
}

const UIInfo* AbstractUIManager::FindInfoLogged(UI::UIType type) const {
    const UIInfo* info = FindInfo(type);
    if (!info) D::Error("[UIManager] Info is null");
    return info;
}

BasePage* AbstractUIManager::FindCreatedPage(UI::UIType type) const {
    auto it = _pages.find(type);
    return it != _pages.end() ? it->second.Get() : nullptr;
}

Engine::RectTransform* AbstractUIManager::LayerContainer(UI::UILayer layer) {
    auto it = _uiLayers.find(layer);
    // A container that has been destroyed fails this test; a new one is built and takes over its
    // entry.
    if (it != _uiLayers.end() && it->second) return it->second.Get();
    Engine::GameObject* object = Engine::GameObject::CreateWith<Engine::RectTransform>(
        "Layer" + std::to_string(static_cast<int32_t>(layer)), Root.Get());
    auto* rect = static_cast<Engine::RectTransform*>(object->transform());
    UIDefine::NormalizeTransform(rect);
    auto* canvas = object->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(static_cast<int32_t>(layer));
    _uiLayers[layer] = rect;
    return rect;
}

BasePage* AbstractUIManager::GetPage(const UIInfo& info) {
    auto it = _pages.find(info.UIType);
    if (it != _pages.end()) {
        if (BasePage* page = it->second.Get()) return page;
        // The page was destroyed elsewhere: drop the dead entry so that CreatePage can record a
        // new page. Its empty Ref stays in _pageList, where the walks skip it.
        _pages.erase(it);
    }
    return CreatePage(info);
}

// Builds a page in steps and records it only at the end, so a failure leaves nothing in the tables
// and the next request tries again. Failures before the object exists return directly; later ones
// go through refuse, which destroys the object.
BasePage* AbstractUIManager::CreatePage(const UIInfo& info) {
    const std::string name = UI::UITypeName(info.UIType);
    const std::string path = info.TemplatePath();
    if (!info.PageType.Add) {
        Engine::Log::Error("[UIManager] " + name + ": the page class " + info.PageType.Name +
                           " is not part of this build; the page is not made");
        return nullptr;
    }
    if (!_loader) {
        Engine::Log::Error("[UIManager] " + name + ": the screen manager has no loader; the page is not made");
        return nullptr;
    }
    Engine::RectTransform* layer = LayerContainer(info.Layer);
    // Checked first so that a missing template gives this one line and no loader error besides.
    Engine::GameObject* object =
        Engine::TemplateLoader::Exists(path) ? _loader->Load<Engine::GameObject>(path, layer) : nullptr;
    if (!object) {
        Engine::Log::Error("[UIManager] " + name + ": the page template " + path +
                           " does not load; the page is not made");
        return nullptr;
    }
    auto refuse = [&](const std::string& why) -> BasePage* {
        Engine::Log::Error("[UIManager] " + name + ": the page template " + path + " " + why +
                           "; the page is not made");
        Engine::GameObject::Destroy(object);
        return nullptr;
    };
    BaseUI* binding = nullptr;
    if (UIDefine::Settings::IsStaticMode) {
        // In static mode the template already carries its binding. Otherwise it is added from the
        // description, and a description without a binding factory leaves it null, which is
        // refused below.
        binding = object->GetComponent<BaseUI>();
    } else if (info.BaseUI.Add) {
        binding = info.BaseUI.Add(*object);
        if (binding) binding->Create();
    }
    // The binding's class must match exactly; a derived class is refused too. A described type of
    // void accepts whatever binding was found, but still not a missing one.
    if (!binding || (info.BaseUI.Type != typeid(void) && std::type_index(typeid(*binding)) != info.BaseUI.Type))
        return refuse("has no " + info.BaseUI.Name + " binding");
    // SetVisible and SetOrder work through these two components, so a page lacking either could
    // not be properly hidden, stacked or shut off from clicks.
    if (!binding->Canvas) return refuse("has no Canvas in its binding");
    if (!binding->Raycaster) return refuse("has no GraphicRaycaster in its binding");
    BasePage* page = info.PageType.Add(*object);
    if (!page) return refuse("took no " + info.PageType.Name);
    // Init runs inside this call, before the page is recorded: FindCreatedPage does not find it
    // yet.
    page->OnCreate(this, info);
    _pages[info.UIType] = page;
    _pageList.emplace_back(page);
    return page;
}

void AbstractUIManager::OpenPage(UI::UIType type, const UI::PageArgs& args) {
    OpenPage(type, UI::UIPolicy::None, args);
}

void AbstractUIManager::OpenPage(UI::UIType type, UI::UIPolicy policy, const UI::PageArgs& args) {
    const UIInfo* info = FindInfoLogged(type);
    if (!info) return;
    // None stands for the policy in the description; if that is None too, the page opens directly.
    if (policy == UI::UIPolicy::None) policy = info->Policy;
    BasePage* page = GetPage(*info);
    if (!page) return;
    // Only direct opening is refused for an open page. Queueing it again is allowed, and it is
    // shown anew when its turn comes.
    if (policy != UI::UIPolicy::Queue && page->IsOpening) {
        D::Error("[UIManager] Page is opening, " + UI::UITypeName(type));
        return;
    }
    if (policy == UI::UIPolicy::Queue) {
        // The page and its arguments go into two parallel deques, which must be pushed, popped and
        // cleared together to keep each page with its own arguments.
        _pageQueues.emplace_back(page);
        _pageArgs.push_back(args);
        ShowNextQueued();
        return;
    }
    AppendToLayer(page);
    page->OnOpen(args);
}

// Shows the front page unless the queue already has one on screen. With A, B and C queued in turn,
// A opens at once while B and C wait; closing A brings up B.
void AbstractUIManager::ShowNextQueued() {
    if (_queuePage || _pageQueues.empty()) return;
    Engine::Ref<BasePage> next = _pageQueues.front();
    UI::PageArgs args = std::move(_pageArgs.front());
    // Both entries are removed before OnOpen runs, so pages queued from within it find the deques
    // consistent.
    _pageQueues.pop_front();
    _pageArgs.pop_front();
    BasePage* page = next.Get();
    if (!page) {
        // Removed while it waited: go on with the next.
        ShowNextQueued();
        return;
    }
    // Set before the open check on purpose: if the page was already opened directly, it still
    // holds the queue's place, and its closing moves the queue on.
    _queuePage = page;
    if (page->IsOpening) {
        D::Error("[UIManager] Queue page is opening");
        return;
    }
    // Placed on the layer first, so the page has its sorting order before OnOpen makes it visible.
    AppendToLayer(page);
    page->OnOpen(args);
}

// Covers waiting pages only. The page now shown from the queue has left the deque and is protected
// from removal by IsOpening instead.
bool AbstractUIManager::IsQueued(const BasePage* page) const {
    return std::any_of(_pageQueues.begin(), _pageQueues.end(),
                       [page](const Engine::Ref<BasePage>& p) { return p.Get() == page; });
}

void AbstractUIManager::ClosePage(UI::UIType type) {
    const UIInfo* info = FindInfoLogged(type);
    if (!info) return;
    BasePage* page = GetPage(*info);
    if (!page || !page->IsOpening) return;
    // A second close of a page already closing would remove its events and clear it twice, and its late
    // hiding would hide whatever the queue had reopened meanwhile.
    if (page->IsClosing()) return;
    // Hiding may end many frames later, when the manager or the page could be gone; the Refs then
    // read null and the callback does nothing.
    Engine::Ref<AbstractUIManager> self = this;
    Engine::Ref<BasePage> closing = page;
    // Must be set before Hide, which runs it within the same call when nothing is animated.
    page->SetCloseCallback([self, closing] {
        AbstractUIManager* manager = self.Get();
        BasePage* p = closing.Get();
        if (!manager || !p) return;
        manager->RemoveFromLayer(p);
        if (manager->_queuePage.Get() == p) {
            // ShowNextQueued returns at once while this is set, so it has to be emptied first.
            manager->_queuePage.Reset();
            manager->ShowNextQueued();
        }
    });
    page->RemoveEvent();
    page->Hide(page->IsShowAnim);
}

void AbstractUIManager::CloseNow(BasePage* page) {
    // Without a callback the hiding neither advances the queue nor leaves the layer by itself,
    // hence the explicit removal below. Hide still plays the out-animation when IsShowAnim is set,
    // so the page can be off the layer list while it slides away.
    page->SetCloseCallback(nullptr);
    page->RemoveEvent();
    page->Hide(page->IsShowAnim);
    RemoveFromLayer(page);
}

void AbstractUIManager::CloseAll() {
    if (BasePage* shown = _queuePage.Get(); shown && shown->IsOpening && !shown->IsClosing()) CloseNow(shown);
    // A page already closing keeps its callback, which later takes it off its layer; with this
    // emptied, that callback no longer brings up a queued page.
    _queuePage.Reset();
    for (const Engine::Ref<BasePage>& queued : _pageQueues) {
        BasePage* page = queued.Get();
        if (page && page->IsOpening && !page->IsClosing()) CloseNow(page);
    }
    _pageQueues.clear();
    _pageArgs.clear();
    // Walked by index with the size read anew each time, because the hooks run by closing may
    // create pages and make the vector reallocate.
    for (size_t i = 0; i < _pageList.size(); ++i) {
        BasePage* page = _pageList[i].Get();
        if (page && page->IsOpening && !page->IsClosing()) CloseNow(page);
    }
}

void AbstractUIManager::RemovePage(UI::UIType type) {
    const UIInfo* info = FindInfoLogged(type);
    if (!info) return;
    BasePage* page = GetPage(*info);
    if (!page) return;
    // A page sliding out still has IsOpening set, so it cannot be removed until its hiding has
    // ended.
    if (page->IsOpening) {
        D::Error("[UIManager] Page is opening, removing fail");
        return;
    }
    if (IsQueued(page)) {
        D::Error("[UIManager] Page is in queue, removing fail");
        return;
    }
    // Forgotten by the table and the list before its object is destroyed, so the next request for
    // the type builds a new page.
    _pages.erase(type);
    _pageList.erase(std::remove_if(_pageList.begin(), _pageList.end(),
                                   [page](const Engine::Ref<BasePage>& p) { return p.Get() == page; }),
                    _pageList.end());
    Engine::GameObject::Destroy(page->gameObject());
}

void AbstractUIManager::AppendToLayer(BasePage* page) {
    const UI::UILayer layer = page->CreateInfo.Layer;
    // Opening order is stacking order: a page opened again goes on top of its layer.
    _pagesInOrder[layer].emplace_back(page);
    Renumber(layer);
}

void AbstractUIManager::RemoveFromLayer(BasePage* page) {
    const UI::UILayer layer = page->CreateInfo.Layer;
    auto it = _pagesInOrder.find(layer);
    if (it == _pagesInOrder.end()) return;
    auto& list = it->second;
    auto found =
        std::find_if(list.begin(), list.end(), [page](const Engine::Ref<BasePage>& p) { return p.Get() == page; });
    if (found == list.end()) return;
    list.erase(found);
    Renumber(layer);
}

// Gives places in steps of 5 from the layer's value. With a value of 100, three pages get 100, 105
// and 110; when the middle one leaves, the last drops to 105. Orders stay below the next layer
// only while 5 × place is less than the distance between the two values.
void AbstractUIManager::Renumber(UI::UILayer layer) {
    auto& list = _pagesInOrder[layer];
    int32_t i = 0;
    for (const Engine::Ref<BasePage>& p : list) {
        if (BasePage* page = p.Get()) page->SetOrder(static_cast<int32_t>(layer) + 5 * i);
        // A destroyed page still in the list uses up its place, which leaves a gap but keeps the
        // order.
        ++i;
    }
}

// Changes only what is drawn and clickable: IsOpening stays set, so hidden pages still get
// OnUpdate. A null except means every layer that has a list.
void AbstractUIManager::SetLayerEnableExcept(bool enable, const std::vector<UI::UILayer>* except) {
    for (auto& [layer, list] : _pagesInOrder) {
        if (except && std::find(except->begin(), except->end(), layer) != except->end()) continue;
        for (const Engine::Ref<BasePage>& p : list)
            if (BasePage* page = p.Get()) page->SetVisible(enable);
    }
}

void AbstractUIManager::SetInputActive(bool active) {
    if (active) {
        // A surplus true is ignored, so the count cannot go below zero and cancel a later block.
        if (_inputBlocks > 0) --_inputBlocks;
    } else {
        ++_inputBlocks;
    }
    if (EventSystem) EventSystem->SetEnabled(_inputBlocks == 0);
}

void AbstractUIManager::Update() {
    // By index from the last created page: a page made during the walk is first called next frame, and one
    // removed during it is skipped instead of being read after its end.
    for (size_t i = _pageList.size(); i-- > 0;) {
        // With three pages, a call at i = 2 that removes two leaves a size of 1, so i = 1 is
        // passed over and i = 0 still runs.
        if (i >= _pageList.size()) continue;
        BasePage* page = _pageList[i].Get();
        // A closing page is updated too, until its hiding has ended.
        if (page && page->IsOpening) page->OnUpdate();
    }
}

void AbstractUIManager::OnDestroy() {
    // Input blocked by pages still sliding in goes back on with the manager.
    if (_inputBlocks > 0 && EventSystem) EventSystem->SetEnabled(true);
    _inputBlocks = 0;
}

// The first live transform keeps its name; a second one is logged and dropped.
void AbstractUIManager::AddTransform(const std::string& name, Engine::Transform* transform) {
    if (auto it = _transforms.find(name); it != _transforms.end()) {
        if (it->second) {
            D::Error("[UIManager] " + name + "重复注册Transform，注意是否有命名重复");
            return;
        }
        // The earlier widget has been destroyed: its name is free again.
        _transforms.erase(it);
    }
    _transforms.emplace(name, Engine::Ref<Engine::Transform>(transform));
}

// Erases by name alone, whichever transform holds it; an absent name does nothing.
void AbstractUIManager::RemoveTransform(const std::string& name) { _transforms.erase(name); }

Engine::Transform* AbstractUIManager::QueryTransform(const std::string& name) const {
    if (name.empty()) return nullptr;
    auto it = _transforms.find(name);
    Engine::Transform* found = it != _transforms.end() ? it->second.Get() : nullptr;
    if (!found) D::Error("[UIManager] 不存在" + name + "对应的UI");
    return found;
}

void AbstractUIManager::ClearTransform() { _transforms.clear(); }

// The pointers are a snapshot of the live entries and must not be kept past the life of their
// objects.
std::vector<std::pair<std::string, Engine::Transform*>> AbstractUIManager::Transforms() const {
    std::vector<std::pair<std::string, Engine::Transform*>> out;
    for (const auto& [name, ref] : _transforms)
        if (Engine::Transform* t = ref.Get()) out.emplace_back(name, t);
    return out;
}

std::vector<BasePage*> AbstractUIManager::CreatedPages() const {
    std::vector<BasePage*> out;
    for (const auto& p : _pageList)
        if (BasePage* page = p.Get()) out.push_back(page);
    return out;
}

// A page sliding out after ClosePage is still listed, because its callback removes it only at the
// end. The result is a copy, so the caller may open or close pages while walking it.
std::vector<BasePage*> AbstractUIManager::OpenPagesOf(UI::UILayer layer) const {
    std::vector<BasePage*> out;
    auto it = _pagesInOrder.find(layer);
    if (it == _pagesInOrder.end()) return out;
    for (const auto& p : it->second)
        if (BasePage* page = p.Get()) out.push_back(page);
    return out;
}

}  // namespace UI::Core
