/*
 * Hides the block view in one configured panel slot and finishes within OnStart, leaving it hidden
 * until OnRelease. The view and its block are stored only when this action did the hiding, and
 * release shows the view again only if both still exist and belong together.
 */
#include "tutorial/actions/MaskBlockAction.h"

#include <string>
#include <utility>

#include "engine/scene/GameObject.h"
#include "presentation/board/BlockPanelView.h"
#include "puzzle/model/BlockData.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {
using Data::Play::WaitBlockType;

void MaskBlockAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionMaskBlockConfig>(_config, "MaskBlockAction");
}

void MaskBlockAction::OnStart() {
    GuideAction::OnStart();
    const WaitBlockType type = _typed->Type;
    // Other types, such as the config's default None, skip both lookup and warning.
    const bool slot = type == WaitBlockType::Left || type == WaitBlockType::Middle || type == WaitBlockType::Right ||
                      type == WaitBlockType::Holder;
    Board::PlayViewManager* views = Views();
    Board::BlockView* view = slot && views && views->BlockPanel ? views->BlockPanel->GetSlotView(type) : nullptr;
    if (slot && (!view || !view->Data)) {
        Engine::Log::Warning("[MaskBlockAction] slot " + std::to_string(static_cast<int32_t>(type)) +
                             " holds no block view; nothing is hidden");
    }
    // A view already inactive leaves _view empty, so release won't show it.
    if (view && view->Data && view->gameObject()->activeSelf()) {
        view->gameObject()->SetActive(false);
        _view = view;
        // Held weakly, so the mask doesn't keep a used block alive, and a new block at the same
        // address can't pass for it.
        _block = view->Data->weak_from_this();
    }
    OnFinish();
}

void MaskBlockAction::OnRelease() {
    Board::BlockView* view = _view.Get();
    const std::shared_ptr<Data::Play::BlockData> block = _block.lock();
    if (view && block && view->Data == block.get()) view->gameObject()->SetActive(true);
    _view.Reset();
    _block.reset();
    GuideAction::OnRelease();
}

}  // namespace Logic::Guide::Actions
