#pragma once
#include <cstdint>
#include <vector>

#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/ElementData.h"

namespace Data::Play {
class GridData;
}

namespace Logic::Play {

// After the player revives: the grey comes off row by row from the top at once, then the elements of the five
// highest occupied rows are eliminated and the game goes on.
class ReviveCmd : public BasePlayCmd {
public:
    static constexpr float GrayTime = 0.1f;

    void Init();
    void OnUpdate() override;

    // The next row to clear of grey (-1 once every row is done).
    int32_t BeginIndex() const { return _beginIndex; }
    const std::vector<Data::Play::ElementData*>& List() const { return _list; }

private:
    float _curGrayTime = 0.0f;
    Data::Play::GridData* _gridData = nullptr;
    int32_t _beginIndex = -1;
    std::vector<Data::Play::ElementData*> _list;
    // The listed elements, kept until they have been handed to the elimination.
    std::vector<Data::Play::ElementPtr> _kept;
};

}  // namespace Logic::Play
