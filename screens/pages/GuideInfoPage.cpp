/*
 * Shows one of three tutorial explanations, chosen by the first page argument. Init writes the
 * fixed texts and connects the OK button; Prepare then sets everything that differs by variant,
 * starts the voice line and either frees the button or holds it back. The fade tween is a member,
 * so that a new opening or the page's destruction can stop the one before.
 */
#include "screens/pages/GuideInfoPage.h"

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "framework/sound/SoundManager.h"
#include "framework/util/LocaleExtension.h"
#include "screens/bindings/GuideInfoUI.h"
#include "screens/core/UIManager.h"

namespace UI {

namespace {
// An empty key clears the text without a lookup, which is how a variant drops its third line.
void SetText(Engine::Text* text, const std::string& key) {
    if (text) text->SetText(key.empty() ? std::string() : Utils::LocaleExtension::Translate(key));
}
}  // namespace

void GuideInfoPage::Init() {
    _ui = gameObject()->GetComponent<GuideInfoUI>();
    if (!_ui) return;
    SetText(_ui->FirstText.Get(), "246");
    SetText(_ui->SecondText.Get(), "250");
    SetText(_ui->ThirdText.Get(), "247");
    SetText(_ui->OkayTextText.Get(), "248");
    if (Engine::Button* okay = _ui->OkayBtn.Get()) {
        const Engine::Ref<GuideInfoPage> self(this);
        _okayListener = okay->onClick().AddListener(this, [self] {
            if (GuideInfoPage* page = self.Get()) page->OnClickOkay();
        });
    }
}

void GuideInfoPage::OnDestroy() {
    // Stopped before the base tears the page down, so the fade does not outlive it.
    if (_okayFade) _okayFade.Kill();
    GamePage::OnDestroy();
}

void GuideInfoPage::Prepare(const UI::PageArgs& args) {
    // The base ends a block drag in progress (as a refused drop).
    GamePage::Prepare(args);
    // A missing or unusable argument falls back to Guide, the variant that leaves the button free.
    const std::optional<GuideInfoType> type = args.Count() > 0 ? args.GetEnum<GuideInfoType>(0) : std::nullopt;
    if (!type) Engine::Log::Warning("[GuideInfoPage] no GuideInfoType at argument 0; shown as Guide");
    _type = type.value_or(GuideInfoType::Guide);
    if (!_ui) return;
    if (_ui->SpikeGuideGo) _ui->SpikeGuideGo->SetActive(_type == GuideInfoType::NoDownLine);
    if (_ui->MatchBlocksGo) _ui->MatchBlocksGo->SetActive(_type != GuideInfoType::NoDownLine);
    if (_type == GuideInfoType::NoDownLine) {
        // Both branches write both texts, because the page may have been opened before as another
        // variant.
        SetText(_ui->SecondText.Get(), "252");
        SetText(_ui->ThirdText.Get(), "");
    } else {
        SetText(_ui->SecondText.Get(), "250");
        SetText(_ui->ThirdText.Get(), "247");
    }
    StartRoutine(PlayVoice(_type));
    // An old fade left running would switch the button on in the middle of a new hold.
    if (_okayFade) _okayFade.Kill();
    if (_type == GuideInfoType::Guide) {
        // A page opened before as another variant may have left the button held back.
        ShowOkay(true);
        if (Engine::Image* img = _ui->OkayImg.Get()) img->SetAlpha(1.0f);
    } else {
        HoldOkay();
    }
}

// The type is a parameter because _type may change if the page opens again during the wait.
Engine::Routine GuideInfoPage::PlayVoice(GuideInfoType type) {
    co_await Engine::WaitSeconds{VoiceDelaySeconds};
    Sound::SoundIndex line = Sound::SoundIndex::LetsStart;
    if (type == GuideInfoType::NoElim) line = Sound::SoundIndex::MatchColors;
    if (type == GuideInfoType::NoDownLine) line = Sound::SoundIndex::BeCareful;
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(line);
}

void GuideInfoPage::ShowOkay(bool shown) {
    if (Engine::Button* okay = _ui->OkayBtn.Get()) okay->SetEnabled(shown);
    if (_ui->OkayTextGo) _ui->OkayTextGo->SetActive(shown);
}

void GuideInfoPage::HoldOkay() {
    ShowOkay(false);
    Engine::Image* img = _ui->OkayImg.Get();
    if (!img) {
        // With no image there is no fade whose end could free the button, so it is freed at once.
        ShowOkay(true);
        return;
    }
    const Engine::Ref<Engine::Image> ref(img);
    const Engine::Ref<GuideInfoPage> self(this);
    const auto get = [ref] { return ref.Get() ? ref->color() : Engine::Color::white(); };
    const auto set = [ref](Engine::Color c) {
        if (Engine::Image* i = ref.Get()) i->SetColor(c);
    };
    // Out at once, then back in after the hold; the button works again when the fade has ended.
    img->SetAlpha(0.0f);
    // The delay precedes the fade, so the button works again 2.0 + 0.2 = 2.2 s after this call.
    _okayFade = Engine::Tweens::ToAlpha(img, get, set, 1.0f, OkayFadeSeconds)
                    .SetDelay(OkayHoldSeconds)
                    .OnComplete([self] {
                        if (GuideInfoPage* page = self.Get()) page->ShowOkay(true);
                    });
}

void GuideInfoPage::OnClickOkay() {
    // A second click while the page is closing does nothing.
    if (IsClosing()) return;
    if (UIManager::Instance) UIManager::Instance->ClosePage(CreateInfo.UIType);
}

}  // namespace UI
