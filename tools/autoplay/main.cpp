// blockpuzzle-autoplay: plays whole games without a window through the placement call a drag ends in, and prints
// for each game its rounds, score and a hash of the final board (see tools/autoplay/README.md).
#include <cxxabi.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <typeinfo>
#include <vector>

#include "screens/core/BasePage.h"
#include "screens/core/UIManager.h"
#include "control/controller/LogicManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/GuideDataManager.h"
#include "control/handlers/CommonHandler.h"
#include "control/data/LevelDataManager.h"
#include "engine/Log.h"
#include "engine/core/Loop.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ScreenSpace.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "framework/app/GameManager.h"
#include "framework/app/Registry.h"
#include "framework/message/Messager.h"
#include "framework/store/GameData.h"
#include "framework/store/StoreRoot.h"
#include "framework/util/TapListener.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/BoardText.h"
#include "puzzle/model/PlacementPicker.h"
#include "puzzle/model/PlayDataManager.h"
#include "tools/autoplay/Options.h"

namespace fs = std::filesystem;
using Data::Play::PlacementPicker;
using Message::MessageCmd;
using Message::Messager;

namespace {

// A turn that has not ended after this many frames is a hang.
constexpr int64_t kStuckFrames = 20000;

// Joins a turn and never ends (the tool's own test of its hang report).
class NeverEndingCmd : public Logic::Play::BasePlayCmd {
public:
    void OnUpdate() override {}
};

std::string Demangle(const char* name) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
    return status == 0 && out ? std::string(out.get()) : std::string(name);
}

const char* StateName(Logic::Play::RoundState s) {
    using S = Logic::Play::RoundState;
    switch (s) {
        case S::None: return "None";
        case S::Idle: return "Idle";
        case S::AutoMove: return "AutoMove";
        case S::LoadItem: return "LoadItem";
        case S::Eliminate: return "Eliminate";
        case S::Boom: return "Boom";
        case S::GoUp: return "GoUp";
        case S::BombStar: return "BombStar";
        case S::Info: return "Info";
        case S::GameEnd: return "GameEnd";
        case S::Revive: return "Revive";
        case S::Replay: return "Replay";
        case S::RoundEnd: return "RoundEnd";
    }
    return "?";
}

struct GameResult {
    int64_t Seed = 0;
    int32_t Rounds = 0;
    int32_t Score = 0;
    int32_t Level = 0;
    int32_t Floor = 0;
    int64_t Frames = 0;
    bool Over = false;
    uint64_t Hash = 0;
    std::vector<std::string> Board;
};

class Runner {
public:
    explicit Runner(const Autoplay::Options& options) : _o(options) {}
    ~Runner() {
        Messager::Remove(MessageCmd::OnPlayGameEnd, this, &Runner::OnGameEnd);
        Messager::Remove(MessageCmd::OnPlayGameEndAnimStop, this, &Runner::OnGameEndAnimStop);
    }

    int Run();

private:
    static Logic::LogicManager& Logic() { return *Logic::LogicManager::Instance; }
    static Logic::Play::PlayManager& Play() { return *Logic::Play::PlayManager::Instance; }
    static Data::Play::PlayDataManager& Model() { return *Data::Play::PlayDataManager::Instance; }

    bool Step();
    void StartGame(int32_t index);
    void FinishGame(bool over);
    // The board and the panel, hashed; read when a game ends, before the board is cleared.
    void TakeBoard();
    bool Place(const PlacementPicker::Placement& drop);
    bool Drag(const PlacementPicker::Placement& drop);
    bool DialogInTheWay();
    // Nothing fits but the holder is free: the player's way out, a waiting block into the holder (the panel
    // refills, and the game may end). False when there is no such move.
    bool ToHolder();
    void ReportStuck(const char* what);
    void PrintSummary(double seconds, double cpuSeconds) const;

    // Message handlers: they only read the game.
    void OnGameEnd() {
        if (_inGame && !_boardTaken) TakeBoard();
        _gameEndSeen = true;
    }
    void OnGameEndAnimStop() { _animStopSeen = true; }

    const Autoplay::Options& _o;
    std::vector<GameResult> _results;
    GameResult _cur;
    bool _inGame = false;
    bool _boardTaken = false;
    bool _gameEndSeen = false;
    bool _animStopSeen = false;
    int64_t _gameStartFrame = 0;
    int64_t _waitSince = 0;
    int64_t _placements = 0;
    int64_t _drags = 0;
    int64_t _dragMisses = 0;
    int32_t _dragMissesInRow = 0;
    int64_t _holderMoves = 0;
    bool _stuckInjected = false;
};

bool Runner::Step() { return Engine::Step(_o.Dt); }

void Runner::TakeBoard() {
    _boardTaken = true;
    _cur.Board = Data::Play::BoardText::Rows(*Model().GridData);
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const std::string& text) {
        for (unsigned char c : text) {
            h ^= c;
            h *= 1099511628211ull;
        }
        h ^= '\n';
        h *= 1099511628211ull;
    };
    for (const std::string& row : _cur.Board) mix(row);
    for (const std::string& row : Data::Play::BoardText::PanelRows(*Model().BlockPanel)) mix(row);
    _cur.Hash = h;
    const Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    _cur.Score = level.CurScore();
    _cur.Level = level.CurLevel();
    _cur.Floor = Store::StoreRoot::Inst->Game->Floor;
}

void Runner::StartGame(int32_t index) {
    _cur = GameResult{};
    _cur.Seed = _o.Seed + index;
    _inGame = true;
    _boardTaken = false;
    _gameEndSeen = false;
    _animStopSeen = false;
    _gameStartFrame = Engine::Time::frameCount();
    _waitSince = _gameStartFrame;
    if (index > 0) {
        // What the restart button of the game-over page does (the controller's GameReplay), without its clock
        // seed: the game's end is booked (level and score back to their start), the turn engine and the model
        // are reloaded, then the restart proper with our seed.
        Logic::CommonHandler::DoGameEnd();
        Data::Game::GameDataManager::Instance->SetGameEnd(true);
        Play().Reload();
    }
    Logic().OnPlayReplay(static_cast<int32_t>(_cur.Seed));
}

void Runner::FinishGame(bool over) {
    if (!_boardTaken) TakeBoard();
    _inGame = false;
    _cur.Over = over;
    _cur.Frames = Engine::Time::frameCount() - _gameStartFrame;
    std::printf("game=%zu seed=%lld rounds=%d score=%d level=%d floor=%d frames=%lld end=%s hash=%016llx\n",
                _results.size(), static_cast<long long>(_cur.Seed), _cur.Rounds, _cur.Score, _cur.Level, _cur.Floor,
                static_cast<long long>(_cur.Frames), over ? "over" : "limit", static_cast<unsigned long long>(_cur.Hash));
    if (_o.PrintBoard) {
        for (const std::string& row : _cur.Board) std::printf("  %s\n", row.c_str());
    }
    std::fflush(stdout);
    _results.push_back(_cur);
    if (!_o.Quiet && _o.Games >= 10) {
        std::fprintf(stderr, "autoplay: %zu/%d games\r", _results.size(), _o.Games);
        if (static_cast<int32_t>(_results.size()) == _o.Games) std::fputc('\n', stderr);
    }
}

bool Runner::Place(const PlacementPicker::Placement& drop) {
    Data::Play::BlockData* block = Model().BlockPanel->Get(drop.Slot);
    if (!block) return false;
    if (_o.Drag && DialogInTheWay()) return false;
    if (_o.Drag) {
        if (Drag(drop)) {
            _dragMissesInRow = 0;
            return true;
        }
        // A refused drop locks the controller for a moment; the same drop is tried again by hand a few times
        // before the placement call is made directly.
        if (++_dragMissesInRow < 3 || !Logic().IsReady()) return false;
        _dragMissesInRow = 0;
        block = Model().BlockPanel->Get(drop.Slot);
        if (!block) return false;
    }
    Logic().FillBlock(*block, drop.X, drop.Y, false);
    return Play().IsRunning;
}

// A player closes the level-up announcement before the next drag, and waits while a page slides (input is off
// then); the bot's pointer does the same instead of pressing on the page.
bool Runner::DialogInTheWay() {
    UI::UIManager* screens = UI::UIManager::Instance;
    if (!screens) return false;
    if (!screens->IsInputActive()) return true;
    UI::Core::BasePage* levelUp = screens->GetPage<UI::Core::BasePage>(UI::UIType::LevelUp);
    if (levelUp && levelUp->IsOpening) {
        screens->ClosePage(UI::UIType::LevelUp);
        return true;
    }
    return false;
}

// Press on the slot's block, drag it until its first element view (the one the board reads the drop cell
// from) is over the drop's cell, and release: the player's own path.
// False (nothing placed) when the drag did not start or the release was refused.
bool Runner::Drag(const PlacementPicker::Placement& drop) {
    using Engine::EventSystem;
    Board::PlayViewManager* views = Board::PlayViewManager::Instance;
    if (!views || !views->BlockPanel) return false;
    Board::BlockView* view = views->BlockPanel->GetSlotView(drop.Slot);
    if (!view || view->ElementViews.empty() || !view->Data || view->Data->Elements.empty()) return false;
    auto toScreen = [](Engine::Vector3 world) {
        const Engine::Vector3 s = Engine::ScreenSpace::WorldToScreen(world);
        return Engine::Vector2{s.x, s.y};
    };
    Engine::Vector2 p = toScreen(views->BlockPanel->SlotPosition(drop.Slot));
    EventSystem::InjectPointerDown(p);
    Step();
    for (int i = 0; i < 4; ++i) {
        p.y += 12.0f;
        EventSystem::InjectPointerMove(p);
        Step();
    }
    bool placed = false;
    if (Logic().Dragging() && views->GridView) {
        // Steer until the board reads the drop's cell under the block (the lift over the finger changes with
        // the height on the screen, so one correction is not always enough).
        for (int i = 0; i < 12; ++i) {
            int32_t cx = -1;
            int32_t cy = -1;
            views->GridView->GetTargetFillPoint(view, cx, cy);
            if (i >= 2 && cx == drop.X && cy == drop.Y) break;
            const Engine::Vector2 a = toScreen(views->GetCellPos(drop.X, drop.Y));
            const Engine::Vector2 b = toScreen(view->ElementViews.front()->transform()->position());
            p.x += a.x - b.x;
            p.y += a.y - b.y;
            EventSystem::InjectPointerMove(p);
            Step();
        }
        EventSystem::InjectPointerUp(p);
        Step();
        placed = Play().IsRunning || Model().BlockPanel->Get(drop.Slot) != view->Data;
    } else {
        EventSystem::InjectPointerUp(p);
        Step();
    }
    ++_drags;
    if (!placed) ++_dragMisses;
    return placed;
}

bool Runner::ToHolder() {
    Data::Play::BlockPanelData& panel = *Model().BlockPanel;
    if (panel.HolderBlockCanUse()) return false;
    for (Data::Play::WaitBlockType slot :
         {Data::Play::WaitBlockType::Middle, Data::Play::WaitBlockType::Left, Data::Play::WaitBlockType::Right}) {
        Data::Play::BlockData* block = panel.Get(slot);
        if (!block) continue;
        Board::PlayViewManager* views = Board::PlayViewManager::Instance;
        if (views && views->BlockPanel) {
            Board::BlockView* view = views->BlockPanel->GetSlotView(slot);
            if (!view || view->Data != block) return false;
            Logic().DoHolder(view);
        } else {
            // Without the play view the controller's holder move still goes through a block view: a bare one
            // bound to the block for the call.
            Engine::GameObject* carrier = Engine::GameObject::Create("AutoplayHolderCarrier");
            auto* view = carrier->AddComponent<Board::BlockView>();
            view->Data = block;
            Logic().DoHolder(view);
            view->Data = nullptr;
            Engine::GameObject::Destroy(carrier);
        }
        ++_holderMoves;
        return true;
    }
    return false;
}

void Runner::ReportStuck(const char* what) {
    std::fflush(stdout);
    Logic::Play::PlayManager& play = Play();
    std::fprintf(stderr, "autoplay: %s within %lld frames (game %zu, seed %lld, round %d)\n", what,
                 static_cast<long long>(kStuckFrames), _results.size(), static_cast<long long>(_cur.Seed),
                 _cur.Rounds);
    std::fprintf(stderr, "round state: %s running=%d game-end=%d can-operate=%d\n", StateName(play.CurState()),
                 play.IsRunning ? 1 : 0, play.IsGameEnd ? 1 : 0, Logic().CanOperate() ? 1 : 0);
    std::string locks;
    using R = Logic::ForbidReason;
    const std::pair<R, const char*> reasons[] = {{R::StateMachineRunning, "StateMachineRunning"}, {R::StarFly, "StarFly"},
                                                 {R::UIOpen, "UIOpen"}, {R::OutGame, "OutGame"}, {R::BlockMove, "BlockMove"}};
    for (const auto& [reason, name] : reasons) {
        if (Logic().IsForbidden(reason)) locks += std::string(" ") + name;
    }
    std::fprintf(stderr, "operation locked by:%s\n", locks.empty() ? " nothing" : locks.c_str());
    std::fprintf(stderr, "drags %lld, missed %lld\n", static_cast<long long>(_drags), static_cast<long long>(_dragMisses));
    std::fprintf(stderr, "pending commands: %zu running, %zu queued\n", play.RunningCmds().size(),
                 play.QueuedCmds().size());
    for (const auto& cmd : play.RunningCmds()) std::fprintf(stderr, "  running %s\n", Demangle(typeid(*cmd).name()).c_str());
    for (const auto& cmd : play.QueuedCmds()) std::fprintf(stderr, "  queued %s\n", Demangle(typeid(*cmd).name()).c_str());
    for (const std::string& row : Data::Play::BoardText::Rows(*Model().GridData)) std::fprintf(stderr, "  %s\n", row.c_str());
    std::fprintf(stderr, "panel (left, middle, right, holder):\n");
    for (const std::string& row : Data::Play::BoardText::PanelRows(*Model().BlockPanel)) std::fprintf(stderr, "  %s\n", row.c_str());
}

void Runner::PrintSummary(double seconds, double cpuSeconds) const {
    std::vector<int32_t> rounds;
    std::vector<int32_t> scores;
    double roundSum = 0;
    double scoreSum = 0;
    int32_t over = 0;
    for (const GameResult& r : _results) {
        rounds.push_back(r.Rounds);
        scores.push_back(r.Score);
        roundSum += r.Rounds;
        scoreSum += r.Score;
        over += r.Over ? 1 : 0;
    }
    auto median = [](std::vector<int32_t> v) {
        if (v.empty()) return 0.0;
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? static_cast<double>(v[n / 2]) : (v[n / 2 - 1] + v[n / 2]) / 2.0;
    };
    const double n = _results.empty() ? 1.0 : static_cast<double>(_results.size());
    std::printf("summary games=%zu over=%d rounds_mean=%.1f rounds_median=%.1f score_mean=%.1f score_median=%.1f\n",
                _results.size(), over, roundSum / n, median(rounds), scoreSum / n, median(scores));
    std::printf("speed placements=%lld seconds=%.2f placements_per_second=%.0f", static_cast<long long>(_placements),
                seconds, seconds > 0 ? static_cast<double>(_placements) / seconds : 0.0);
    // Processor time of this process: the figure for one core, whatever else the machine runs.
    std::printf(" cpu_seconds=%.2f placements_per_cpu_second=%.0f", cpuSeconds,
                cpuSeconds > 0 ? static_cast<double>(_placements) / cpuSeconds : 0.0);
    std::printf(" holder_moves=%lld", static_cast<long long>(_holderMoves));
    if (_o.Drag) std::printf(" drags=%lld drag_misses=%lld", static_cast<long long>(_drags), static_cast<long long>(_dragMisses));
    std::printf("\n");
    std::fflush(stdout);
}

int Runner::Run() {
    if (_o.Views) Engine::Screen::SetSize(540, 960);
    GameManager::BuildPlayViews = _o.Views;
    Engine::GameObject* camera = Engine::GameObject::Create("Main Camera");
    camera->transform()->SetPosition({0.0f, 0.0f, -10.0f});
    camera->AddComponent<Engine::Camera>();
    camera->AddComponent<Utils::TapListener>();
    if (!_o.Tutorial) {
        // Done before start-up's last step, so that no forced tutorial entry starts a game (on a clock seed)
        // before the bot's first game.
        GameManager::OnStep = [](int32_t step, int64_t) {
            if (step == 13 && Data::Guide::GuideDataManager::Instance)
                Data::Guide::GuideDataManager::Instance->FinishDragGuide();
        };
    }
    auto* gm = Engine::GameObject::Create("GameManager")->AddComponent<GameManager>();
    for (int64_t i = 0; i < 6000 && !gm->HasInit() && GameManager::ExitCode == 0; ++i) Step();
    GameManager::OnStep = nullptr;
    if (!gm->HasInit() || !Logic::LogicManager::Instance || !Logic::Play::PlayManager::Instance) {
        std::fprintf(stderr, "autoplay: the start-up did not finish\n");
        return 1;
    }
    if (!_o.Tutorial) {
        // A player who has been through every guide: the games are the bot's from the first placement.
        if (auto* guides = Data::Guide::GuideDataManager::Instance) guides->FinishEveryGuide();
    }
    Messager::Add(MessageCmd::OnPlayGameEnd, this, &Runner::OnGameEnd);
    Messager::Add(MessageCmd::OnPlayGameEndAnimStop, this, &Runner::OnGameEndAnimStop);

    const auto started = std::chrono::steady_clock::now();
    const std::clock_t cpuStarted = std::clock();
    int32_t index = 0;
    StartGame(index);
    while (index < _o.Games) {
        if (!Step()) break;
        const int64_t frame = Engine::Time::frameCount();
        Logic::Play::PlayManager& play = Play();
        if (play.IsRunning) {
            if (frame - _waitSince > kStuckFrames) {
                ReportStuck("a turn did not end");
                return 1;
            }
            continue;
        }
        bool ended = false;
        bool over = false;
        if (_gameEndSeen || play.IsGameEnd) {
            // Over: wait for the game-over sequence to finish before the next game.
            if (!_boardTaken) TakeBoard();
            if (_animStopSeen || frame - _waitSince > 600) {
                ended = true;
                over = true;
            }
        } else if (_cur.Rounds >= _o.TurnLimit) {
            ended = true;
        }
        if (ended) {
            FinishGame(over);
            if (++index < _o.Games) StartGame(index);
            continue;
        }
        if (_gameEndSeen || play.IsGameEnd) continue;
        if (!Logic().IsReady()) {
            if (frame - _waitSince > kStuckFrames) {
                ReportStuck("the game did not become ready");
                return 1;
            }
            continue;
        }
        const std::optional<PlacementPicker::Placement> drop = PlacementPicker::Best(Model());
        if (!drop && ToHolder()) {
            _waitSince = Engine::Time::frameCount();
            continue;
        }
        if (!drop) {
            if (frame - _waitSince > kStuckFrames) {
                ReportStuck("nothing could be placed and the game did not end");
                return 1;
            }
            continue;
        }
        if (Place(*drop)) {
            ++_cur.Rounds;
            ++_placements;
            _waitSince = Engine::Time::frameCount();
            if (_o.StuckAfter > 0 && !_stuckInjected && _placements >= _o.StuckAfter) {
                _stuckInjected = true;
                play.AddCmd(std::make_shared<NeverEndingCmd>());
            }
        }
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    PrintSummary(seconds, static_cast<double>(std::clock() - cpuStarted) / CLOCKS_PER_SEC);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const Autoplay::ParseResult parsed = Autoplay::Parse(argc, argv);
    if (!parsed.Ok) {
        std::fprintf(stderr, "blockpuzzle-autoplay: %s\n\n%s", parsed.Error.c_str(), Autoplay::Usage().c_str());
        return 2;
    }
    const Autoplay::Options& options = parsed.Value;
    if (options.Help) {
        std::fputs(Autoplay::Usage().c_str(), stdout);
        return 0;
    }
    if (options.Quiet) Engine::Log::SetStderrEnabled(false);

    // A fresh install: an empty data folder, ours unless the developer named one.
    fs::path dataDir = options.DataDir;
    bool ownDir = false;
    if (dataDir.empty()) {
        std::string pattern = (fs::temp_directory_path() / "blockpuzzle-autoplay.XXXXXX").string();
        if (!mkdtemp(pattern.data())) {
            std::fprintf(stderr, "blockpuzzle-autoplay: cannot make a temporary data folder\n");
            return 1;
        }
        dataDir = pattern;
        ownDir = true;
    } else {
        std::error_code ec;
        fs::create_directories(dataDir, ec);
        if (ec) {
            std::fprintf(stderr, "blockpuzzle-autoplay: cannot make the data folder \"%s\"\n", dataDir.c_str());
            return 2;
        }
    }
    Engine::Paths::SetDataDir(dataDir.string());

    int code = 0;
    {
        Runner runner(options);
        code = runner.Run();
    }
    if (code == 0 && GameManager::ExitCode != 0) code = GameManager::ExitCode;
    App::Registry::ReleaseAll();
    Engine::Reset();
    if (ownDir) {
        std::error_code ec;
        fs::remove_all(dataDir, ec);
    }
    return code;
}
