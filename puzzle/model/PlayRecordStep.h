#pragma once
#include <cstdint>
#include <vector>

namespace Data::Play {

enum class RecordStepType : int32_t { Left = 0, Middle = 1, Right = 2, Holder = 3, UseProps = 4, Revive = 5 };
enum class ReplayResult : int32_t { None = 0, NoFinish = 1, DataError = 2, KnowGoUp = 3, NotKnowGoUp = 4, DataNoFive = 5 };

// One player step of a replay record. A fresh record (and a key a file leaves out) has -1 in Type, RoundId,
// X, Y, Time and DragTime and 0 elsewhere.
struct PlayRecordStep {
    int32_t Type = -1;
    int32_t RoundId = -1;
    int32_t ToHolder = 0;
    int32_t X = -1;
    int32_t Y = -1;
    int32_t Time = -1;
    int32_t DragTime = -1;
    std::vector<int32_t> UpConfigId0;
    int32_t Round = 0;
    int32_t PropsId = 0;
    bool operator==(const PlayRecordStep&) const = default;
};

}  // namespace Data::Play
