#include "framework/message/Messager.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "framework/app/Registry.h"
#include "framework/log/D.h"

namespace Message {

// One slot per message, indexed by its value: the lookup is an array access, cheaper than hashing and with no
// order for anything to depend on. A slot's key is "present" from the first Add on, even when its list later
// becomes empty.
//
// Lists are immutable once stored; Add and Remove store a new list. A dispatch holds the list it started with,
// so handlers that add or remove during the dispatch change only later dispatches, and none of the handlers
// it is calling is freed under it.
struct Messager::Entry {
    bool Present = false;
    std::shared_ptr<const std::vector<Handler>> Handlers;
    // Argument types of the handlers in the list; none while the list is empty, so an empty list takes any.
    const std::type_info* Signature = nullptr;
    int32_t Arity = 0;
};


Messager::Entry* Messager::Find(MessageCmd cmd, const char* operation) {
    static std::array<Entry, MessageCmdCount> table;
    const auto value = static_cast<int32_t>(cmd);
    if (value < 0 || value >= MessageCmdCount) {
        D::Error("[Messager] {0} of unknown message {1} ignored", operation, value);
        return nullptr;
    }
    return &table[static_cast<size_t>(value)];
}

void Messager::AddHandler(MessageCmd cmd, Handler handler, const std::type_info& signature, int32_t arity) {
    Entry* entry = Find(cmd, "Add");
    if (entry == nullptr) return;
    entry->Present = true;
    const bool empty = entry->Handlers == nullptr || entry->Handlers->empty();
    if (!empty && *entry->Signature != signature) {
        D::Error("[Messager] Add to {0} refused: the handler takes {1} argument(s) of other types than the {2} of "
                 "its handlers",
                 MessageCmdName(cmd), arity, entry->Arity);
        return;
    }
    auto list = empty ? std::make_shared<std::vector<Handler>>()
                      : std::make_shared<std::vector<Handler>>(*entry->Handlers);
    list->push_back(handler);
    entry->Handlers = std::move(list);
    entry->Signature = &signature;
    entry->Arity = arity;
}

void Messager::RemoveHandler(MessageCmd cmd, const Handler& handler, const std::type_info& signature,
                             int32_t arity) {
    Entry* entry = Find(cmd, "Remove");
    if (entry == nullptr || entry->Handlers == nullptr || entry->Handlers->empty()) return;
    if (*entry->Signature != signature) {
        D::Error("[Messager] Remove from {0} refused: the handler takes {1} argument(s) of other types than the {2} "
                 "of its handlers",
                 MessageCmdName(cmd), arity, entry->Arity);
        return;
    }
    const auto& current = *entry->Handlers;
    const auto last = std::find_if(current.rbegin(), current.rend(),
                                   [&](const Handler& h) { return h.SameAs(handler); });
    if (last == current.rend()) return;
    auto list = std::make_shared<std::vector<Handler>>(current);
    list->erase(list->begin() + (std::distance(last, current.rend()) - 1));
    if (list->empty()) {
        entry->Signature = nullptr;
        entry->Arity = 0;
    }
    entry->Handlers = std::move(list);
}

void Messager::DispatchArgs(MessageCmd cmd, const std::type_info& signature, int32_t arity, const void* args) {
    Entry* entry = Find(cmd, "Dispatch");
    if (entry == nullptr || entry->Handlers == nullptr || entry->Handlers->empty()) return;
    if (*entry->Signature != signature) {
        D::Error("[Messager] Dispatch of {0} refused: {1} argument(s) of other types than the {2} its handlers take",
                 MessageCmdName(cmd), arity, entry->Arity);
        return;
    }
    const std::shared_ptr<const std::vector<Handler>> started = entry->Handlers;
    bool sawDead = false;
    for (const Handler& h : *started) {
        // A target freed without Remove: never call into freed memory.
        if (h.TargetDied()) {
            sawDead = true;
            continue;
        }
        h.Invoke(h, args);
    }
    if (sawDead) DropDead(cmd, *entry);
}

void Messager::DropDead(MessageCmd cmd, Entry& entry) {
    if (entry.Handlers == nullptr) return;
    auto list = std::make_shared<std::vector<Handler>>();
    for (const Handler& h : *entry.Handlers)
        if (!h.TargetDied()) list->push_back(h);
    const auto dropped = entry.Handlers->size() - list->size();
    if (dropped == 0) return;
    if (list->empty()) {
        entry.Signature = nullptr;
        entry.Arity = 0;
    }
    entry.Handlers = std::move(list);
    Engine::Log::Warning(std::string("[Messager] ") + MessageCmdName(cmd) + ": dropped " + std::to_string(dropped) +
                         " handler(s) whose target was destroyed without Remove; the others are still called");
}

bool Messager::Contains(MessageCmd cmd) {
    const Entry* entry = Find(cmd, "Contains");
    return entry != nullptr && entry->Present;
}

int32_t Messager::Count(MessageCmd cmd) {
    const Entry* entry = Find(cmd, "Count");
    if (entry == nullptr || entry->Handlers == nullptr) return 0;
    return static_cast<int32_t>(entry->Handlers->size());
}

void Messager::Clear() {
    for (int32_t i = 0; i < MessageCmdCount; ++i) *Find(static_cast<MessageCmd>(i), "Clear") = Entry{};
}

void Messager::LogNullTarget(MessageCmd cmd, const char* operation) {
    D::Error("[Messager] {0} to {1} refused: no target or function", operation, MessageCmdName(cmd));
}

}  // namespace Message

namespace {
// Back to a fresh process between tests (the composition root runs it at release).
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("Messager table", [] { Message::Messager::Clear(); });
}  // namespace
