// The game executable: reads the command line, sets up paths and the log, creates the root object and runs the
// chosen back end. Everything else lives in the engine and game libraries.
#include <cstdio>
#include <string>

#include "app/AutoPlayer.h"
#include "engine/Log.h"
#include "engine/app/CommandLine.h"
#include "engine/backend/HeadlessBackend.h"
#include "engine/backend/RunOptions.h"
#include "engine/backend/WindowBackend.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/render/Render.h"
#include "engine/scene/GameObject.h"
#include "framework/app/GameManager.h"
#include "framework/app/Registry.h"
#include "framework/log/D.h"
#include "engine/render/Canvas.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/util/TapListener.h"
#include "screens/core/ScreenComponents.h"
#include "screens/core/UIDump.h"
#include "screens/core/UIInputScript.h"

namespace {

// The scene the game starts in: its main camera, then the root object that carries the game.
void BuildScene(const Engine::CommandLineOptions& options) {
    Engine::GameObject* camera = GameManager::CreateMainCamera();
    // Taps anywhere on the screen reach the game as world positions (the board turns them into cell clicks).
    camera->AddComponent<Utils::TapListener>();
    Engine::GameObject* gameRoot = Engine::GameObject::Create("GameManager");
    auto* game = gameRoot->AddComponent<GameManager>();
    if (options.AutoPlay >= 0) {
        auto* player = gameRoot->AddComponent<AutoPlayer>();
        player->Seed = static_cast<int32_t>(options.AutoPlay);
        player->TermTurn = options.AutoPlayTerm > 0 ? static_cast<int32_t>(options.AutoPlayTerm) : -1;
    }

    // The root canvas of every page, in camera space at the reference screen of 1080×1920.
    game->RootCanvas = GameManager::CreateRootCanvas();

    // The loading screen covers the window and takes every touch until start-up closes it.
    UI::ScreenComponents::Register();
    Engine::TemplateLoader::Instantiate("Prefab/Loading");
}

}  // namespace

int main(int argc, char** argv) {
    const Engine::CommandLine::Result parsed = Engine::CommandLine::Parse(argc, argv);
    if (!parsed.Ok) {
        std::fprintf(stderr, "blockpuzzle: %s\n\n%s", parsed.Error.c_str(), Engine::CommandLine::Usage().c_str());
        return 2;
    }
    const Engine::CommandLineOptions& options = parsed.Options;
    if (options.Help) {
        std::fputs(Engine::CommandLine::Usage().c_str(), stdout);
        return 0;
    }
    if (options.Version) {
        std::printf("blockpuzzle %s\n", BLOCKPUZZLE_VERSION);
        return 0;
    }
    if (!options.LogFile.empty()) {
        if (!Engine::Log::OpenFile(options.LogFile)) {
            std::fprintf(stderr, "blockpuzzle: cannot open the log file \"%s\"\n", options.LogFile.c_str());
            return 2;
        }
        D::IsDebug = true;
        GameManager::KeepDebugLog = true;
    }
    if (!options.DataDir.empty()) Engine::Paths::SetDataDir(options.DataDir);
    if (!options.ContentDir.empty()) Engine::Paths::SetContentDir(options.ContentDir);

    // A bad input script stops the run before anything starts, naming the line.
    UI::UIInputScript script;
    if (!options.InputFile.empty()) {
        std::string error;
        if (!script.Load(options.InputFile, error)) {
            std::fprintf(stderr, "blockpuzzle: %s\n", error.c_str());
            return 2;
        }
    }

    BuildScene(options);
    if (!options.InputFile.empty()) script.Install();

    Engine::Render::Install();
    Engine::RunOptions run;
    run.Frames = options.Frames;
    bool screenshotFailed = false;
    bool dumpFailed = false;
    std::string dumpError;
    run.AfterLastFrame = [&options, &screenshotFailed, &dumpFailed, &dumpError] {
        if (!options.Screenshot.empty()) screenshotFailed = !Engine::Render::Screenshot(options.Screenshot);
        if (!options.UiDump.empty()) dumpFailed = !UI::UIDump::Write(options.UiDump, dumpError);
    };
    int code = options.Headless ? Engine::HeadlessBackend::Run(run) : Engine::WindowBackend::Run(run);
    if (code == 0 && GameManager::ExitCode != 0) code = GameManager::ExitCode;
    if (code == 0 && screenshotFailed) {
        std::fprintf(stderr, "blockpuzzle: cannot write the screenshot \"%s\"\n", options.Screenshot.c_str());
        code = 1;
    }
    if (code == 0 && dumpFailed) {
        std::fprintf(stderr, "blockpuzzle: cannot write the screen dump \"%s\": %s\n", options.UiDump.c_str(),
                     dumpError.c_str());
        code = 1;
    }
    if (!GameManager::QuitSaveError.empty()) {
        // The player must not believe the session was kept: one line, and a failing exit code.
        const std::string line = "the game could not be saved on quit: " + GameManager::QuitSaveError;
        std::fprintf(stderr, "blockpuzzle: %s\n", line.c_str());
        Engine::Log::SetStderrEnabled(false);
        Engine::Log::Error("[GameManager] " + line);
        if (code == 0) code = 1;
    }
    // The managers start-up created, last first.
    App::Registry::ReleaseAll();
    Engine::Log::Info("[Engine] Exit with code " + std::to_string(code));
    Engine::Log::CloseFile();
    return code;
}
