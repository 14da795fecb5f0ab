/*
 * Runs the life of each shown effect, from loading or reusing its object to recycling it.
 * ShowEffect adds an entry to _shown and starts ShowSequence, which waits, fades and moves;
 * RemoveEffect starts RemoveSequence to end it early. Neither sequence removes the entry: they
 * raise Finish and Done on the request, and OnUpdate runs the callback for the first and calls
 * TakeDown for the second. Entries are found by request and id, and must be looked up again after
 * a wait, because _shown may have changed meanwhile.
 */
#include "presentation/effects/GamePfxPage.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/resource/ResManager.h"
#include "presentation/effects/EffectSender.h"
#include "presentation/effects/PfxBase.h"
#include "presentation/effects/PfxDataFactory.h"
#include "presentation/effects/PfxInfoFactory.h"
#include "screens/core/BaseUI.h"

namespace Pfx {
namespace {

// Every effect shows at this world depth.
constexpr float EffectZ = 10.0f;

Engine::CanvasGroup* GroupOf(Engine::GameObject* obj) {
    return obj ? obj->GetComponent<Engine::CanvasGroup>() : nullptr;
}

// Adding and removing must see the same callbacks in info, so TakeDown unhooks before it clears
// them; objects without an EffectSender are skipped.
void HookEvents(Engine::GameObject* obj, const PfxInfo& info, bool add) {
    EffectSender* sender = obj ? obj->GetComponent<EffectSender>() : nullptr;
    if (!sender) return;
    if (add) {
        sender->FrontEvent.Add(info.FrontEvent);
        sender->BehindEvent.Add(info.BehindEvent);
        sender->EndEvent.Add(info.EndEvent);
        sender->RetainEvent.Add(info.RetainEvent);
    } else {
        sender->FrontEvent.Remove(info.FrontEvent);
        sender->BehindEvent.Remove(info.BehindEvent);
        sender->EndEvent.Remove(info.EndEvent);
        sender->RetainEvent.Remove(info.RetainEvent);
    }
}

}  // namespace

void GamePfxPage::Init() {
    GamePage::Init();
    _managed = true;
    // The binding (GamePfxUI) adds nothing to the base four; its content is the effects' default parent.
    if (BaseUI && BaseUI->Content) _content = BaseUI->Content.Get();
}

void GamePfxPage::Prepare(const UI::PageArgs& args) {
    GamePage::Prepare(args);
    IsShowAnim = false;
}

Engine::Transform* GamePfxPage::Content() const {
    Engine::Transform* content = _content.Get();
    return content ? content : transform();
}

// The id guards against a request object reused for another showing: an old routine or handle with
// the former id finds nothing. The pointer returned goes into _shown and is invalid after an entry
// is added or erased.
GamePfxPage::Shown* GamePfxPage::FindById(const PfxInfo* info, int32_t id) {
    if (!info || info->Id != id) return nullptr;
    for (Shown& s : _shown) {
        if (s.info.get() == info && s.id == id) return &s;
    }
    return nullptr;
}

GamePfxPage::Shown* GamePfxPage::Find(const PfxInfoRef& info) { return FindById(info.Get(), info.Id()); }

const GamePfxPage::Shown* GamePfxPage::Find(const PfxInfoRef& info) const {
    return const_cast<GamePfxPage*>(this)->Find(info);
}

// Looks in the cache only for reused objects; a fresh one may have the address of a destroyed
// object, so its component is fetched anew and, if found, replaces the entry.
PfxBase* GamePfxPage::BehaviourOf(Engine::GameObject* obj, bool fromPool) {
    if (!obj) return nullptr;
    if (fromPool) {
        auto it = _dictPfxBase.find(obj);
        if (it != _dictPfxBase.end()) {
            if (PfxBase* cached = it->second.Get()) return cached;
            _dictPfxBase.erase(it);  // an object that died and whose address came back
        }
    }
    PfxBase* behaviour = obj->GetComponent<PfxBase>();
    if (behaviour) _dictPfxBase[obj] = behaviour;
    return behaviour;
}

void GamePfxPage::ShowEffect(const PfxInfoRef& ref, std::shared_ptr<PfxDataBase> data) {
    PfxInfo* info = ref.Get();
    if (!info) return;
    if (Find(ref)) {
        // One request is one showing; a second show of a held request would run two sequences on it.
        Engine::Log::Warning("[GamePfxPage] " + info->AssetPath + " is already showing; the second show is ignored");
        return;
    }
    if (!info->Parent) info->Parent = Content();
    info->Finish = false;
    info->Done = false;

    Engine::GameObject* obj = nullptr;
    bool fromPool = false;
    if (info->IsFromPool) {
        obj = _pfxObjPool.Pop(info->AssetPath);
        fromPool = obj != nullptr;
    }
    if (!obj) obj = Resource::ResManager::Load<Engine::GameObject>(info->AssetPath, info->Parent.Get());
    BehaviourOf(obj, fromPool);

    // The entry must be in _shown before the routine starts, since ShowSequence looks it up first
    // and ends if it is missing.
    _shown.push_back(Shown{ref.Shared(), info->Id, obj, std::move(data), {}, {}});
    const Engine::RoutineHandle handle = StartRoutine(ShowSequence(ref.Shared(), info->Id));
    // Looked up afresh, in case the sequence has already run code that adds or removes entries.
    if (Shown* s = Find(ref)) s->show = handle;
}

// With DelayTime 1, Duration 2.5, DelayDestroy 0 and no fades, the object appears after 1 s, and
// Finish and Done are both set at 3.5 s. Fades add FadeTime each; a fade-in comes before the
// Duration is counted.
Engine::Routine GamePfxPage::ShowSequence(std::shared_ptr<PfxInfo> info, int32_t id) {
    Shown* s = FindById(info.get(), id);
    if (!s) co_return;
    const Engine::Ref<Engine::GameObject> objRef = s->obj;
    if (Engine::GameObject* obj = objRef.Get()) obj->SetActive(false);

    if (info->DelayTime > 0.0f) {
        co_await Engine::WaitSeconds{info->DelayTime};
        s = FindById(info.get(), id);
        // Removed while hidden: it never shows.
        if (!s || s->remove || info->Done) co_return;
    }

    Engine::GameObject* obj = objRef.Get();
    if (obj) {
        obj->transform()->SetPosition(Engine::Vector3(info->OriginPos.x, info->OriginPos.y, EffectZ));
        obj->SetActive(true);
        HookEvents(obj, *info, true);
        if (PfxBase* behaviour = BehaviourOf(obj, true)) behaviour->OnShow(s->data.get());
        if (!FindById(info.get(), id)) co_return;  // the behaviour took it down
    }

    Engine::CanvasGroup* group = GroupOf(objRef.Get());
    if (group && info->IsFadeIn) {
        group->SetAlpha(0.0f);
        Engine::UiTweens::FadeGroup(group, 1.0f, FadeTime);
        co_await Engine::WaitSeconds{FadeTime};
        if (!FindById(info.get(), id)) co_return;
    }

    // A TargetPos shorter than 0.00001 (its square below 1e-10) means no movement, so the effect
    // stays at OriginPos.
    if (info->TargetPos.SqrMagnitude() >= 1e-10f) {
        info->TargetPos.z = EffectZ;
        if (Engine::GameObject* moving = objRef.Get()) {
            Engine::Tween move = Engine::Tweens::Move(moving->transform(), info->TargetPos, info->Duration);
            move.SetEase(info->Ease);
            // Each round starts again from the origin.
            if (info->IsLoop) move.SetLoops(-1, Engine::LoopType::Restart);
        }
    }
    // A looping effect never raises Finish or Done here; RemoveSequence does it when the effect is
    // removed.
    if (info->IsLoop) co_return;  // stays until it is removed

    co_await Engine::WaitSeconds{info->Duration};
    if (!FindById(info.get(), id)) co_return;
    info->Finish = true;

    if (info->DelayDestroy > 0.0f) {
        co_await Engine::WaitSeconds{info->DelayDestroy};
        if (!FindById(info.get(), id)) co_return;
    }
    group = GroupOf(objRef.Get());
    if (group && info->IsFadeOut) {
        group->SetAlpha(1.0f);
        Engine::UiTweens::FadeGroup(group, 0.0f, FadeTime);
        co_await Engine::WaitSeconds{FadeTime};
        if (!FindById(info.get(), id)) co_return;
    }
    info->Done = true;
}

void GamePfxPage::RemoveEffect(const PfxInfoRef& ref, const std::shared_ptr<PfxDataBase>& data) {
    (void)data;
    Shown* s = Find(ref);
    // A second removal while one is fading would restart the fade from alpha 1.
    if (!s || s->remove.IsRunning()) return;
    const Engine::RoutineHandle handle = StartRoutine(RemoveSequence(ref.Shared(), ref.Id()));
    if (Shown* again = Find(ref)) again->remove = handle;
}

Engine::Routine GamePfxPage::RemoveSequence(std::shared_ptr<PfxInfo> info, int32_t id) {
    Shown* s = FindById(info.get(), id);
    if (!s) co_return;
    Engine::CanvasGroup* group = GroupOf(s->obj.Get());
    if (group && info->IsFadeOut) {
        group->SetAlpha(1.0f);
        Engine::UiTweens::FadeGroup(group, 0.0f, FadeTime);
        co_await Engine::WaitSeconds{FadeTime};
        if (!FindById(info.get(), id)) co_return;
    }
    // Raising Finish as well lets an effect removed early still run its callback, if that has not
    // run yet, before it is taken down in the same update.
    info->Finish = true;
    info->Done = true;
}

void GamePfxPage::EffectShow(const PfxInfoRef& info) {
    if (Shown* s = Find(info)) {
        if (Engine::GameObject* obj = s->obj.Get()) obj->SetActive(true);
    }
}

// Only the object is hidden: the sequence keeps its timing and can still finish the effect.
void GamePfxPage::EffectHide(const PfxInfoRef& info) {
    if (Shown* s = Find(info)) {
        if (Engine::GameObject* obj = s->obj.Get()) obj->SetActive(false);
    }
}

Engine::GameObject* GamePfxPage::GetEffect(const PfxInfoRef& info) const {
    const Shown* s = Find(info);
    return s ? s->obj.Get() : nullptr;
}

void GamePfxPage::OnUpdate() {
    GamePage::OnUpdate();
    if (_shown.empty()) return;
    _pfxFinishList.clear();
    _pfxDoneList.clear();
    // Collected first because callbacks and TakeDown may change _shown, which would break this
    // loop.
    for (const Shown& s : _shown) {
        if (s.info->Finish) _pfxFinishList.emplace_back(s.info, s.id);
        if (s.info->Done) _pfxDoneList.emplace_back(s.info, s.id);
    }
    for (auto& [info, id] : _pfxFinishList) {
        Shown* s = FindById(info.get(), id);
        if (!s || !info->Callback) continue;
        // Finish stays true until the effect is done, so the callback is taken out of the request
        // before the call; it then runs once, even if DelayDestroy keeps the effect for many
        // frames.
        PfxCallback callback = std::move(info->Callback);
        info->Callback = nullptr;
        Engine::GameObject* obj = s->obj.Get();
        callback(obj ? obj->transform() : nullptr);
    }
    for (auto& [info, id] : _pfxDoneList) {
        if (Shown* s = FindById(info.get(), id)) TakeDown(*s);
    }
    _pfxFinishList.clear();
    _pfxDoneList.clear();
}

void GamePfxPage::TakeDown(Shown& shown) {
    // Moved out first: stopping the sequences and recycling may show new effects.
    const auto at = _shown.begin() + (&shown - _shown.data());
    Shown s = std::move(*at);
    // The erase invalidates the shown reference, so the rest works on s alone.
    _shown.erase(at);
    StopRoutine(s.show);
    StopRoutine(s.remove);
    PfxInfo& info = *s.info;
    Engine::GameObject* obj = s.obj.Get();
    if (obj) {
        Engine::Tweens::Kill(obj, false);
        HookEvents(obj, info, false);
    }
    // The pool should not keep the caller's captures alive.
    info.Callback = nullptr;
    info.FrontEvent = info.BehindEvent = info.EndEvent = info.RetainEvent = nullptr;
    PfxDataFactory::Push(std::move(s.data));
    // A pooled object keeps its _dictPfxBase entry for its next showing, while an unpooled one
    // loses it before being destroyed, so its address does not stay behind as a key.
    if (info.IsFromPool) {
        if (obj) _pfxObjPool.Push(info.AssetPath, obj);
        PfxInfoFactory::Push(s.info);
    } else if (obj) {
        _dictPfxBase.erase(obj);
        Engine::GameObject::Destroy(obj);
    }
}

void GamePfxPage::OnDestroy() {
    GamePage::OnDestroy();
    // Routines stop before the list they look into is cleared. Effects still showing get no
    // callback here and are not returned to the pools.
    StopAllRoutines();
    _shown.clear();
    _dictPfxBase.clear();
}

}  // namespace Pfx
