/*
 * Runs the frame of the play screen: it publishes the places of the board's parts under fixed
 * names and turns messages into hint effects, block shadows and a new background. Init fetches the
 * widget bindings that the other methods read, and they work without them when the component is
 * absent. AddEvent and RemoveEvent mirror one another and must be kept in step. Hints live in
 * handle members: a show handler takes the old effect down before it makes another, because an
 * overwritten handle could no longer remove its effect. The three hide messages share one delayed
 * clearing of all hints.
 */
#include "screens/pages/GamePlayPage.h"

#include "control/controller/LogicManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/message/Messager.h"
#include "framework/resource/ResManager.h"
#include "framework/util/CycleUtils.h"
#include "framework/util/LocaleExtension.h"
#include "presentation/effects/MsgPfxData.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxDefine.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "presentation/effects/PfxManager.h"
#include "puzzle/model/PlayDataManager.h"
#include "screens/bindings/GamePlayUI.h"
#include "screens/core/UIManager.h"

namespace UI::GamePlay {
namespace {

using Message::MessageCmd;
using Message::Messager;
using Data::Play::WaitBlockType;

// A missing rect gives the origin, so a hint that depends on it still gets a position.
Engine::Vector3 WorldOf(const Engine::Ref<Engine::RectTransform>& rect) {
    return rect ? rect->position() : Engine::Vector3{};
}

// A type without a registered path gives an empty string instead of a null pointer.
std::string PfxPath(Pfx::PfxType type) {
    const std::string* path = Pfx::PfxDefine::GetPath(type);
    return path ? *path : std::string();
}

// Takes the caller's own handle by reference and leaves it empty in every case, even with no
// effect manager. An empty handle returns at once, so callers need not test before removing.
void Remove(Pfx::PfxInfoRef& info, const std::shared_ptr<Pfx::PfxDataBase>& data, bool isPlayEffect) {
    if (!info) return;
    if (Pfx::PfxManager::Instance) Pfx::PfxManager::Instance->RemoveEffect(info, data, isPlayEffect);
    info.Reset();
}

void ShowPfx(const Pfx::PfxInfoRef& info, std::shared_ptr<Pfx::PfxDataBase> data, bool isPlayEffect) {
    if (Pfx::PfxManager::Instance) Pfx::PfxManager::Instance->ShowEffect(info, std::move(data), isPlayEffect);
}

}  // namespace

void GamePlayPage::Init() {
    _ui = gameObject()->GetComponent<GamePlayUI>();
    // These resets drop the handles and ask the effect manager for nothing; taking effects off the
    // screen is the work of RemoveAllHints.
    _bubblePfx.Reset();
    _tipPfx.Reset();
    _tipData.reset();
    _holderFingerPfx.Reset();
    _holderArrowPfx.Reset();
    if (_ui && _ui->HolderTextText) _ui->HolderTextText->SetText(Utils::LocaleExtension::Translate("39"));
}

void GamePlayPage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    IsShowAnim = false;
    if (!_ui) return;
    // The arrow stays hidden and its clip stopped until OnRotateAnimation turns both on.
    if (_ui->RotateArrowGo) _ui->RotateArrowGo->SetActive(false);
    if (_ui->CurrentBlockAnim) _ui->CurrentBlockAnim->Stop();
}

void GamePlayPage::AddEvent() {
    // The positions need both the manager and the bindings, while the message subscriptions below
    // are made in either case.
    if (UIManager* manager = UIManager::Instance; manager && _ui) {
        manager->AddTransform(RotateArrowName, _ui->RotateArrowTrans.Get());
        manager->AddTransform(GridCenterName, _ui->GridCenterTrans.Get());
        manager->AddTransform(BlockUseName, _ui->UseBlockTrans.Get());
        manager->AddTransform(BlockPreviewName, _ui->PreviewBlockTrans.Get());
        manager->AddTransform(BlockNewName, _ui->NewBlockTrans.Get());
        manager->AddTransform(BlockHolderName, _ui->HolderBlockTrans.Get());
        manager->AddTransform(RoundName, _ui->RoundTrans.Get());
        manager->AddTransform(ComboEffectName, _ui->ComboTrans.Get());
        // The clip goes under the same name as the arrow's position, but through a separate call,
        // so RemoveEvent needs a separate call for it too.
        manager->AddAnimation(RotateArrowName, _ui->CurrentBlockAnim.Get());
    }
    Messager::Add<MessageCmd::OnBackgroundChange>(this, &GamePlayPage::OnBackgroundChange);
    Messager::Add<MessageCmd::OnRotateAnimation>(this, &GamePlayPage::OnRotateAnimation);
    Messager::Add<MessageCmd::OnRotateHintShow>(this, &GamePlayPage::OnRotateHintShow);
    Messager::Add<MessageCmd::OnElimHintShow>(this, &GamePlayPage::OnElimHintShow);
    Messager::Add<MessageCmd::OnHolderHintShow>(this, &GamePlayPage::OnHolderHintShow);
    Messager::Add<MessageCmd::OnRotateHintHide>(this, &GamePlayPage::OnRotateHintHide);
    Messager::Add<MessageCmd::OnElimHintHide>(this, &GamePlayPage::OnElimHintHide);
    Messager::Add<MessageCmd::OnHolderHintHide>(this, &GamePlayPage::OnHolderHintHide);
    Messager::Add<MessageCmd::ShowShadow>(this, &GamePlayPage::ShowShadow);
    Messager::Add<MessageCmd::HideShadow>(this, &GamePlayPage::HideShadow);
}

void GamePlayPage::RemoveEvent() {
    // Removal works by name alone, so unlike the adding it does not depend on the bindings.
    if (UIManager* manager = UIManager::Instance) {
        for (const char* name : {RotateArrowName, GridCenterName, BlockUseName, BlockPreviewName, BlockNewName,
                                 BlockHolderName, RoundName, ComboEffectName})
            manager->RemoveTransform(name);
        manager->RemoveAnimation(RotateArrowName);
    }
    // Each pair of message and method here matches one in AddEvent; a new subscription belongs in
    // both lists.
    Messager::Remove<MessageCmd::OnBackgroundChange>(this, &GamePlayPage::OnBackgroundChange);
    Messager::Remove<MessageCmd::OnRotateAnimation>(this, &GamePlayPage::OnRotateAnimation);
    Messager::Remove<MessageCmd::OnRotateHintShow>(this, &GamePlayPage::OnRotateHintShow);
    Messager::Remove<MessageCmd::OnElimHintShow>(this, &GamePlayPage::OnElimHintShow);
    Messager::Remove<MessageCmd::OnHolderHintShow>(this, &GamePlayPage::OnHolderHintShow);
    Messager::Remove<MessageCmd::OnRotateHintHide>(this, &GamePlayPage::OnRotateHintHide);
    Messager::Remove<MessageCmd::OnElimHintHide>(this, &GamePlayPage::OnElimHintHide);
    Messager::Remove<MessageCmd::OnHolderHintHide>(this, &GamePlayPage::OnHolderHintHide);
    Messager::Remove<MessageCmd::ShowShadow>(this, &GamePlayPage::ShowShadow);
    Messager::Remove<MessageCmd::HideShadow>(this, &GamePlayPage::HideShadow);
}

void GamePlayPage::OnBackgroundChange(::Resource::BackgroundType type) {
    if (_ui && _ui->BackgroundImg) ::Resource::ResManager::LoadBackgroundSprite(_ui->BackgroundImg.Get(), type);
}

void GamePlayPage::OnRotateAnimation() {
    if (!_ui) return;
    if (_ui->RotateArrowGo) _ui->RotateArrowGo->SetActive(true);
    if (_ui->CurrentBlockAnim) _ui->CurrentBlockAnim->Play();
}

// Only builds the effect's description; nothing shows until ShowPfx receives it. The holder finger
// passes a real target in `to`, the other hints pass zero.
Pfx::PfxInfoRef GamePlayPage::MakeHint(const std::string& path, Engine::Vector3 from, Engine::Vector3 to) {
    return Pfx::PfxInfoFactory::Pop(path, from, to, nullptr, 1.0f, 0.0f, -1.0f, nullptr, true, true, false, true,
                                    true, Engine::Ease::Linear);
}

void GamePlayPage::RemoveBubble() { Remove(_bubblePfx, nullptr, false); }

// The payload is handed over together with the handle, so it is let go after the removal and not
// before.
void GamePlayPage::RemoveTip() {
    Remove(_tipPfx, _tipData, false);
    _tipData.reset();
}

// Callers run RemoveTip first, since this overwrites the tip handle without removing what it held.
void GamePlayPage::ShowTip(const char* key) {
    _tipPfx = MakeHint(PfxPath(Pfx::PfxType::Tip), {0.0f, 3.0f, 10.0f}, {});
    std::shared_ptr<Pfx::MsgPfxData> data = Pfx::PfxDataFactory::Pop<Pfx::MsgPfxData>();
    if (!data) return;  // no payload: the text is not shown
    data->Msg = Utils::LocaleExtension::Translate(key);
    // Kept so that RemoveTip can pass the same payload that was shown.
    _tipData = data;
    ShowPfx(_tipPfx, data, false);
}

void GamePlayPage::OnRotateHintShow() {
    RemoveBubble();
    // The bubble sits one unit above the block in use: a block at (0, -4, 0) puts it at (0, -3,
    // 0). Without bindings it lands at (0, 1, 0).
    _bubblePfx = MakeHint(PressPfxPath, WorldOf(_ui ? _ui->UseBlockTrans : nullptr) + Engine::Vector3{0, 1, 0}, {});
    ShowPfx(_bubblePfx, nullptr, false);
    RemoveTip();
    ShowTip("102");
}

// This hint is text alone, yet it clears the bubble too, because a rotate hint may still be
// showing one.
void GamePlayPage::OnElimHintShow() {
    RemoveBubble();
    RemoveTip();
    ShowTip("100");
}

void GamePlayPage::OnHolderHintShow() {
    // The old finger goes before the drag test, so a finger already on screen also disappears when
    // this message comes during a drag.
    Remove(_holderFingerPfx, nullptr, true);
    if (!_ui) return;
    // The finger would fight a drag in progress: during a drag only the arrow shows.
    const bool dragging = Logic::LogicManager::Instance && Logic::LogicManager::Instance->Dragging();
    if (!dragging) {
        const Data::Play::BlockPanelData* panel =
            Data::Play::PlayDataManager::Instance ? Data::Play::PlayDataManager::Instance->BlockPanel.get() : nullptr;
        Engine::Vector3 from = WorldOf(_ui->UseBlockTrans);
        // The preview slot wins when both waiting blocks can be used. If neither can, or there is
        // no panel data, the finger starts from the block in use.
        if (panel && panel->PreBlockCanUse()) {
            from = WorldOf(_ui->PreviewBlockTrans);
        } else if (panel && panel->NextBlockCanUse()) {
            from = WorldOf(_ui->NewBlockTrans);
        }
        _holderFingerPfx = MakeHint(PfxPath(Pfx::PfxType::FingerPfx), from, WorldOf(_ui->HolderBlockTrans));
        ShowPfx(_holderFingerPfx, nullptr, true);
    }
    // The arrow is rebuilt with or without a drag; it marks the holder's label and does not move
    // from block to block.
    Remove(_holderArrowPfx, nullptr, true);
    _holderArrowPfx = MakeHint(PfxPath(Pfx::PfxType::ArrowPfx), WorldOf(_ui->HolderTextTrans) + Engine::Vector3{0, 1, 0}, {});
    ShowPfx(_holderArrowPfx, nullptr, true);
}

// Which hint asked makes no difference: all three handlers lead to the same clearing, and just the
// length of the wait varies.
void GamePlayPage::OnRotateHintHide(bool delayed) { HideHints(delayed); }
void GamePlayPage::OnElimHintHide(bool delayed) { HideHints(delayed); }
void GamePlayPage::OnHolderHintHide(bool delayed) { HideHints(delayed); }

// Every call starts its own wait of 0.7 s or 0.1 s. A tip shown 0.5 s after a delayed hide
// therefore lasts only 0.2 s.
void GamePlayPage::HideHints(bool delayed) { StartRoutine(HideHintsAfter(delayed ? HideDelayLong : HideDelayShort)); }

Engine::Routine GamePlayPage::HideHintsAfter(float seconds) {
    // Not cancelled by a later show: whatever is showing when the wait ends goes, whichever hint asked.
    co_await Engine::WaitSeconds{seconds};
    RemoveAllHints();
}

// The last argument repeats the flag each effect was shown with: false for bubble and tip, true
// for the holder's finger and arrow.
void GamePlayPage::RemoveAllHints() {
    RemoveBubble();
    RemoveTip();
    Remove(_holderFingerPfx, nullptr, true);
    Remove(_holderArrowPfx, nullptr, true);
}

// Left, Middle and Right select the shadows of the preview block, the block in use and the next
// block. HideShadow must keep the same mapping.
void GamePlayPage::ShowShadow(WaitBlockType type, int32_t lineCount) {
    if (!_ui) return;
    Engine::GameObject* shadow = nullptr;
    Engine::RectTransform* rect = nullptr;
    switch (type) {
        case WaitBlockType::Left: shadow = _ui->PreShadowGo.Get(); rect = _ui->PreShadowTrans.Get(); break;
        case WaitBlockType::Middle: shadow = _ui->UseShadowGo.Get(); rect = _ui->UseShadowTrans.Get(); break;
        case WaitBlockType::Right: shadow = _ui->NextShadowGo.Get(); rect = _ui->NextShadowTrans.Get(); break;
        default: return;
    }
    if (rect) {
        Engine::Vector3 scale = rect->localScale();
        // Only the width follows the block: a lineCount of 3 sets x to 3, while y and z keep their
        // values.
        scale.x = static_cast<float>(lineCount);
        rect->SetLocalScale(scale);
    }
    if (shadow) shadow->SetActive(true);
}

// The scale is left as it was, which does no harm because ShowShadow sets the width again before
// it activates the shadow.
void GamePlayPage::HideShadow(WaitBlockType type) {
    if (!_ui) return;
    Engine::GameObject* shadow = nullptr;
    switch (type) {
        case WaitBlockType::Left: shadow = _ui->PreShadowGo.Get(); break;
        case WaitBlockType::Middle: shadow = _ui->UseShadowGo.Get(); break;
        case WaitBlockType::Right: shadow = _ui->NextShadowGo.Get(); break;
        default: return;
    }
    if (shadow) shadow->SetActive(false);
}

}  // namespace UI::GamePlay
