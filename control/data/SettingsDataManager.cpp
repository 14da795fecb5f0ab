/*
 * Reads and writes the three switches directly in the saved settings record, so the store must be
 * loaded before Create, whose Init already touches the record.
 */
#include "control/data/SettingsDataManager.h"

#include "framework/store/StoreRoot.h"

namespace Data::Settings {
namespace {
Store::SettingsData& Record() { return *Store::StoreRoot::Inst->Settings; }
}  // namespace

void SettingsDataManager::Create() {
    _owned = std::make_unique<SettingsDataManager>();
    Instance = _owned.get();
    Instance->Init();
}

void SettingsDataManager::Release() {
    Instance = nullptr;
    _owned.reset();
}

void SettingsDataManager::Init() {
    // Writes only when the hint was saved as on; a record that has it off is left untouched.
    if (HasPlayHint()) SetHasPlayHint(false);
}

bool SettingsDataManager::IsAudio() const { return Record().IsAudio; }
void SettingsDataManager::SetIsAudio(bool on) { Record().IsAudio = on; }
bool SettingsDataManager::IsVibrate() const { return Record().IsVibrate; }
void SettingsDataManager::SetIsVibrate(bool on) { Record().IsVibrate = on; }
bool SettingsDataManager::HasPlayHint() const { return Record().HasPlayHint; }
void SettingsDataManager::SetHasPlayHint(bool on) { Record().HasPlayHint = on; }

}  // namespace Data::Settings
