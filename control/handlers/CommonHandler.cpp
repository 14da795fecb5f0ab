/*
 * Carries out actions shared by pages and start-up by passing each one to the data managers,
 * services and board views it concerns. It keeps no state of its own; results live in those
 * managers and in the saved store. Many of them are looked up through an Instance pointer and
 * skipped while absent, so several actions also work early in start-up. A lost game closes in two
 * stages: DoGameFail marks it failed, and DoGameEnd does the final bookkeeping, which CheckGameEnd
 * runs for a game saved between the two.
 */
#include "control/handlers/CommonHandler.h"

#include <string>

#include "control/data/AnalyzeDataManager.h"
#include "control/data/CommonDataManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/GuideDataManager.h"
#include "control/data/RateUsDataManager.h"
#include "control/data/LevelDataManager.h"
#include "control/data/PropsDataManager.h"
#include "control/data/SettingsDataManager.h"
#include "control/data/StarDataManager.h"
#include "control/data/TimerDataManager.h"
#include "engine/Log.h"
#include "framework/sound/SoundManager.h"
#include "framework/sound/VibrateManager.h"
#include "framework/store/StoreRoot.h"
#include "platform/game/AnalyzeMgr.h"
#include "presentation/board/GridView.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/model/PlayDataManager.h"
#include "tutorial/GuideManager.h"

namespace Logic {

using Data::Settings::SettingsDataManager;

namespace {
// The settings page exists only after start-up has created the data managers; a toggle before that changes
// nothing and shows the switch off.
bool NoSettings(const char* what) {
    Engine::Log::Error(std::string("[CommonHandler] the ") + what +
                       " switch was pressed before the settings exist; nothing changed");
    return false;
}
}  // namespace

bool CommonHandler::DoClickAudioSetting() {
    if (!SettingsDataManager::Instance) return NoSettings("sound");
    SettingsDataManager& settings = *SettingsDataManager::Instance;
    settings.SwitchIsAudio();
    // The value is read back after the flip, so the service and the caller both get what the
    // settings now hold.
    const bool on = settings.IsAudio();
    // The sound service exists from start-up step 8, before any page can offer the switch.
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->SwitchSound(on);
    return on;
}

bool CommonHandler::DoClickVibrateSetting() {
    if (!SettingsDataManager::Instance) return NoSettings("vibration");
    SettingsDataManager& settings = *SettingsDataManager::Instance;
    settings.SwitchIsVibrate();
    const bool on = settings.IsVibrate();
    // Without the service the setting is still flipped and returned; only the immediate effect is
    // left out.
    if (Sound::VibrateManager::Instance) Sound::VibrateManager::Instance->SetVibrateState(on);
    return on;
}

void CommonHandler::DoCrossDay(int32_t days) {
    Data::Analyze::AnalyzeDataManager* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    Data::Level::LevelDataManager* level = Data::Level::LevelDataManager::Instance;
    // The analytics keep the closing day's record breaks before the level record clears them.
    if (analyze) analyze->BeforeCrossDay(level ? level->BreakRecordCountDay() : 0);
    // The store is written directly here, so it must be loaded before a day change is handled.
    Store::StoreRoot::Inst->Common->IsLiveDay = false;
    Store::StarData& star = *Store::StoreRoot::Inst->Star;
    star.TodayStar = 0;
    // The flag is only raised here: while stars are locked, or the props manager is absent, it
    // keeps its earlier value.
    if (Data::Props::PropsDataManager::Instance && Data::Props::PropsDataManager::Instance->StarUnlock())
        star.CanReset = true;
    // At start-up the tutorial scheduler does not exist yet: a day change found at launch queues no guide.
    if (Guide::GuideManager::Instance) Guide::GuideManager::Instance->GuideForCrossDay();
    if (analyze) analyze->CrossDay(days);
    if (level) level->CrossDay(days);
    // This only marks the day change. The day timer rolls over at the next InitTimer, so until
    // then its seconds still count from the old day's start.
    if (Data::Timer::TimerDataManager::Instance) Data::Timer::TimerDataManager::Instance->CrossDay(days);
}

bool CommonHandler::DoClickPlayHintSetting() {
    if (!SettingsDataManager::Instance) return NoSettings("placement hint");
    SettingsDataManager& settings = *SettingsDataManager::Instance;
    settings.SwitchHasPlayHint();
    const bool on = settings.HasPlayHint();
    // Switched on, the idle timer counts from now without showing a hint; switched off, a hint on screen goes
    // at once and the timer stops.
    if (Board::PlayViewManager* views = Board::PlayViewManager::Instance) {
        if (on) {
            views->CheckHint(false, true, 0.0f);
        } else {
            views->HideHint(true);
        }
    }
    return on;
}

void CommonHandler::DoFindBestHint() {
    if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->PlayHint(0.0f);
}

// Pairs with DoCloseOcclusionUI, which decides whether the idle timer may count again.
void CommonHandler::DoOpenOcclusionUI() {
    if (Board::PlayViewManager::Instance) Board::PlayViewManager::Instance->HideHint(true);
}

void CommonHandler::DoCloseOcclusionUI() {
    Board::PlayViewManager* views = Board::PlayViewManager::Instance;
    if (!views) return;
    // No idle hint while a tutorial with its own hand runs or waits, nor over a lost game.
    const Guide::GuideManager* guides = Guide::GuideManager::Instance;
    // A missing guide manager counts as no tutorial, and a missing game manager below as a game
    // not lost.
    const bool noGuide = !guides || guides->CanHintTimer();
    const Data::Game::GameDataManager* game = Data::Game::GameDataManager::Instance;
    const bool failed = game && game->IsFailState();
    // The call is made in each case; a tutorial or a lost game only turns its second argument to
    // false.
    views->CheckHint(false, noGuide && !failed, 0.0f);
}

// Each topic is finished on its first click and left alone on later ones, so repeated clicks do
// not repeat the bookkeeping. A value outside the enum matches no case and changes nothing.
void CommonHandler::DoClickHelp(HelpType help) {
    Data::Guide::GuideDataManager* guide = Data::Guide::GuideDataManager::Instance;
    if (!guide) return;
    switch (help) {
        case HelpType::MatchColor:
            if (!guide->ClickMatchColorHelp()) guide->FinishClickMatchColorHelp();
            break;
        case HelpType::Spike:
            if (!guide->ClickSpikeHelp()) guide->FinishClickSpikeHelp();
            break;
        case HelpType::Bomb:
            if (!guide->ClickBombHelp()) guide->FinishClickBombHelp();
            break;
        case HelpType::Holder:
            if (!guide->ClickHolderHelp()) guide->FinishClickHolderHelp();
            break;
        case HelpType::Score:
            if (!guide->ClickScoreHelp()) guide->FinishClickScoreHelp();
            break;
    }
}

void CommonHandler::DoGameFail() {
    Data::Play::PlayDataManager* model = Data::Play::PlayDataManager::Instance;
    const Data::Play::BlockData* middle = model ? model->BlockPanel->MiddleData.get() : nullptr;
    // A missing play model and an empty middle slot are both reported as None.
    const Data::Play::GenType genType = middle ? middle->GenType : Data::Play::GenType::None;
    if (auto* analyze = Data::Analyze::AnalyzeDataManager::Instance)
        analyze->UpdateForShowGameFail(static_cast<int32_t>(genType));
    if (auto* common = Data::Common::CommonDataManager::Instance) common->UpdateForShowGameFail();
    // The second argument separates the two senders: false for a loss reported as it happens, true
    // for one that CheckGameEnd finds later.
    if (auto* events = Platform::Analyze::AnalyzeMgr::Inst) events->SendEndingEvent(0, false);
    // Unlike the managers above, this one is used without a test and must exist. The mark is what
    // CheckGameEnd later looks for.
    Data::Game::GameDataManager::Instance->SetGameFail(true);
}

void CommonHandler::DoGameEnd() {
    Data::Level::LevelDataManager& level = *Data::Level::LevelDataManager::Instance;
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    // The score is taken before InitLevel resets it, because the play model still needs the
    // finished game's result.
    const int32_t finalScore = level.CurScore();
    level.InitLevel();
    // IsFirstGame is asked before the analytics run their own end-of-game update below, so the
    // answer describes the state before this game is counted there.
    if (Data::Play::PlayDataManager::Instance)
        Data::Play::PlayDataManager::Instance->UpdateForGameEnd(analyze && analyze->IsFirstGame(), finalScore);
    auto* common = Data::Common::CommonDataManager::Instance;
    if (common) common->UpdateForGameEnd();
    // The fail count is read after the common record's update, so the rate-us record works with
    // the count as that update left it.
    if (Data::RateUs::RateUsDataManager::Instance && common)
        Data::RateUs::RateUsDataManager::Instance->UpdateForGameEnd(common->FailCount());
    if (analyze) analyze->UpdateForGameEnd();
    if (Data::Guide::GuideDataManager::Instance) Data::Guide::GuideDataManager::Instance->UpdateForGameEnd();
}

void CommonHandler::CheckGameEnd() {
    Data::Game::GameDataManager* game = Data::Game::GameDataManager::Instance;
    // A game still in play, or one already ended, is left as it is.
    if (!game || !game->GameFail() || game->GameEnd()) return;
    // The event goes out before DoGameEnd, while the level record still holds the lost game.
    if (auto* events = Platform::Analyze::AnalyzeMgr::Inst) events->SendEndingEvent(0, true);
    DoGameEnd();
    game->GameAwake();
}

}  // namespace Logic
