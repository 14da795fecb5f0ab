/*
 * Ties the save file to the tree in memory. Init has to run before Save, which needs both the file
 * object and an installed tree. Loading decodes inside the file's acceptance check, while saving
 * encodes the tree as it stands at that moment.
 */
#include "framework/store/StoreManager.h"

#include <string>

#include "engine/Log.h"
#include "framework/app/Registry.h"
#include "framework/store/StoreKey.h"
#include "framework/store/StoreRoot.h"
#include "framework/store/StoreSerializer.h"

namespace Store {

void StoreManager::Create(bool isDebug) {
    _owned = std::make_unique<StoreManager>();
    Instance = _owned.get();
    Instance->Init(isDebug);
}

// Changes made since the last Save are lost, because nothing is written here.
void StoreManager::Release() {
    Instance = nullptr;
    _owned.reset();
    StoreRoot::Release();
}

void StoreManager::Init(bool isDebug) {
    _storeFile = std::make_unique<StoreFile>(FileName, isDebug ? std::string() : StoreKey::Value());
    std::unique_ptr<StoreRoot> root;
    // A decode failure leaves root null and rejects the text, so the next candidate can be tried.
    // The accepted tree stays in root, which makes the returned text unnecessary.
    _storeFile->Load([&root](const std::string& text, std::string& why) {
        root = StoreSerializer::TryDecode(text, &why);
        return root != nullptr;
    });
    if (!root) root = StoreSerializer::Decode(std::nullopt);
    StoreRoot::Install(std::move(root));
}

bool StoreManager::Save(std::string* error) {
    auto fail = [error](const std::string& reason) {
        if (error) {
            *error = reason;
        } else {
            Engine::Log::Error("[StoreManager] " + reason);
        }
        return false;
    };
    if (!StoreRoot::Inst || !_storeFile) return fail("nothing to save: the saved state was not loaded");
    // Stamped before encoding, so a tree loaded with another version number is written as 1.
    StoreRoot::Inst->Version = Version;
    std::string why;
    if (!_storeFile->Save(StoreSerializer::Encode(*StoreRoot::Inst), &why))
        return fail("the saved state was not written: " + why);
    return true;
}

void StoreManager::Reload() {
    if (StoreRoot::Inst) StoreRoot::Inst->Reset();
}

}  // namespace Store

namespace {
// A safety net for one created by hand (tests): start-up creates it through the registry.
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("StoreManager", [] { Store::StoreManager::Release(); });
}  // namespace
