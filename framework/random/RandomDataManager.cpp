/*
 * Moves the play stream's state between the live generator and the saved random record. SaveData
 * copies the state out, Restore feeds it back in, and a new game's start seed is recorded without
 * touching the stream. The manager keeps no seed itself, so the store root must exist before any
 * of these calls.
 */
#include "framework/random/RandomDataManager.h"

#include "framework/app/Registry.h"
#include "framework/random/RandomDefine.h"
#include "framework/store/StoreRoot.h"

namespace Data::Random {
namespace {
Store::RandomData& Record() { return *Store::StoreRoot::Inst->Random; }
}  // namespace

void RandomDataManager::Create() {
    _owned = std::make_unique<RandomDataManager>();
    Instance = _owned.get();
}

void RandomDataManager::Release() {
    // Cleared first, so Instance does not point at a destroyed manager.
    Instance = nullptr;
    _owned.reset();
}

int32_t RandomDataManager::PlayRandomSeed() const { return Record().PlayRandomSeed; }

void RandomDataManager::SetPlayRandomSeed(int32_t seed) { Record().PlayRandomSeed = seed; }

void RandomDataManager::SetGameStartSeed(int32_t seed) { Record().GameStartSeed = seed; }

void RandomDataManager::UpdateForStartGame(int32_t startSeed) { SetGameStartSeed(startSeed); }

void RandomDataManager::SaveData() { SetPlayRandomSeed(Utils::RandomDefine::PlayRandom().OldValue()); }

void RandomDataManager::Restore() {
    // A draw leaves the state in 0..1048575, so -1 cannot come from one.
    if (PlayRandomSeed() == -1) {
        SetPlayRandomSeed(Utils::RandomDefine::PlayRandom().ResetSeed());
    } else {
        Utils::RandomDefine::PlayRandom().SetSeed(PlayRandomSeed());
    }
}

}  // namespace Data::Random

namespace {
// A safety net for one created by hand (tests): start-up creates it through the registry.
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("RandomDataManager", [] { Data::Random::RandomDataManager::Release(); });
}  // namespace
