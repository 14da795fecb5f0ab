/*
 * Keeps the callbacks of all frame phases in one list, sorted by order and then id, and runs those
 * of one phase on request. Entries are held by shared pointers because Run works on a copy of the
 * list: a callback may add or remove hooks, itself included, while its phase is running.
 */
#include "engine/core/Hooks.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace Engine {
namespace {
struct Entry {
    Hooks::Id id;
    HookPhase phase;
    int order;
    bool permanent;
    bool removed = false;
    std::function<void()> fn;
};

std::vector<std::shared_ptr<Entry>> g_entries;  // sorted by (order, id) within each phase
Hooks::Id g_nextId = 1;

Hooks::Id AddEntry(HookPhase phase, int order, std::function<void()> fn, bool permanent) {
    auto entry = std::make_shared<Entry>(Entry{g_nextId++, phase, order, permanent, false, std::move(fn)});
    // With orders 0 and 100 present, a new 50 goes between them, while a second 100 has the higher
    // id and lands after the first.
    auto at = std::upper_bound(g_entries.begin(), g_entries.end(), entry, [](const auto& a, const auto& b) {
        if (a->order != b->order) return a->order < b->order;
        return a->id < b->id;
    });
    g_entries.insert(at, entry);
    return entry->id;
}
}  // namespace

Hooks::Id Hooks::Add(HookPhase phase, int order, std::function<void()> fn) {
    return AddEntry(phase, order, std::move(fn), false);
}

Hooks::Id Hooks::AddPermanent(HookPhase phase, int order, std::function<void()> fn) {
    return AddEntry(phase, order, std::move(fn), true);
}

void Hooks::Remove(Id id) {
    for (auto it = g_entries.begin(); it != g_entries.end(); ++it) {
        if ((*it)->id == id) {
            (*it)->removed = true;
            // A snapshot in Run may still hold the entry, so it is the flag, not the erase, that
            // keeps it from being called.
            g_entries.erase(it);
            return;
        }
    }
}

bool Hooks::Contains(Id id) {
    return std::any_of(g_entries.begin(), g_entries.end(), [id](const auto& e) { return e->id == id; });
}

size_t Hooks::Count(HookPhase phase) {
    return static_cast<size_t>(
        std::count_if(g_entries.begin(), g_entries.end(), [phase](const auto& e) { return e->phase == phase; }));
}

void Hooks::Run(HookPhase phase) {
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : g_entries) {
        if (e->phase == phase) snapshot.push_back(e);
    }
    for (const auto& e : snapshot) {
        if (!e->removed && e->fn) e->fn();
    }
}

void Hooks::ClearTemporary() {
    // The flag also stops a Run in progress from calling the dropped hooks.
    for (auto& e : g_entries) {
        if (!e->permanent) e->removed = true;
    }
    std::erase_if(g_entries, [](const auto& e) { return e->removed; });
}

}  // namespace Engine
