#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "framework/util/Version.h"
#include "screens/core/UIType.h"

namespace Engine {
class Camera;
class Canvas;
}

// The root component of the game: fixes the frame settings, runs the start-up sequence that creates every
// manager in a fixed order (one step per frame), dispatches the per-frame message and writes the saved state
// when the application is paused or quits.
class GameManager : public Engine::Component {
public:
    static constexpr int32_t Fps = 60;
    static constexpr int32_t SyncCount = 1;
    static constexpr float FixedDeltaTime = 1.0f / 30.0f;
    static constexpr float DragThreshold = 0.05f;

    static inline GameManager* Instance = nullptr;

    // The scene's main camera, taken at creation (null when the scene has none).
    Engine::Camera* MainCamera = nullptr;
    // The root canvas of all screens, set by the start scene; handed to the screen manager in step 7.
    Engine::Canvas* RootCanvas = nullptr;

    // The scene the game starts in, before the root object: the main camera at the game's viewing distance,
    // and the root canvas of every page (camera space, scaled from the reference screen, taking touches).
    static Engine::GameObject* CreateMainCamera();
    static Engine::Canvas* CreateRootCanvas();

    // Set by the command line when the developer asked for a log file: the game's error log then stays on
    // instead of being switched off at creation.
    static inline bool KeepDebugLog = false;
    // Why the save at quit failed; empty when it succeeded or did not run. The program then exits with code 1.
    static inline std::string QuitSaveError;

    // The process exit code the game asks for: 1 once start-up refused the configuration (the game quits at
    // once instead of running on numbers the rules cannot use); 0 otherwise.
    static inline int ExitCode = 0;

    // False for developer tools that play without the board's views (the turn engine then skips every view
    // call): start-up does not build the play view.
    static inline bool BuildPlayViews = true;

    // Observer of the start-up steps (step number, frame count when it ran), for tests and the log.
    using StepObserver = std::function<void(int32_t step, int64_t frame)>;
    static inline StepObserver OnStep;

    // Sets the event system's pixel drag threshold to DragThreshold of the shorter screen side (truncated).
    static void SetPixelDragThreshold();

    // What a start-up step waits for before the next one runs.
    enum class StepWait {
        NextFrame,     // the next frame
        Accepted,      // until CheckAccept ends (the player accepted the privacy terms; no time limit)
        AbTestReady,   // until the A/B-test package reports ready (no time limit)
        OneSecond,     // one second of game time (CycleUtils::WFS1x)
        End,           // nothing: the sequence ends
    };
    // One row of the start-up sequence. Work creates managers through App::Registry, so that they are released
    // in reverse order; a step's managers exist from that step to the end of the run.
    struct StartUpStep {
        int32_t Step;
        const char* What;
        StepWait Wait;
        void (*Work)(GameManager& self);
    };
    static constexpr int32_t StepCount = 14;
    // The sequence, steps 0 to 13 in order.
    static const std::array<StartUpStep, StepCount>& StartUpSteps();

    // True once the start-up sequence has finished (pause and quit do nothing before).
    bool HasInit() const { return _hasInit; }
    // The step the start-up sequence runs next (14 once it has finished).
    int32_t CurrentStep() const { return _step; }
    // An install older than 1.3.0 whose one-time adjustment has not run yet.
    bool NeedsVersion130Adjustment() const;
    // The one-time adjustment of an install from before 1.3.0 (start-up's last step).
    void DealVersion130();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnDestroy() override;

private:
    // The start-up sequence, steps 0 to 13.
    Engine::Routine StartUp();
    // Takes the consent texts and waits until the player has accepted the privacy terms.
    Engine::Routine CheckAccept();
    // Waits until the A/B-test package reports that it is ready.
    Engine::Routine WaitAbTestReady();
    // Writes the store file; false when it failed (a quit failure is kept in QuitSaveError, others are logged).
    bool SaveStore(const char* reason);
    // Opens a page at start-up when its page class is part of the build.
    static void OpenBuiltPage(UI::UIType type);
    // Stops start-up after a refused configuration and asks the back end to quit with ExitCode 1.
    void RefuseConfig();

    bool _hasInit = false;
    bool _refused = false;
    int32_t _step = 0;
    // Installs older than this get the one-time adjustment of the last start-up step.
    Utils::Version _version130{1, 3, 0};
};
