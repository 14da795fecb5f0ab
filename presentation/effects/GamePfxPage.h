#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "framework/pool/SceneObjectPool.h"
#include "presentation/effects/PfxDataBase.h"
#include "presentation/effects/PfxInfo.h"
#include "screens/core/GamePage.h"

namespace Pfx {

class PfxBase;

// An effect host page: spawns each request's template, runs its show sequence (delay, fade-in, move, lifetime,
// delay before removal, fade-out), calls its callback once when it finishes and recycles object, request and
// payload the frame after it is done.
//
// Sequences belong to the effect they were started for: every shown request keeps the Id it was shown with,
// a handle whose request was handed out again reads as not held, and taking an effect down stops its
// sequences, so a late removal or a stale sequence never touches the object or request of another effect.
class GamePfxPage : public UI::GamePage {
public:
    // The node under which effects without a parent are created: the binding's content.
    Engine::Transform* Content() const;
    // The content of a page made outside the screen manager (a board shown without pages).
    void SetContent(Engine::Transform* content) { _content = content; }

    // Page hooks: the binding is fetched at creation; an effect page never slides; the per-frame pass runs
    // while the page is open.
    void Init() override;
    void Prepare(const UI::PageArgs& args) override;

    // Shows a request with its payload (either may be null; a null request does nothing). Without a delay the
    // object is placed, active, given its payload and moving when this returns.
    void ShowEffect(const PfxInfoRef& info, std::shared_ptr<PfxDataBase> data);
    // Ends a shown request early: fades out (0.5 s) when it fades out and can, then finishes it.
    void RemoveEffect(const PfxInfoRef& info, const std::shared_ptr<PfxDataBase>& data = nullptr);
    // Activates / deactivates the spawned object of a shown request (its sequence goes on).
    void EffectShow(const PfxInfoRef& info);
    void EffectHide(const PfxInfoRef& info);
    // The spawned object of a shown request, or null.
    Engine::GameObject* GetEffect(const PfxInfoRef& info) const;

    // The per-frame pass: callbacks of finished requests, then the take-down of done ones.
    void OnUpdate() override;

    // Shown requests, and objects waiting in the page's pool under a path (tests and the leak check).
    size_t ShownCount() const { return _shown.size(); }
    size_t PooledObjectCount(const std::string& path) const { return _pfxObjPool.Count(path); }

    static constexpr float FadeTime = 0.5f;

protected:
    // A page the screen manager does not drive runs its pass itself.
    void Update() override {
        if (!_managed) OnUpdate();
    }
    void OnDestroy() override;

private:
    struct Shown {
        std::shared_ptr<PfxInfo> info;
        int32_t id = 0;
        Engine::Ref<Engine::GameObject> obj;
        std::shared_ptr<PfxDataBase> data;
        Engine::RoutineHandle show;
        Engine::RoutineHandle remove;
    };

    Shown* Find(const PfxInfoRef& info);
    const Shown* Find(const PfxInfoRef& info) const;
    Shown* FindById(const PfxInfo* info, int32_t id);
    PfxBase* BehaviourOf(Engine::GameObject* obj, bool fromPool);
    void TakeDown(Shown& shown);

    Engine::Routine ShowSequence(std::shared_ptr<PfxInfo> info, int32_t id);
    Engine::Routine RemoveSequence(std::shared_ptr<PfxInfo> info, int32_t id);

    Engine::Ref<Engine::Transform> _content;
    bool _managed = false;
    // Shown requests in the order they were shown (the per-frame pass walks them in that order).
    std::vector<Shown> _shown;
    std::map<const Engine::GameObject*, Engine::Ref<PfxBase>> _dictPfxBase;
    Pool::SceneObjectPool _pfxObjPool{0, 13};
    std::vector<std::pair<std::shared_ptr<PfxInfo>, int32_t>> _pfxFinishList;
    std::vector<std::pair<std::shared_ptr<PfxInfo>, int32_t>> _pfxDoneList;
};

}  // namespace Pfx
