/*
 * Fills a yes/no dialog from positional page arguments and hangs a picture, loaded from a template
 * path, under picPlacer. Prepare sets the texts, buttons and picture and then locks play input;
 * InAnimComplete starts the picture's clip; Clear destroys the picture and lifts the lock. Init
 * has to run first, because the other steps use the widgets it finds.
 */
#include "screens/pages/MessageAnimationPage.h"

#include "control/controller/LogicManager.h"
#include "engine/Log.h"
#include "engine/template/TemplateLoader.h"
#include "framework/resource/ResManager.h"
#include "framework/util/LocaleExtension.h"
#include "screens/bindings/MessageAnimationUI.h"

namespace UI::Dialog {

void MessageAnimationPage::Init() {
    _ui = gameObject()->GetComponent<MessageAnimationUI>();
    // Recorded before any layout moves the button; taken after a yes-only opening, the remembered
    // place would be the centred one.
    KeepYesPlace(_ui->YesPlacer.Get());
}

void MessageAnimationPage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    if (_ui->MessageText) _ui->MessageText->SetText(MessageOf(args));
    ReadActions(args);
    LayoutYesNo(FlagAt(args, 3), _ui->NoButton ? _ui->NoButton->gameObject() : nullptr, _ui->YesPlacer.Get());
    if (_ui->YesTextText) _ui->YesTextText->SetText(Utils::LocaleExtension::Translate(TextAt(args, 5)));
    if (_ui->NoTextText) _ui->NoTextText->SetText(Utils::LocaleExtension::Translate(TextAt(args, 6)));

    // A picture left by an opening that never finished closing goes first.
    DropAnimation();
    const std::string path = TextAt(args, 4);
    Engine::GameObject* picture = nullptr;
    // An empty path or a missing template skips the load and leaves picture null, so both end in
    // the warning below and the dialog still opens with its text and buttons.
    if (!path.empty() && Engine::TemplateLoader::Exists(path))
        picture = Resource::ResManager::Load<Engine::GameObject>(path, _ui->picPlacer.Get());
    if (!picture) {
        Engine::Log::Warning("[MessageAnimationPage] the animation template \"" + path +
                             "\" does not load; the dialog shows without it");
    } else {
        _animation = picture;
        _anim = picture->GetComponent<Engine::Animation>();
        if (!_anim)
            Engine::Log::Warning("[MessageAnimationPage] the animation template \"" + path +
                                 "\" has no animation; its picture stays still");
    }
    if (_ui->PanelAnimation) _ui->PanelAnimation->Play();
    // A block drag in progress ends here, and input stays locked until the dialog has finished closing.
    if (Logic::LogicManager::Instance) {
        Logic::LogicManager::Instance->DoUseBlockOnDragEnd(nullptr, true);
        Logic::LogicManager::Instance->SetOperateState(false, Logic::Play::ForbidReason::UIOpen);
    }
}

void MessageAnimationPage::InAnimComplete() {
    // _anim is null when no picture loaded or it has no Animation, and then nothing plays.
    if (Engine::Animation* anim = _anim.Get()) anim->Play();
}

void MessageAnimationPage::Clear() {
    if (Engine::GameObject* picture = _animation.Get()) Engine::GameObject::Destroy(picture);
    GamePage::Clear();
    _animation = nullptr;
    _anim = nullptr;
    // Lifts the lock under the same UIOpen reason that Prepare set it with.
    if (Logic::LogicManager::Instance) Logic::LogicManager::Instance->SetOperateState(true, Logic::Play::ForbidReason::UIOpen);
}

// Leaves the input lock alone, unlike Clear, so Prepare can call it on every opening, including
// the first, when there is no picture.
void MessageAnimationPage::DropAnimation() {
    if (Engine::GameObject* picture = _animation.Get()) Engine::GameObject::Destroy(picture);
    _animation = nullptr;
    _anim = nullptr;
}

void MessageAnimationPage::AddEvent() { BindButtons(_ui->YesButton.Get(), _ui->NoButton.Get()); }

void MessageAnimationPage::RemoveEvent() { UnbindButtons(); }

}  // namespace UI::Dialog
