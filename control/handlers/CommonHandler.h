#pragma once
#include <cstdint>

namespace Logic {

// The help page's topics.
enum class HelpType : int32_t { MatchColor = 0, Spike = 1, Bomb = 2, Holder = 3, Score = 4 };

// Use cases shared by several pages. The settings switches apply at once to the service they govern.
class CommonHandler {
public:
    // Flips the sound switch and applies it to the sound service; returns the new value.
    static bool DoClickAudioSetting();
    // Flips the vibration switch and applies it to the vibration service; returns the new value.
    static bool DoClickVibrateSetting();
    // A new calendar day, days after the last one handled: closes the day's counters of the analytics, level
    // and star records, opens the new live day and queues the day's guide (only once the tutorial runs).
    static void DoCrossDay(int32_t days);
    // Flips the idle placement hint switch; switched off, a showing hint goes. Returns the new value.
    static bool DoClickPlayHintSetting();

    // The developer page's button: the best-placement hint of the block in use, at once.
    static void DoFindBestHint();
    // A page covers the board (settings, shop): a showing placement hint goes and its timer stops.
    static void DoOpenOcclusionUI();
    // The covering page closed: the idle timer counts again, unless a tutorial runs or the game is lost.
    static void DoCloseOcclusionUI();
    // The help page's topic button: the topic counts as seen, once.
    static void DoClickHelp(HelpType help);

    // The game is lost: the fail counters and event, and the game record marked failed.
    static void DoGameFail();
    // The final bookkeeping of a game: level and score reset, the play, common, rate-us, analytics and tutorial
    // counters.
    static void DoGameEnd();
    // At start-up: a game saved as failed but not ended is ended now, once.
    static void CheckGameEnd();
};

}  // namespace Logic
