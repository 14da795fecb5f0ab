#pragma once
#include <cstdint>
#include <string>

namespace Data::Play {

// A candidate block of the difficulty table: a shape with its colour count and flags at one difficulty.
class DiffBlockInfo {
public:
    int32_t Diff = 0;
    int32_t ShapeId = 0;
    int32_t ColorNum = 0;
    int32_t ColorMaxNum = 0;
    bool IsColorSplit = false;
    bool IsAlone = false;
    bool IsBlank = false;

    void SetValue(int32_t diff, int32_t shapeId, int32_t colorNum, int32_t colorMaxNum, bool isColorSplit,
                  bool isAlone, bool isBlank);
    // Blank + 10 alone + 100 split + 1000 colours + 100000 shape + 10^9 difficulty, in 64 bits so that
    // large difficulties stay distinct (ColorMaxNum is not part of it).
    int64_t GetHashKey() const;
    std::string ToString() const;
};

}  // namespace Data::Play
