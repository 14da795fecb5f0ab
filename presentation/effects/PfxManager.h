#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Ref.h"
#include "framework/pool/ItemCache.h"
#include "framework/util/BaseBehaviour.h"
#include "presentation/effects/AnimPfxInfo.h"
#include "presentation/effects/PfxDataBase.h"
#include "presentation/effects/PfxInfo.h"
#include "presentation/effects/PfxType.h"
#include "puzzle/model/PlayEnums.h"

namespace Data::Play {
class ElementData;
}

namespace Pfx {

class EffectSender;
class GamePfxPage;

// The effect manager, a component of the root object: the two effect host pages (the play effect page over
// the board, the default effect page over dialogs) and the animation effects that do more than show one
// request (combo banners, prop strikes, star flights).
class PfxManager : public Utils::BaseBehaviour {
public:
    static inline PfxManager* Instance = nullptr;

    static constexpr float StarFlyTime = 1.0f;
    static constexpr float StarFlyOutTime = 0.7f;
    static constexpr float StarFlyTrailTime = 0.5f;
    static constexpr const char* StarFlyPath = "Prefab/Pfx/StarFly";

    // The content node of the play / default effect page (null while the page is not there).
    Engine::Transform* PlayParent() const;
    Engine::Transform* DefaultParent() const;
    // true: the play effect page; false: the default effect page.
    GamePfxPage* GetPage(bool isPlayEffect) const;

    // Forwarded to the selected page; nothing (null) while that page is not there.
    void ShowEffect(const PfxInfoRef& info, std::shared_ptr<PfxDataBase> data, bool isPlayEffect);
    void EffectShow(const PfxInfoRef& info, bool isPlayEffect);
    void EffectHide(const PfxInfoRef& info, bool isPlayEffect);
    void RemoveEffect(const PfxInfoRef& info, const std::shared_ptr<PfxDataBase>& data, bool isPlayEffect);
    Engine::GameObject* GetEffect(const PfxInfoRef& info, bool isPlayEffect) const;
    void Release() {}

    // Plays an animation effect: after its delay, a cached sender of its kind at the origin plays its clip
    // (moving to the target over the default clip's length when there is one) and goes back to its cache.
    void ShowAnimPfx(const AnimPfxInfo& info);
    // A sender of that kind from its cache (made on first use); null when the kind has no template (logged).
    EffectSender* PopAnimPfx(PfxType type);
    // Gives a sender back to its kind's cache with its events cleared.
    void PushAnimPfx(PfxType type, EffectSender* sender);
    // The combo banner (2, 3, 4, 5 and more) at "GamePlayComboEffect"; nothing below 2.
    void PlayComboPfx(int32_t combo);
    // A star flies from origin to target (collected: to the target, then OnBombStarNumChange; otherwise one
    // unit right of it, then it drifts away).
    PfxInfoRef FlyStar(Engine::Vector3 origin, Engine::Vector3 target, bool isCollect);

    // The burst template of an element, or null.
    static const std::string* GetElimEffectPath(const Data::Play::ElementData* elem);
    static const std::string* GetElimEffectPath(Data::Play::ElementType type, Data::Play::ItemColor color);

    // Animation senders waiting in the caches (the leak check).
    size_t CachedSenderCount() const;
    // Animation effects playing now.
    int32_t PlayingAnimCount() const { return _playingAnims; }

    // The world position of the star's drift, tests: x and y offsets drawn for the last non-collected star.
    struct Drift {
        int32_t x = 0;
        int32_t y = 0;
    };
    static Drift DrawStarDrift();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::Routine AnimPfxSequence(AnimPfxInfo info);
    void OnStarArrived(Engine::Transform* star, Engine::Vector3 end, bool isCollect);

    Engine::Ref<GamePfxPage> _playPfxPage;
    Engine::Ref<GamePfxPage> _defaultPfxPage;
    float _playPfxWorldZ = 0.0f;
    float _defaultPfxWorldZ = 0.0f;
    std::map<int32_t, std::unique_ptr<Pool::ItemCache<EffectSender>>> _animPfxCache;
    int32_t _playingAnims = 0;
};

}  // namespace Pfx
