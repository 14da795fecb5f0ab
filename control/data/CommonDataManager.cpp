/*
 * Counts finished games and shown game-over pages directly in the saved common record, keeping no
 * copy, so that record must be loaded before any counter is touched.
 */
#include "control/data/CommonDataManager.h"

#include <limits>

#include "framework/store/StoreRoot.h"

namespace Data::Common {
namespace {
Store::CommonData& Record() { return *Store::StoreRoot::Inst->Common; }

// Stops at the largest int32_t, since signed overflow is undefined behaviour in C++.
void Increment(int32_t& counter) {
    if (counter < std::numeric_limits<int32_t>::max()) ++counter;
}
}  // namespace

void CommonDataManager::Create() {
    _owned = std::make_unique<CommonDataManager>();
    Instance = _owned.get();
}

void CommonDataManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

void CommonDataManager::UpdateForGameEnd() { Increment(Record().FailCount); }
void CommonDataManager::UpdateForShowGameFail() { Increment(Record().ShowGameFailCount); }
int32_t CommonDataManager::FailCount() const { return Record().FailCount; }
int32_t CommonDataManager::ShowGameFailCount() const { return Record().ShowGameFailCount; }

}  // namespace Data::Common
