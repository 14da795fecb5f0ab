#include "control/data/EnvDataManager.h"

#include <limits>
#include <optional>
#include <string>

#include "control/handlers/CommonHandler.h"
#include "engine/Log.h"
#include "engine/core/Time.h"
#include "framework/message/Messager.h"
#include "framework/store/StoreRoot.h"
#include "framework/util/DateTimeExtension.h"

namespace Data {
namespace {
// A saved text quoted for a log line, cut short so that a damaged record cannot flood the log.
std::string Quoted(const std::string& text) {
    constexpr size_t kMax = 40;
    return "\"" + (text.size() > kMax ? text.substr(0, kMax) + "..." : text) + "\"";
}
}  // namespace

void EnvDataManager::Create() {
    Release();
    _owned = std::make_unique<EnvDataManager>();
    Instance = _owned.get();
    Instance->Init();
}

void EnvDataManager::Release() {
    if (_owned) Message::Messager::Remove(Message::MessageCmd::OnUpdate, _owned.get(), &EnvDataManager::UpdateCrossDay);
    Instance = nullptr;
    _owned.reset();
}

void EnvDataManager::Init() {
    Store::CommonData& common = *Store::StoreRoot::Inst->Common;
    const Utils::DateTime now = Utils::DateTime::Now();

    if (std::optional<Utils::Version> cur = Utils::Version::Parse(AppVersion)) {
        CurVersion = *cur;
    } else {
        Engine::Log::Error("[EnvDataManager] the application version " + Quoted(AppVersion) +
                           " is not a version number; taking 0");
        CurVersion = Utils::Version(0);
    }

    InstallTime = common.InstallTime;
    std::optional<Utils::Version> installed;
    if (common.InstallVersion) installed = Utils::Version::Parse(*common.InstallVersion);
    if (installed) {
        InstallVersion = *installed;
    } else {
        // No migration of old installs runs on data we cannot read: the install counts as this version.
        Engine::Log::Warning(std::string("[EnvDataManager] the saved install version ") +
                             (common.InstallVersion ? Quoted(*common.InstallVersion) + " is not a version number"
                                                    : std::string("is missing")) +
                             "; taking the current version " + CurVersion.ToString());
        InstallVersion = CurVersion;
    }

    if (common.LastDayTime > 0) {
        LastDayTime = Utils::DateTimeExtension::ToDateTime(common.LastDayTime);
    } else {
        if (common.LastDayTime < 0)
            Engine::Log::Warning("[EnvDataManager] the saved last day " + std::to_string(common.LastDayTime) +
                                 " is not a day number; treating the day change as never handled");
        // Never handled: a day ago, so that the first check finds a new day.
        LastDayTime = now.AddDays(-1);
    }

    if (common.IsFirstSession) {
        IsFirstSession = true;
        common.IsFirstSession = false;  // reaches the file with the next save
    }

    IsFirstDay = Utils::DateTimeExtension::IsSameDay(InstallTime, now);
}

void EnvDataManager::InitCrossDay() {
    CheckCrossDay();
    Message::Messager::Add(Message::MessageCmd::OnUpdate, this, &EnvDataManager::UpdateCrossDay);
}

void EnvDataManager::CheckLiveDay() {
    Store::CommonData& common = *Store::StoreRoot::Inst->Common;
    if (common.IsLiveDay) return;
    common.IsLiveDay = true;
    if (common.LiveDays < std::numeric_limits<int32_t>::max()) common.LiveDays += 1;
}

void EnvDataManager::CheckCrossDay() {
    const Utils::DateTime now = Utils::DateTime::Now();
    if (Utils::DateTimeExtension::IsSameDay(LastDayTime, now)) return;
    Store::CommonData& common = *Store::StoreRoot::Inst->Common;
    IsFirstDay = Utils::DateTimeExtension::IsSameDay(InstallTime, now);
    const int32_t today = Utils::DateTimeExtension::TotalOfDays(now);
    const int32_t previous = Utils::DateTimeExtension::TotalOfDays(LastDayTime);
    common.PlayDays = today - Utils::DateTimeExtension::TotalOfDays(InstallTime) + 1;
    LastDayTime = now;
    common.LastDayTime = today;
    // A clock set back to an earlier day is simply another day: zero or fewer days.
    Logic::CommonHandler::DoCrossDay(today - previous);
}

void EnvDataManager::UpdateCrossDay() {
    _curCrossDayTime += Engine::Time::deltaTime();
    if (_curCrossDayTime > CrossDaySeconds) {
        _curCrossDayTime = 0.0f;
        CheckCrossDay();
    }
}

}  // namespace Data
