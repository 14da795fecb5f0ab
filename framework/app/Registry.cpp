#include "framework/app/Registry.h"

#include <cxxabi.h>
#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/Log.h"
#include "engine/scene/Scene.h"

namespace App {
namespace {

struct Entry {
    std::string name;
    Registry::Action action;
};

// Function-local, so statics of other files can register from their own initialisers in any order.
std::vector<Entry>& ManagerList() {
    static std::vector<Entry> list;
    return list;
}

std::vector<Entry>& ResetList() {
    static std::vector<Entry> list;
    return list;
}

}  // namespace

std::string Registry::TypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

void Registry::Add(std::string name, Action release) { ManagerList().push_back({std::move(name), std::move(release)}); }

void Registry::ReleaseIfCreated(const std::string& name) {
    auto& list = ManagerList();
    const auto found = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.name == name; });
    if (found == list.end()) return;
    Engine::Log::Warning("[Registry] " + name + " created twice; releasing the first one before the new one");
    Action release = std::move(found->action);
    list.erase(found);
    if (release) release();
}

bool Registry::AddReset(std::string name, Action reset) {
    auto& list = ResetList();
    const bool known = std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.name == name; });
    if (!known) list.push_back({std::move(name), std::move(reset)});
    return true;
}

void Registry::ReleaseAll() {
    auto& list = ManagerList();
    // One at a time from the back, so a release that creates or releases another manager sees a consistent list.
    while (!list.empty()) {
        Action release = std::move(list.back().action);
        list.pop_back();
        if (release) release();
    }
    ResetStatics();
}

void Registry::ResetStatics() {
    // A copy: a reset may touch a static whose first use registers another reset.
    const std::vector<Entry> resets = ResetList();
    for (const Entry& e : resets)
        if (e.action) e.action();
}

std::vector<std::string> Registry::Managers() {
    std::vector<std::string> names;
    for (const Entry& e : ManagerList()) names.push_back(e.name);
    return names;
}

std::vector<std::string> Registry::Resets() {
    std::vector<std::string> names;
    for (const Entry& e : ResetList()) names.push_back(e.name);
    return names;
}

void Registry::DestroyComponent(Engine::Component* component) {
    if (component) Engine::Scene::Destroy(component);
}

}  // namespace App
