/*
 * Works out where the waiting block of the configured slot would land, then shows a hand looping
 * from the slot to the landing cells, with an optional mask. OnStart checks that the view and slot
 * exist before it changes anything, so its early exits leave nothing to undo. It finishes at once
 * while the effects keep running; OnRelease ends the tween, both effects and the landing preview.
 * OnBreak also lowers the raised block, using the view and block remembered at the start.
 */
#include "tutorial/actions/GuideDragAction.h"

#include <algorithm>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/GridView.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/ElementData.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {
using Data::Play::WaitBlockType;

void GuideDragAction::FillMask(Pfx::DragBlackPfxData& data, const Box& box, Engine::Vector3 o, Engine::Vector3 s,
                               float blackAlpha) {
    const Engine::Vector3 c = box.Centre();
    data.RectX = Hundredths(c.x);
    data.RectY = Hundredths(c.y);
    // The box spans cell centres, so a single cell has extent 0 and only the margin gives it a
    // size. With s.x = 1 and centres from 0 to 2, the width is (2.5 + 2) * 10000 * 1.5 = 67500.
    data.RectWidth = static_cast<int32_t>(
        (static_cast<double>(s.x) * 2.5 + (static_cast<double>(box.maxX) - box.minX)) * 10000.0 * 1.5);
    data.RectHeight = static_cast<int32_t>(
        (static_cast<double>(s.y) * 2.5 + (static_cast<double>(box.maxY) - box.minY)) * 10000.0 * 1.5);
    data.RoundX = Hundredths(o.x);
    // The extra 10 hundredths put the round window 0.1 world units above the slot's position.
    data.RoundY = Hundredths(o.y) + 10;
    data.RoundWidthScale = 120;
    data.RoundHeightScale = 120;
    data.BlockAlpha = Hundredths(blackAlpha);
}

void GuideDragAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionDragConfig>(_config, "GuideDragAction");
}

void GuideDragAction::OnStart() {
    GuideAction::OnStart();
    const GuideActionDragConfig& c = *_typed;
    Board::PlayViewManager* views = Views();
    Board::BlockView* view = nullptr;
    const char* slotName = "GamePlayBlockUse";
    if (views) {
        if (c.Type == WaitBlockType::Left) {
            view = views->GetPreBlock();
            slotName = "GamePlayBlockPreview";
        } else if (c.Type == WaitBlockType::Right) {
            view = views->GetNextBlock();
            slotName = "GamePlayBlockNew";
        } else {
            view = views->GetUseBlock();
        }
    }
    // Also covers a missing play view manager, since view then stays null.
    if (!view || !view->Data || view->ElementViews.empty()) {
        Engine::Log::Warning("[GuideDragAction] the lesson's slot holds no block view; no hand is shown");
        OnFinish();
        return;
    }
    Engine::Transform* slot = Screens() ? Screens()->QueryTransform(slotName) : nullptr;
    if (!slot) {
        // Logged by the screen manager; without the slot there is nowhere for the hand to start.
        OnFinish();
        return;
    }
    view->SetRenderLayer("UITop", 10);
    _view = view;
    // Held weakly, so the lesson does not keep the block alive and LowerView can tell whether it
    // still exists.
    _block = view->Data->weak_from_this();

    const Engine::Vector3 o = slot->position();
    Box box;
    for (const Board::ElementView* element : view->ElementViews) {
        if (!element || !element->Data) continue;
        // Element offsets are relative to the target cell: with c.X = 3, elements at PosX 0 and 1
        // give columns 3 and 4.
        const Engine::Vector3 p = views->GetCellPos(c.X + element->Data->PosX, c.Y + element->Data->PosY);
        box.minX = std::min(box.minX, p.x);
        box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y);
        box.maxY = std::max(box.maxY, p.y);
    }
    const Engine::Vector3 centre = box.Centre();

    Pfx::PfxManager* effects = Effects();
    _handInfo = Pfx::PfxInfoFactory::Pop(HandPath, {o.x - 0.5f, o.y + 0.5f, o.z}, {0, 0, 0}, nullptr, 1.0f, 0.0f, -1.0f,
                                         nullptr, false, true, false, true, true);
    if (c.BlackAlpha > 0.0f) {
        _maskData = Pfx::PfxDataFactory::Pop<Pfx::DragBlackPfxData>();
        FillMask(*_maskData, box, o, views->transform()->localScale(), c.BlackAlpha);
        _maskInfo = Pfx::PfxInfoFactory::Pop(MaskPath, {0, 0, 0}, {0, 0, 0}, nullptr, 1.0f, 0.0f, -1.0f, nullptr, true,
                                             true, false, true, true);
        if (effects) effects->ShowEffect(_maskInfo, _maskData, true);
    }
    if (effects) {
        effects->ShowEffect(_handInfo, nullptr, false);
        if (Engine::GameObject* hand = effects->GetEffect(_handInfo, false)) {
            Engine::Transform* t = hand->transform();
            _sequence = Engine::Tweens::NewSequence();
            // The near-zero first move puts the hand back at the slot on every restart. One cycle
            // lasts about 0.25 + 0.75 + 0.25 = 1.25 s.
            _sequence.Append(Engine::Tweens::Move(t, {o.x - 0.5f, o.y + 0.5f, 10.0f}, 0.00001f))
                .AppendInterval(0.25f)
                .Append(Engine::Tweens::Move(t, {centre.x - 0.5f, centre.y + 0.5f, 10.0f}, 0.75f))
                .AppendInterval(0.25f);
            _sequence.SetLoops(-1, Engine::LoopType::Restart);
            _sequence.SetAutoKill(false);
        }
    }
    if (views->GridView) views->GridView->ShowPlayHint(c.X, c.Y, view);
    OnFinish();
}

void GuideDragAction::LowerView() {
    Board::BlockView* view = _view.Get();
    const std::shared_ptr<Data::Play::BlockData> block = _block.lock();
    // The view may have been given another block since the start; its layer is then left alone.
    // Locking first keeps the block alive during the comparison, so an address reused by a newer
    // block cannot match.
    if (view && block && view->Data == block.get()) view->ResetRenderLayer();
}

void GuideDragAction::OnRelease() {
    // The hand's loop ends with the hand; killed here too so that it does not run on during the fade-out.
    _sequence.Kill();
    _sequence = Engine::Sequence();
    if (Pfx::PfxManager* effects = Effects()) {
        // After an early exit from OnStart both infos are empty and nothing is removed. The last
        // argument repeats the one used to show each effect.
        if (_maskInfo) effects->RemoveEffect(_maskInfo, _maskData, true);
        if (_handInfo) effects->RemoveEffect(_handInfo, nullptr, false);
    }
    _maskInfo.Reset();
    _handInfo.Reset();
    _maskData.reset();
    // The landing preview goes with the hand: left behind, every lesson step would add an outline to the board.
    if (Views() && Views()->GridView) Views()->GridView->HidePlayHint();
    GuideAction::OnRelease();
}

void GuideDragAction::OnBreak() {
    GuideAction::OnBreak();
    // A broken lesson leaves no block above the panel and no landing preview behind.
    LowerView();
    if (Views() && Views()->GridView) Views()->GridView->HidePlayHint();
}

}  // namespace Logic::Guide::Actions
