/*
 * Decides at each game end whether the rating prompt is due and keeps the answer in the saved
 * record. ShowRateUsCount is both the number of prompts raised so far and the index of the next
 * threshold, so UpdateForGameEnd moves through the list one step at a time.
 */
#include "control/data/RateUsDataManager.h"

#include <string>

#include "engine/Log.h"
#include "framework/config/ConfCommon.h"
#include "framework/store/StoreRoot.h"

namespace Data::RateUs {
namespace {
Store::RateUsData& Record() { return *Store::StoreRoot::Inst->RateUs; }
}  // namespace

void RateUsDataManager::Create() {
    _owned = std::make_unique<RateUsDataManager>();
    Instance = _owned.get();
    Instance->Init();
}

void RateUsDataManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

void RateUsDataManager::UpdateForGameEnd(int32_t failCount) {
    Store::RateUsData& r = Record();
    if (r.HasCommitRateUs) return;
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    if (common == nullptr) return;
    const std::vector<int32_t>& thresholds = common->RateUsShow;
    // Tested before the cast to size_t below, where a negative value would turn huge and pass
    // silently for a used-up list.
    if (r.ShowRateUsCount < 0) {
        Engine::Log::Warning("[RateUsDataManager] the saved ShowRateUsCount " + std::to_string(r.ShowRateUsCount) +
                             " is negative; the prompt is not raised");
        return;
    }
    if (static_cast<size_t>(r.ShowRateUsCount) >= thresholds.size()) return;
    // With thresholds 3 and 8 and a fail count of 9, this game end uses up the 3 and the next one
    // the 8.
    if (failCount >= thresholds[static_cast<size_t>(r.ShowRateUsCount)]) {
        r.ShowRateUs = true;
        r.ShowRateUsCount += 1;
    }
}

void RateUsDataManager::FinishShowRateUs() { Record().ShowRateUs = false; }
void RateUsDataManager::FinishRateUs() { Record().HasCommitRateUs = true; }
bool RateUsDataManager::ShowRateUs() const { return Record().ShowRateUs; }
void RateUsDataManager::SetShowRateUs(bool value) { Record().ShowRateUs = value; }
int32_t RateUsDataManager::ShowRateUsCount() const { return Record().ShowRateUsCount; }
void RateUsDataManager::SetShowRateUsCount(int32_t value) { Record().ShowRateUsCount = value; }
bool RateUsDataManager::HasCommitRateUs() const { return Record().HasCommitRateUs; }
void RateUsDataManager::SetHasCommitRateUs(bool value) { Record().HasCommitRateUs = value; }

}  // namespace Data::RateUs
