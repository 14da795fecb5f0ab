#include "framework/sound/VibrateManager.h"

#include "control/data/SettingsDataManager.h"
#include "framework/app/Registry.h"
#include "framework/log/D.h"
#include "framework/store/StoreRoot.h"

namespace Sound {

void VibrateManager::Create() {
    _owned = std::make_unique<VibrateManager>();
    Instance = _owned.get();
    Instance->Init();
}

void VibrateManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

void VibrateManager::Init() {
    if (Data::Settings::SettingsDataManager::Instance) {
        IsVibrateOn = Data::Settings::SettingsDataManager::Instance->IsVibrate();
    } else if (Store::StoreRoot::Inst && Store::StoreRoot::Inst->Settings) {
        IsVibrateOn = Store::StoreRoot::Inst->Settings->IsVibrate;
    } else {
        D::Error("[VibrateManager] no saved settings; vibration stays off");
        IsVibrateOn = false;
    }
}

void VibrateManager::PlayVibrate(int64_t milliseconds, int32_t amplitude) {
    if (!IsVibrateOn) return;
    if (_device) _device(milliseconds, amplitude);
}

void VibrateManager::SetDevice(Device device) { _device = std::move(device); }

}  // namespace Sound

namespace {
// Back to a fresh process between tests (the composition root runs it at release).
[[maybe_unused]] const bool kRegistryReset = App::Registry::AddReset("VibrateManager device", [] { Sound::VibrateManager::SetDevice({}); });
}  // namespace

namespace {
// A safety net for one created by hand (tests): start-up creates it through the registry.
[[maybe_unused]] const bool kManagerReset = App::Registry::AddReset("VibrateManager", [] { Sound::VibrateManager::Release(); });
}  // namespace
