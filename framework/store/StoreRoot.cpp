/*
 * Holds the saved tree and runs creation, reset, writing and reading over one shared list of
 * records. Init fills only the gaps, so it can follow FromJson and supply records the JSON lacked.
 * Install and Release change ownership and Inst together, so Inst follows the owned tree.
 */
#include "framework/store/StoreRoot.h"

#include <utility>

#include "framework/app/Registry.h"

namespace Store {
namespace {
// Every record with its JSON key, in declaration order.
template <typename Self, typename Visitor>
void Records(Self& self, Visitor&& v) {
    // These keys are part of the saved format: after a rename FromJson would treat the old data as
    // absent. Self is deduced as const for ToJson, so one list serves reading and writing.
    v("Analyze", self.Analyze);
    v("Common", self.Common);
    v("Game", self.Game);
    v("Guide", self.Guide);
    v("Level", self.Level);
    v("Play", self.Play);
    v("Props", self.Props);
    v("Question", self.Question);
    v("Random", self.Random);
    v("RateUs", self.RateUs);
    v("Settings", self.Settings);
    v("Shop", self.Shop);
    v("Star", self.Star);
    v("Task", self.Task);
    v("Timer", self.Timer);
}
}  // namespace

void StoreRoot::Create() {
    auto root = std::make_unique<StoreRoot>();
    root->Init();
    Install(std::move(root));
}

void StoreRoot::Install(std::unique_ptr<StoreRoot> root) {
    // Replacing the tree destroys the previous one, so record pointers taken from it dangle.
    _owned = std::move(root);
    Inst = _owned.get();
}

void StoreRoot::Release() {
    Inst = nullptr;
    _owned.reset();
}

void StoreRoot::Init() {
    Records(*this, [](const char*, auto& record) {
        if (record) return;
        // decltype(record) is a reference to the unique_ptr, so the reference is removed before
        // element_type can name the record type.
        record = std::make_unique<typename std::remove_reference_t<decltype(record)>::element_type>();
        record->Reset();
    });
}

void StoreRoot::Reset() {
    Records(*this, [](const char*, auto& record) {
        if (record) record->Reset();
    });
}

void StoreRoot::ToJson(Json& out) const {
    out = Json::object();
    out["Version"] = Version;
    Records(*this, [&out](const char* key, const auto& record) {
        if (!record) {
            out[key] = nullptr;
            return;
        }
        Json value = Json::object();
        record->ToJson(value);
        out[key] = std::move(value);
    });
}

void StoreRoot::FromJson(const Json& in) {
    StoreJson::Reader{in}("Version", Version);
    Records(*this, [&in](const char* key, auto& record) {
        auto it = in.find(key);
        if (it == in.end() || it->is_null()) return;
        // A throw here leaves the records read earlier in place, so the tree may be half filled.
        if (!it->is_object()) StoreJson::Fail(key, "an object");
        if (!record) record = std::make_unique<typename std::remove_reference_t<decltype(record)>::element_type>();
        record->FromJson(*it);
    });
}

}  // namespace Store

namespace {
// A safety net for one created by hand (tests): start-up creates it through the registry.
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("StoreRoot", [] { Store::StoreRoot::Release(); });
}  // namespace
