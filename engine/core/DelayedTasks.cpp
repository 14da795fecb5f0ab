#include "engine/core/DelayedTasks.h"

#include <algorithm>
#include <vector>

#include "engine/core/Time.h"

namespace Engine {
namespace {
struct Task {
    uint64_t id = 0;
    int64_t frame = 0;     // frame in which the task was made
    double seconds = 0.0;  // delay
    double elapsed = 0.0;
    bool hasOwner = false;
    Ref<Object> owner;
    std::function<void()> fn;
    bool done = false;
};

constexpr double kTolerance = 1e-6;
std::vector<Task> g_tasks;
uint64_t g_nextId = 1;
bool g_running = false;
}  // namespace

void DelayHandle::Cancel() const { DelayedTasks::Cancel(*this); }
bool DelayHandle::IsPending() const { return DelayedTasks::IsPending(*this); }

DelayHandle DelayedTasks::Add(int32_t ms, std::function<void()> fn) {
    Task t;
    t.id = g_nextId++;
    t.frame = Time::frameCount();
    t.seconds = std::max(0, ms) / 1000.0;
    t.fn = std::move(fn);
    g_tasks.push_back(std::move(t));
    return DelayHandle{g_tasks.back().id};
}

DelayHandle DelayedTasks::Add(int32_t ms, Ref<Object> owner, std::function<void()> fn) {
    DelayHandle h = Add(ms, std::move(fn));
    g_tasks.back().hasOwner = true;
    g_tasks.back().owner = std::move(owner);
    return h;
}

void DelayedTasks::Cancel(DelayHandle handle) {
    for (auto& t : g_tasks) {
        if (t.id == handle.id) t.done = true;
    }
}

bool DelayedTasks::IsPending(DelayHandle handle) {
    return std::any_of(g_tasks.begin(), g_tasks.end(), [&](const Task& t) { return t.id == handle.id && !t.done; });
}

size_t DelayedTasks::Count() {
    return static_cast<size_t>(std::count_if(g_tasks.begin(), g_tasks.end(), [](const Task& t) { return !t.done; }));
}

void DelayedTasks::RunDue() {
    if (g_running) return;
    g_running = true;
    const int64_t frame = Time::frameCount();
    const double dt = Time::unscaledDeltaTime();
    // Index loop: tasks may add tasks (appended, made this frame, so not due) or cancel others.
    const size_t count = g_tasks.size();
    // A task may also clear them all: the size check keeps the loop inside what is left.
    for (size_t i = 0; i < count && i < g_tasks.size(); ++i) {
        if (g_tasks[i].done || g_tasks[i].frame >= frame) continue;
        g_tasks[i].elapsed += dt;
        if (g_tasks[i].elapsed + kTolerance < g_tasks[i].seconds) continue;
        g_tasks[i].done = true;
        if (g_tasks[i].hasOwner && !g_tasks[i].owner.IsAlive()) continue;
        std::function<void()> fn = std::move(g_tasks[i].fn);  // g_tasks may grow while fn runs
        if (fn) fn();
    }
    std::erase_if(g_tasks, [](const Task& t) { return t.done; });
    g_running = false;
}

void DelayedTasks::Clear() { g_tasks.clear(); }

}  // namespace Engine
