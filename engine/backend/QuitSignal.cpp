/*
 * Turns SIGINT and SIGTERM into one atomic flag that the handler sets and callers poll; relaxed
 * order is enough because no other data travels with the flag.
 */
#include "engine/backend/QuitSignal.h"

#include <atomic>
#include <csignal>

namespace Engine {
namespace {
std::atomic<bool> g_received{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

extern "C" void OnQuitSignal(int) { g_received.store(true, std::memory_order_relaxed); }
}  // namespace

void QuitSignal::Install() {
    struct sigaction action {};
    action.sa_handler = OnQuitSignal;
    sigemptyset(&action.sa_mask);
    // System calls interrupted by the handler are restarted where possible instead of failing with
    // EINTR.
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

bool QuitSignal::Received() { return g_received.load(std::memory_order_relaxed); }

void QuitSignal::Reset() { g_received.store(false, std::memory_order_relaxed); }

}  // namespace Engine
