#pragma once
#include <cstdint>
#include <memory>

namespace Data::Play {
class BlockData;
}

namespace Platform::Analyze {

// The game's door to analytics. This side keeps the records the events report: page openings and closings,
// the per-round rising-line ids, the day and level counters that an event resets once it has read them, and
// the derived values the events send. Building and sending the bundles belongs to the analytics package.
class AnalyzeMgr {
public:
    static inline AnalyzeMgr* Inst = nullptr;

    // Constructs Inst (start-up, with the saved state).
    static void Create();
    static void Release();

    // Page records: the page id on opening, the page id + 10000 on closing.
    void OpenPage(int32_t page);
    void ClosePage(int32_t page);
    // Decoding one entry of the page records: its page, whether it is an opening, whether it is a pause mark.
    static int32_t GetUIid(int32_t id);
    static bool IsOpenPage(int32_t id);
    static bool IsApplicationPause(int32_t id);

    // 10 while the game beats the best score, else the score in tenths of the best score (truncated); 0 when
    // both are 0. GetScoreRate and GetLastScoreRate give it the current and the previous game's values.
    static int32_t ScoreRate(bool beatsBest, int32_t score, int32_t best);
    // The rate of the game in progress, from the level record (0 before it exists).
    static int32_t GetScoreRate();
    // The rate of the previous game.
    static int32_t GetLastScoreRate();
    // Highest occupied line of the board + 1; 0 on an empty board.
    static int32_t GetRateFillLv();

    // Game events. Each reads the counters it reports and resets those it owns.
    void SendRoundEndEvent(int32_t combos);
    // Ends the game timer, unless it is the game-over page's report without an offered revive (nothing sent).
    void SendEndingEvent(int32_t type, bool gameFailReplay);
    // Once a day: reads the last day's counters, then clears them and the review flag.
    void SendReviewEvent();
    void SendCreateEvent(int32_t from);
    // Ends and restarts the level timer, reads the level counters, then zeroes them.
    void SendLvEvent(int32_t from);
    void SendBlockEvent(const Data::Play::BlockData& block);
    void SendActHolderEvent(const Data::Play::BlockData& block);
    void SendHolderOutEvent(const Data::Play::BlockData& block);
    // Sends nothing: after a placement, prop use or revive (false) the play record has taken the round's
    // rising-line ids, so they are emptied; after the opening board fill (true) nothing happens.
    void SendReplayEvent(bool fillGrid);
    void SendTotalScoreDayEvent(int32_t oldScore, int32_t newScore) {}

private:
    static inline std::unique_ptr<AnalyzeMgr> _owned;
};

}  // namespace Platform::Analyze
