/*
 * Routes effect requests to one of two effect pages and plays pooled animation effects as timed
 * routines. Awake finds or builds the pages; the show, hide, remove and lookup calls then forward
 * to the page picked by a flag. ShowAnimPfx starts a routine that waits out the delay, takes a
 * sender from the cache of its kind, plays it and gives it back. FlyStar joins both paths: the
 * star is a page request, and its arrival callback starts an animation effect. Pages and senders
 * are held through references that are checked before use, because they can be gone by then.
 */
#include "presentation/effects/PfxManager.h"

#include "engine/Log.h"
#include "engine/anim/Animation.h"
#include "engine/math/Random.h"
#include "engine/render/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/resource/ResManager.h"
#include "framework/sound/SoundManager.h"
#include "presentation/effects/EffectComponents.h"
#include "presentation/effects/EffectSender.h"
#include "presentation/effects/GamePfxPage.h"
#include "presentation/effects/PfxDefine.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "puzzle/model/ElementData.h"
#include "screens/core/UIManager.h"
#include "screens/core/UIType.h"

namespace Pfx {
namespace {

// Squared length below which AnimPfxSequence takes TargetPos as "no target", so a default or
// near-zero target leaves the sender where it started.
constexpr float MinMoveSqr = 1e-10f;
constexpr const char* ComboAnchor = "GamePlayComboEffect";

// The world position of a named position of the open pages; nothing (with the screen manager's log line)
// when it is not there.
std::optional<Engine::Vector3> NamedPosition(const char* name) {
    if (!UI::UIManager::Instance) {
        Engine::Log::Warning(std::string("[PfxManager] no screen manager; the effect at ") + name + " is skipped");
        return std::nullopt;
    }
    Engine::Transform* t = UI::UIManager::Instance->QueryTransform(name);
    if (!t) return std::nullopt;
    return t->position();
}

}  // namespace

// ---- pages ------------------------------------------------------------------------------------------------

namespace {

// The effect pages' canvas: a camera-space root laid out at the reference size, one page canvas per effect
// page sorting on "UI" at its layer.
Engine::GameObject* MakeEffectRoot() {
    Engine::GameObject* root = Engine::GameObject::CreateWith<Engine::RectTransform>("PfxRoot");
    auto* canvas = root->AddComponent<Engine::Canvas>();
    canvas->SetRenderMode(Engine::CanvasRenderMode::ScreenSpaceCamera);
    canvas->SetSortingLayerName("UI");
    root->AddComponent<Engine::CanvasScaler>();
    return root;
}

GamePfxPage* MakeEffectPage(Engine::Transform* root, const char* name, int32_t order) {
    Engine::GameObject* page = Engine::GameObject::CreateWith<Engine::RectTransform>(name, root);
    static_cast<Engine::RectTransform*>(page->transform())->Stretch();
    auto* canvas = page->AddComponent<Engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName("UI");
    canvas->SetSortingOrder(order);
    // Effects hang under this stretched node rather than the page itself. The host has to be given
    // it, because PlayParent and DefaultParent hand out the host's Content.
    Engine::GameObject* content = Engine::GameObject::CreateWith<Engine::RectTransform>("Content", page->transform());
    static_cast<Engine::RectTransform*>(content->transform())->Stretch();
    auto* host = page->AddComponent<GamePfxPage>();
    host->SetContent(content->transform());
    return host;
}

// Holds the self-made root across calls. It stays empty when the pages come from the screen
// manager, which is how OnDestroy knows there is nothing of its own to destroy.
Engine::Ref<Engine::GameObject>& EffectRoot() {
    static Engine::Ref<Engine::GameObject> root;
    return root;
}

}  // namespace

void PfxManager::Awake() {
    Instance = this;
    EffectComponents::Register();
    // A screen manager alone is not enough: without a PlayPfx entry in its table the pages are
    // self-made as well.
    if (UI::UIManager* screens = UI::UIManager::Instance; screens && screens->FindInfo(UI::UIType::PlayPfx)) {
        // The two effect pages stay open for the whole run.
        screens->OpenPage(UI::UIType::PlayPfx);
        _playPfxPage = screens->GetPage<GamePfxPage>(UI::UIType::PlayPfx);
        screens->OpenPage(UI::UIType::EffectPfx);
        _defaultPfxPage = screens->GetPage<GamePfxPage>(UI::UIType::EffectPfx);
    } else {
        // No page table (the board shown on its own, tools): the pages are made here on their own canvas.
        Engine::Log::Warning("[PfxManager] no screen manager page table; the effect pages are made on their own");
        if (!EffectRoot()) EffectRoot() = MakeEffectRoot();
        Engine::Transform* root = EffectRoot()->transform();
        // The orders put the default page (500) above the play page (295) on the same sorting
        // layer.
        _playPfxPage = MakeEffectPage(root, "PlayPfx", 295);
        _defaultPfxPage = MakeEffectPage(root, "EffectPfx", 500);
    }
    // Read once both pages exist; a missing page leaves its depth at 0. AnimPfxSequence later
    // places senders at the default page's depth.
    if (Engine::Transform* play = PlayParent()) _playPfxWorldZ = play->position().z;
    if (Engine::Transform* other = DefaultParent()) _defaultPfxWorldZ = other->position().z;
}

void PfxManager::OnDestroy() {
    // Cleared only while it still points here, so a manager that has since taken over the instance
    // stays registered.
    if (Instance == this) Instance = nullptr;
    if (Engine::GameObject* root = EffectRoot().Get()) Engine::GameObject::Destroy(root);
    EffectRoot().Reset();
}

// Everything that forwards to a page goes through this choice. A request shown with one flag must
// be hidden, removed or looked up with the same flag, or the call reaches the other page.
GamePfxPage* PfxManager::GetPage(bool isPlayEffect) const {
    return isPlayEffect ? _playPfxPage.Get() : _defaultPfxPage.Get();
}

Engine::Transform* PfxManager::PlayParent() const {
    GamePfxPage* page = GetPage(true);
    return page ? page->Content() : nullptr;
}

Engine::Transform* PfxManager::DefaultParent() const {
    GamePfxPage* page = GetPage(false);
    return page ? page->Content() : nullptr;
}

void PfxManager::ShowEffect(const PfxInfoRef& info, std::shared_ptr<PfxDataBase> data, bool isPlayEffect) {
    if (GamePfxPage* page = GetPage(isPlayEffect)) page->ShowEffect(info, std::move(data));
}

void PfxManager::EffectShow(const PfxInfoRef& info, bool isPlayEffect) {
    if (GamePfxPage* page = GetPage(isPlayEffect)) page->EffectShow(info);
}

void PfxManager::EffectHide(const PfxInfoRef& info, bool isPlayEffect) {
    if (GamePfxPage* page = GetPage(isPlayEffect)) page->EffectHide(info);
}

void PfxManager::RemoveEffect(const PfxInfoRef& info, const std::shared_ptr<PfxDataBase>& data, bool isPlayEffect) {
    if (GamePfxPage* page = GetPage(isPlayEffect)) page->RemoveEffect(info, data);
}

Engine::GameObject* PfxManager::GetEffect(const PfxInfoRef& info, bool isPlayEffect) const {
    GamePfxPage* page = GetPage(isPlayEffect);
    return page ? page->GetEffect(info) : nullptr;
}

// ---- animation effects --------------------------------------------------------------------------------------

EffectSender* PfxManager::PopAnimPfx(PfxType type) {
    const int32_t key = static_cast<int32_t>(type);
    auto it = _animPfxCache.find(key);
    // The cache of a kind is built on its first request and reused afterwards. A kind without a
    // template path adds no entry, so each later request for it logs the error again.
    if (it == _animPfxCache.end()) {
        const std::string* path = PfxDefine::GetPath(type);
        if (!path) {
            D::Error("[PfxManager] {0} is not exist", PfxTypeName(type));
            return nullptr;
        }
        // The loader lambda lives as long as the cache and runs whenever a new sender is needed,
        // so it keeps its own copy of the path.
        const std::string templatePath = *path;
        auto cache = std::make_unique<Pool::ItemCache<EffectSender>>(
            [templatePath](Engine::Transform* parent) {
                return Resource::ResManager::Load<Engine::GameObject>(templatePath, parent);
            },
            PlayParent(), 9);
        it = _animPfxCache.emplace(key, std::move(cache)).first;
    }
    return it->second->Pop();
}

void PfxManager::PushAnimPfx(PfxType type, EffectSender* sender) {
    auto it = _animPfxCache.find(static_cast<int32_t>(type));
    // Only kinds that were popped before have a cache; a sender of another kind, or a null one, is
    // ignored.
    if (it == _animPfxCache.end() || !sender) return;
    // Must come before the push: the next user adds its own handlers, and leftover ones would fire
    // again for a request that has ended.
    sender->ClearEvents();
    it->second->Push(sender);
}

size_t PfxManager::CachedSenderCount() const {
    size_t n = 0;
    for (const auto& [type, cache] : _animPfxCache) n += cache->Count();
    return n;
}

void PfxManager::ShowAnimPfx(const AnimPfxInfo& info) { StartRoutine(AnimPfxSequence(info)); }

// Takes the request by value because the routine outlives the caller's object; PlayComboPfx and
// OnStarArrived pass locals.
Engine::Routine PfxManager::AnimPfxSequence(AnimPfxInfo info) {
    ++_playingAnims;
    // Lowers the count in its destructor, so each way out is covered: the normal end, the early
    // return without a sender, and the routine being dropped during a wait. The delay counts as
    // playing too.
    struct Count {
        int32_t& n;
        ~Count() { --n; }
    } count{_playingAnims};

    // The sender is taken only after the delay, so a waiting request does not hold one.
    if (info.DelayTime > 0.0f) co_await Engine::WaitSeconds{info.DelayTime};
    const Engine::Ref<EffectSender> sender = PopAnimPfx(info.PfxType);
    if (!sender) co_return;
    Engine::Transform* t = sender->transform();
    if (Engine::Transform* parent = info.Parent.Get()) t->SetParent(parent, true);
    // Set after the parent change so that the final world position is the requested one. Only x
    // and y of OriginPos count; its z is replaced by the default page's depth.
    t->SetPosition(Engine::Vector3(info.OriginPos.x, info.OriginPos.y, _defaultPfxWorldZ));
    sender->FrontEvent.Add(info.FrontEvent);
    sender->BehindEvent.Add(info.BehindEvent);
    sender->EndEvent.Add(info.EndEvent);
    sender->RetainEvent.Add(info.RetainEvent);

    // Stays 0 for a sender without an Animation, which then moves and returns with no playing
    // time.
    float duration = 0.0f;
    if (Engine::Animation* anim = sender->Anim()) {
        anim->Stop();
        if (info.AnimName.empty())
            anim->Play();
        else
            anim->Play(info.AnimName);
        duration = anim->GetLength(anim->clipName());
    }
    if (info.TargetPos.SqrMagnitude() >= MinMoveSqr)
        Engine::Tweens::Move(t, Engine::Vector3(info.TargetPos.x, info.TargetPos.y, _defaultPfxWorldZ), duration);
    co_await Engine::WaitSeconds{duration};
    // The sender may have been destroyed during the wait, for example with the parent it was moved
    // under; then there is nothing to give back.
    if (EffectSender* s = sender.Get()) PushAnimPfx(info.PfxType, s);
}

void PfxManager::PlayComboPfx(int32_t combo) {
    if (combo < 2) return;
    // Counts above 5 share the last banner: 4 gives PlayCombo4, while 5 and 9 both give
    // PlayCombo5.
    const PfxType type = combo == 2   ? PfxType::PlayCombo2
                         : combo == 3 ? PfxType::PlayCombo3
                         : combo == 4 ? PfxType::PlayCombo4
                                      : PfxType::PlayCombo5;
    const auto at = NamedPosition(ComboAnchor);
    if (!at) return;
    AnimPfxInfo info;
    info.PfxType = type;
    info.OriginPos = *at;
    ShowAnimPfx(info);
}

// ---- star flight ----------------------------------------------------------------------------------------------

PfxManager::Drift PfxManager::DrawStarDrift() {
    // Left and down, a little different every time; the integer draw leaves out its upper bound.
    Drift d;
    d.x = Engine::Random::Range(-500, -400);
    d.y = Engine::Random::Range(-800, -700);
    return d;
}

PfxInfoRef PfxManager::FlyStar(Engine::Vector3 origin, Engine::Vector3 target, bool isCollect) {
    const Engine::Vector3 end = isCollect ? target : target + Engine::Vector3(1.0f, 0.0f, 0.0f);
    // The arrival callback can run after this manager is gone, so it captures a checked reference
    // instead of a bare this.
    const Engine::Ref<PfxManager> self(this);
    PfxInfoRef info = PfxInfoFactory::Pop(
        StarFlyPath, origin, end, PlayParent(), StarFlyTime, 0.0f, isCollect ? StarFlyTrailTime : StarFlyOutTime,
        [self, end, isCollect](Engine::Transform* star) {
            if (PfxManager* m = self.Get()) m->OnStarArrived(star, end, isCollect);
        },
        true, false, false, true, true, Engine::Ease::InBack);
    ShowEffect(info, nullptr, false);
    // The lookup uses the same page flag as ShowEffect above. It gives null when the page is not
    // there, and the swelling is then skipped.
    if (Engine::GameObject* star = GetEffect(info, false)) {
        Engine::Transform* t = star->transform();
        const Engine::Ref<Engine::Transform> ref(t);
        // The star swells to scale 2 during the one-second flight and snaps back to 1 on landing,
        // provided it still exists.
        Engine::Tweens::Scale(t, 2.0f, StarFlyTime).OnComplete([ref] {
            if (Engine::Transform* s = ref.Get()) s->SetLocalScale(Engine::Vector3::one());
        });
    }
    return info;
}

// Runs at the end of the flight. Ring and sound come first for both kinds of star; a collected one
// then reports the change and stops, and any other drifts away.
void PfxManager::OnStarArrived(Engine::Transform* star, Engine::Vector3 end, bool isCollect) {
    AnimPfxInfo ring;
    ring.PfxType = PfxType::FlyStarArrived;
    ring.OriginPos = end;
    ShowAnimPfx(ring);
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::Star);
    if (isCollect) {
        Message::Messager::Dispatch(Message::MessageCmd::OnBombStarNumChange);
        return;
    }
    if (!star) return;
    // Offsets are added to the local position at landing: from (100, 50), a draw of (-450, -750)
    // ends at (-350, -700) after 0.7 seconds. The axes ease differently, so the path is curved.
    const Drift drift = DrawStarDrift();
    const Engine::Vector3 p = star->localPosition();
    Engine::Tweens::MoveLocalX(star, p.x + static_cast<float>(drift.x), StarFlyOutTime).SetEase(Engine::Ease::Linear);
    Engine::Tweens::MoveLocalY(star, p.y + static_cast<float>(drift.y), StarFlyOutTime).SetEase(Engine::Ease::InBack);
}

// ---- element bursts -------------------------------------------------------------------------------------------

const std::string* PfxManager::GetElimEffectPath(Data::Play::ElementType type, Data::Play::ItemColor color) {
    using Data::Play::ElementType;
    using Data::Play::ItemColor;
    // Color matters only for ElementType::Color; the other listed types have one burst each. Null
    // means the element has no burst, so callers must check before using the path.
    switch (type) {
        case ElementType::Color:
            switch (color) {
                case ItemColor::Red: return PfxDefine::GetPath(PfxType::MatchRed);
                case ItemColor::Blue: return PfxDefine::GetPath(PfxType::MatchBlue);
                case ItemColor::Yellow: return PfxDefine::GetPath(PfxType::MatchYellow);
                case ItemColor::Green: return PfxDefine::GetPath(PfxType::MatchGreen);
                default: return nullptr;
            }
        case ElementType::Blank: return PfxDefine::GetPath(PfxType::MatchBlank);
        case ElementType::Snag: return PfxDefine::GetPath(PfxType::MatchSnag);
        case ElementType::CrossBomb: return PfxDefine::GetPath(PfxType::MatchCrossBomb);
        default: return nullptr;
    }
}

const std::string* PfxManager::GetElimEffectPath(const Data::Play::ElementData* elem) {
    return elem ? GetElimEffectPath(elem->Type, elem->Color) : nullptr;
}

}  // namespace Pfx
