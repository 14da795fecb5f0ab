#pragma once
#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Sequence.h"
#include "presentation/board/BlockView.h"
#include "presentation/effects/DragBlackPfxData.h"
#include "presentation/effects/PfxInfo.h"
#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionDragConfig.h"

namespace Logic::Guide::Actions {

// Drag lesson: a hand moves from the waiting block to its target cells, again and again, over a dark mask with
// a window on the target cells and a round one on the block; the block is raised above the mask and its landing
// preview is shown. An empty slot is logged and shows nothing; the action finishes either way.
class GuideDragAction : public GuideAction {
public:
    static constexpr const char* HandPath = "Prefab/Pfx/DragPfx";
    static constexpr const char* MaskPath = "Prefab/Pfx/DragBlackPfx";

    // The target cells' world box (min and max of the cell centres).
    struct Box {
        float minX = 10000.0f, maxX = -10000.0f, minY = 10000.0f, maxY = -10000.0f;
        Engine::Vector3 Centre() const { return {(minX + maxX) * 0.5f, (minY + maxY) * 0.5f, 0.0f}; }
    };
    // The mask's payload: window positions in hundredths of a world unit, the rectangle's size in hundredths of
    // a canvas unit (100 canvas units a world unit) with a margin of 2.5 cells of the board's scale s, the round
    // window at 120 % over the block's slot at o, and the mask's alpha in percent.
    static void FillMask(Pfx::DragBlackPfxData& data, const Box& box, Engine::Vector3 o, Engine::Vector3 s,
                         float blackAlpha);

    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;
    void OnBreak() override;

    const Pfx::PfxInfoRef& Hand() const { return _handInfo; }
    const Pfx::PfxInfoRef& Mask() const { return _maskInfo; }
    const std::shared_ptr<Pfx::DragBlackPfxData>& MaskPayload() const { return _maskData; }
    const Engine::Sequence& HandSequence() const { return _sequence; }

private:
    // The view raised above the mask back to the panel's order, when it still shows the lesson's block.
    void LowerView();

    std::shared_ptr<const GuideActionDragConfig> _typed;
    Pfx::PfxInfoRef _handInfo;
    Pfx::PfxInfoRef _maskInfo;
    std::shared_ptr<Pfx::DragBlackPfxData> _maskData;
    Engine::Sequence _sequence;
    Engine::Ref<Board::BlockView> _view;
    std::weak_ptr<Data::Play::BlockData> _block;
};

}  // namespace Logic::Guide::Actions
