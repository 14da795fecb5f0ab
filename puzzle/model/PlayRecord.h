#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "puzzle/model/PlayEnums.h"
#include "puzzle/model/PlayRecordGenerate.h"
#include "puzzle/model/PlayRecordStep.h"

namespace Data::Play {

class BlockData;

// Replay records: reads recorded games for playback and keeps the current step and deal in the same form
// (in memory only). Replay files are outside input: a file that is not valid JSON of the expected shape, or
// holds a value out of range, reads as no record, with a log line.
class PlayRecord {
public:
    using Game = std::vector<PlayRecordStep>;
    using Deals = std::vector<PlayRecordGenerate>;
    // User id -> games, in file order.
    using StepData = std::vector<std::pair<std::string, std::vector<Game>>>;
    using GenerateData = std::vector<std::pair<std::string, std::vector<Deals>>>;

    PlayRecordStep SaveStep;
    PlayRecordGenerate GenerateStep;
    int32_t InitGroups = 0;
    std::optional<StepData> ReplayData;
    std::optional<GenerateData> GenerateDataMap;

    // The replay files beside the data folder.
    static std::string ReplayJsonPath();
    static std::string TestReplayJsonPath();
    static std::string AutoReplayJsonPath();

    void SaveInit(int32_t groupId) { InitGroups = groupId; }
    void SaveGenerate(const BlockData* dataLeft, const BlockData* dataMiddle, const BlockData* dataRight);
    void SaveRound(int32_t x, int32_t y, WaitBlockType type, WaitBlockType fillType, const std::vector<int32_t>& goUpIds);
    void SavePropsRound(int32_t propsId, int32_t x, int32_t y);
    void SaveReviveRound();

    void ReadRecord() { ReadFrom(ReplayJsonPath()); }
    void ReadTestRecord() { ReadFrom(TestReplayJsonPath()); }
    // Parses replay text; false (both maps absent, a log line) for anything that is not a valid record.
    bool ReadJsonText(const std::string& text);
    static std::string ReadJsonString(const std::string& path);

    const std::vector<Game>* GetOnePlayerSteps(const std::string& userId) const;
    const Game* GetOnePlayerSteps(const std::string& userId, int32_t num) const;
    std::optional<std::vector<std::string>> GetAllPlayRecord() const;
    ReplayResult GetReplayResult(int32_t index, const std::string& userId) const { return ReplayResult::None; }
    void AddReplayResult(int32_t index, const std::string& userId, ReplayResult ret) {}
    void SaveAutoRecord() {}
    void ReadAutoRecord() {}
    void Reload() {}

private:
    void ReadFrom(const std::string& path);
};

}  // namespace Data::Play
