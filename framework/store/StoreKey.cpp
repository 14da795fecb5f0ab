/*
 * Picks the scrambling key: a usable environment value wins over the default fixed at compile
 * time, and an unusable one costs a warning, not a failure.
 */
#include "framework/store/StoreKey.h"

#include <cstdlib>

#include "engine/Log.h"

namespace Store {
namespace {
#ifdef BLOCKPUZZLE_STORE_KEY_DEFAULT
constexpr std::string_view kDefaultKey = BLOCKPUZZLE_STORE_KEY_DEFAULT;
#else
// Nineteen letters, digits and punctuation; changing it makes existing saves unreadable.
constexpr std::string_view kDefaultKey = "Tq7#mB2!vR9@xL4$kW8";
static_assert(kDefaultKey.size() == 19);
#endif
// Checked at compile time because Value returns the default without testing it.
static_assert(StoreKey::IsUsable(kDefaultKey), "the default save key must be non-empty ASCII");
}  // namespace

std::string StoreKey::Value() {
    const char* env = std::getenv(EnvironmentVariable);
    // An empty variable counts as unset and gives no warning.
    if (env && *env) {
        if (IsUsable(env)) return env;
        Engine::Log::Warning(std::string("[StoreKey] ") + EnvironmentVariable +
                             " holds characters outside ASCII; using the default key");
    }
    return std::string(kDefaultKey);
}

std::string_view StoreKey::Default() { return kDefaultKey; }

}  // namespace Store
