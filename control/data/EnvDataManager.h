#pragma once
#include <memory>
#include <string>

#include "framework/util/DateTime.h"
#include "framework/util/Version.h"

namespace Data {

// The facts of the installation and of this launch: install time and version, the running version, whether
// this is the first session and whether today is the install day. Created right after the saved state is
// loaded, before every other data manager.
class EnvDataManager {
public:
    static inline EnvDataManager* Instance = nullptr;

    // The running application's version text.
    static inline std::string AppVersion = BLOCKPUZZLE_VERSION;

    // Copy of the common record's install time.
    Utils::DateTime InstallTime;
    // The common record's install version; the running version when the record's text is missing or is not a
    // version number (logged), so bad data never looks like an old install.
    Utils::Version InstallVersion;
    // The running application's version.
    Utils::Version CurVersion;
    // True only in the launch in which the common record still had its first-session flag set.
    bool IsFirstSession = false;
    // Start of the day of the last day change handled.
    Utils::DateTime LastDayTime;
    // Today is the install day.
    bool IsFirstDay = false;

    // Seconds of frame time between two day checks while the game runs.
    static constexpr float CrossDaySeconds = 60.0f;

    // Creates Instance and runs Init (replacing an earlier one, which stops listening first).
    static void Create();
    // Stops listening and drops Instance (tests and shutdown).
    static void Release();

    // Takes the install facts from the common record and clears its first-session flag.
    void Init();
    // Start-up, once every data manager exists: one day check now, then one a minute on the per-frame message.
    void InitCrossDay();
    // Start-up, right after InitCrossDay: today counts as a day the game was launched, once.
    void CheckLiveDay();
    // On a new calendar day (local wall clock) since the last one handled: the install-day flag, PlayDays and
    // the saved day number follow it, and the day change runs with the days since that one.
    void CheckCrossDay();
    // Per-frame message: a day check once more than a minute of frame time has gathered.
    void UpdateCrossDay();

private:
    // Seconds of frame time accumulated toward the next day check.
    float _curCrossDayTime = 0.0f;

    static inline std::unique_ptr<EnvDataManager> _owned;
};

}  // namespace Data
