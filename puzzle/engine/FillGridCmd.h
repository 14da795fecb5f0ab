#pragma once
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/ElementData.h"

namespace Config {
class ConfGuideBlockGroup;
}
namespace Engine {
class Component;
}
namespace Board {
class ElementView;
}

namespace Logic::Play {

// The opening board of a game: builds the configured block group into the model at once, then lets the board
// rise into view behind the spike bar and shows the block panel. The rise runs as a routine on the play view;
// without a play view there is nothing to raise and the command is done one frame after Init.
class FillGridCmd : public BasePlayCmd {
public:
    // Lists of elements that rise together, one per block placed on the board.
    using ElementLists = std::vector<std::vector<Data::Play::ElementData*>>;

    // Builds from row index of the opening-board table, or from group forceId when forceId > 0; the three
    // flags say whether the Middle, Left and Right block views are shown once the board has risen.
    void Init(int32_t index, int32_t forceId, bool useBlockShow, bool preBlockShow, bool nextBlockShow);
    // Elements outside the rectangle (bounds inclusive, one wider than its width and height) stay hidden when
    // the board rises. Only takes effect while the rise has not shown the elements yet.
    void SetMask(int32_t maskX, int32_t maskY, int32_t maskWeight, int32_t maskHeight);
    // The rise-in's window is over (the tutorial step that built the board ends): the elements and panel slots
    // it kept hidden show, and a rise still to come shows everything.
    void EndMask();
    void OnUpdate() override;

    // The group the board was built from (null when the build failed before a group was found).
    const Config::ConfGuideBlockGroup* Group() const { return _groupConfig; }
    // The rise routine is still running (tests).
    bool IsRising() const { return _rising; }

private:
    // The rise: hide the panel, raise the spike bar, bring up every list, show the panel, done a frame later.
    // Parameters by value: the routine reaches the command only through its weak handle.
    static Engine::Routine Rise(std::weak_ptr<BasePlayCmd> weak, FillGridCmd* self, ElementLists lists);
    // One list's elements rise from below the board; a later list starts lower.
    void RiseList(const std::vector<Data::Play::ElementData*>& list, int32_t index);
    bool InMask(const Data::Play::ElementData& e) const;
    void BuildBoard(ElementLists& lists);
    static void ShowPanel(bool use, bool pre, bool next);

    std::vector<int32_t> _configs;
    const Config::ConfGuideBlockGroup* _groupConfig = nullptr;
    bool _useBlockShow = false;
    bool _preBlockShow = false;
    bool _nextBlockShow = false;
    int32_t _maskXShow = 0;
    int32_t _maskYShow = 0;
    int32_t _maskWeightShow = 1000;
    int32_t _maskHeightShow = 1000;
    // The placed elements, kept until the rise has shown them (a reload may clear the board first).
    std::vector<Data::Play::ElementPtr> _kept;
    // The views the rise-in's window kept hidden, with their elements (shown again by EndMask).
    std::vector<std::pair<Engine::Ref<Board::ElementView>, std::weak_ptr<Data::Play::ElementData>>> _maskedOut;
    bool _maskEnded = false;
    // Without a play view: the frame of Init, the command is done in a later frame.
    int64_t _initFrame = -1;
    bool _rising = false;
    Engine::Ref<Engine::Component> _host;
};

}  // namespace Logic::Play
