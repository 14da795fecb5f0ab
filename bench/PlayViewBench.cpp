// Cost of a frame of the play view: the game's real start-up with the play view built from its templates, then
// games played by the hint search through the placement call a drag ends in (what blockpuzzle-autoplay --views
// does). Built by ./test, run by hand (see README); times are per frame, "placements/s" is per processor second.
// Per frame: with the null renderer (the views, tweens, clips and effects alone), with the frame list built and
// handed to a back end that draws nothing (the processor's share of a window frame: the window's renderer
// rasters on the graphics card), and drawn by the software renderer at 540×960.
#include <benchmark/benchmark.h>

#include <optional>

#include "control/controller/LogicManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/GuideDataManager.h"
#include "control/handlers/CommonHandler.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Canvas.h"
#include "engine/render/IRenderBackend.h"
#include "engine/render/Render.h"
#include "engine/render/SoftwareRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/template/TemplateLoader.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "framework/app/GameManager.h"
#include "framework/app/Registry.h"
#include "framework/message/Messager.h"
#include "framework/util/TapListener.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/PlacementPicker.h"
#include "puzzle/model/PlayDataManager.h"
#include "screens/core/ScreenComponents.h"
#include "tests/fixtures/TempDataDir.h"

namespace {

using Data::Play::PlacementPicker;
using Message::MessageCmd;
using Message::Messager;

constexpr float kFrame = 1.0f / 60.0f;

enum class Drawing { None, FrameList, Software };

// Takes the frame list and draws nothing.
class ListOnlyBackend final : public Engine::IRenderBackend {
public:
    void BeginFrame(int32_t, int32_t, Engine::Color) override {}
    void DrawQuad(const Engine::QuadCommand&) override {}
    void EndFrame() override {}
};

// The game after start-up in a fresh data folder, guides done, game 1 started; Frame() steps one frame and,
// between turns, places the best drop or starts the next game once the game-over sequence has ended.
class PlayWorld {
public:
    explicit PlayWorld(Drawing drawing) {
        GameManager::BuildPlayViews = true;
        Engine::Screen::SetSize(540, 960);
        GameManager::OnStep = [](int32_t step, int64_t) {
            if (step == 13 && Data::Guide::GuideDataManager::Instance)
                Data::Guide::GuideDataManager::Instance->FinishDragGuide();
        };
        // The game's own scene: the camera, the game's root object, the root canvas of the pages at the
        // reference screen, the loading page.
        Engine::GameObject* camera = GameManager::CreateMainCamera();
        camera->AddComponent<Utils::TapListener>();
        auto* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->RootCanvas = GameManager::CreateRootCanvas();
        UI::ScreenComponents::Register();
        Engine::TemplateLoader::Instantiate("Prefab/Loading");
        for (int i = 0; i < 6000 && !gm->HasInit(); ++i) Engine::Step(kFrame);
        GameManager::OnStep = nullptr;
        _ok = gm->HasInit() && Logic::LogicManager::Instance && Logic::Play::PlayManager::Instance;
        if (!_ok) return;
        if (auto* guides = Data::Guide::GuideDataManager::Instance) guides->FinishEveryGuide();
        Messager::Add(MessageCmd::OnPlayGameEndAnimStop, this, &PlayWorld::OnGameEndAnimStop);
        if (drawing != Drawing::None) {
            Engine::Render::Install();
            if (drawing == Drawing::FrameList) Engine::Render::SetBackend(&_listOnly);
            if (drawing == Drawing::Software) Engine::Render::SetBackend(&_software);
        }
        Logic::LogicManager::Instance->OnPlayReplay(_seed);
    }
    ~PlayWorld() {
        Messager::Remove(MessageCmd::OnPlayGameEndAnimStop, this, &PlayWorld::OnGameEndAnimStop);
        Engine::Render::SetBackend(nullptr);
        App::Registry::ReleaseAll();
        Engine::Reset();
    }
    PlayWorld(const PlayWorld&) = delete;
    PlayWorld& operator=(const PlayWorld&) = delete;

    bool Ok() const { return _ok; }
    int64_t Placements() const { return _placements; }

    void Frame() {
        Engine::Step(kFrame);
        Logic::Play::PlayManager& play = *Logic::Play::PlayManager::Instance;
        if (play.IsRunning) return;
        if (play.IsGameEnd) {
            // The game-over sequence plays out (its frames count too), then the restart button's work.
            if (!_animStopSeen && ++_endFrames < 600) return;
            NextGame();
            return;
        }
        Logic::LogicManager& logic = *Logic::LogicManager::Instance;
        if (!logic.IsReady()) return;
        Data::Play::PlayDataManager& model = *Data::Play::PlayDataManager::Instance;
        const std::optional<PlacementPicker::Placement> drop = PlacementPicker::Best(model);
        Data::Play::BlockData* block = drop ? model.BlockPanel->Get(drop->Slot) : nullptr;
        if (!block) {
            // Nothing fits (the holder is left alone here): a new game keeps the frames representative.
            NextGame();
            return;
        }
        logic.FillBlock(*block, drop->X, drop->Y, false);
        ++_placements;
    }

private:
    void OnGameEndAnimStop() { _animStopSeen = true; }

    void NextGame() {
        _animStopSeen = false;
        _endFrames = 0;
        Logic::CommonHandler::DoGameEnd();
        Data::Game::GameDataManager::Instance->SetGameEnd(true);
        Logic::Play::PlayManager::Instance->Reload();
        Logic::LogicManager::Instance->OnPlayReplay(++_seed);
    }

    TempDataDir _dir;
    ListOnlyBackend _listOnly;
    Engine::SoftwareRenderBackend _software;
    bool _ok = false;
    bool _animStopSeen = false;
    int32_t _endFrames = 0;
    int32_t _seed = 1;
    int64_t _placements = 0;
};

void PlayFrames(benchmark::State& state, Drawing drawing) {
    PlayWorld world(drawing);
    if (!world.Ok()) {
        state.SkipWithError("the start-up did not finish");
        return;
    }
    for (auto _ : state) world.Frame();
    state.counters["placements/s"] =
        benchmark::Counter(static_cast<double>(world.Placements()), benchmark::Counter::kIsRate);
    state.counters["frames/placement"] =
        world.Placements() > 0 ? static_cast<double>(state.iterations()) / static_cast<double>(world.Placements()) : 0;
}

void BM_PlayViewFrame(benchmark::State& state) { PlayFrames(state, Drawing::None); }
BENCHMARK(BM_PlayViewFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PlayViewFrameList(benchmark::State& state) { PlayFrames(state, Drawing::FrameList); }
BENCHMARK(BM_PlayViewFrameList)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PlayViewFrameDrawn(benchmark::State& state) { PlayFrames(state, Drawing::Software); }
BENCHMARK(BM_PlayViewFrameDrawn)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
