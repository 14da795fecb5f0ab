#pragma once
#include <memory>

#include "engine/scene/Ref.h"
#include "presentation/board/BlockView.h"
#include "tutorial/GuideAction.h"
#include "tutorial/config/GuideActionMaskBlockConfig.h"

namespace Logic::Guide::Actions {

// Hides the block view of one panel slot (Left, Middle, Right or Holder) until the step ends. An empty slot is
// logged and hides nothing; the action finishes either way.
class MaskBlockAction : public GuideAction {
public:
    void OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) override;
    void OnStart() override;
    void OnRelease() override;

    // The view hidden now (null when none).
    Board::BlockView* HiddenView() const { return _view.Get(); }

private:
    std::shared_ptr<const GuideActionMaskBlockConfig> _typed;
    Engine::Ref<Board::BlockView> _view;
    // The block the view showed when hidden: a view pooled and bound to another block since is not shown again.
    std::weak_ptr<Data::Play::BlockData> _block;
};

}  // namespace Logic::Guide::Actions
