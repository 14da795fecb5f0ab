#pragma once
#include <functional>
#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/GameObject.h"
#include "presentation/board/ItemView.h"
#include "puzzle/model/PlayEnums.h"

namespace Engine {
class Animation;
class GameObject;
}  // namespace Engine
namespace Data::Play {
class ElementData;
}

namespace Board {

// An element: the item view plus a shadow, a countdown number, a load-item badge and a select highlight.
class ElementView : public ItemView {
public:
    // The badge clip rewound to its first frame when the badge stops.
    static constexpr const char* _loadItemAnimName = "pfx_colorBomb1";

    template <class T>
    static void DescribeElement(Engine::FieldBinder<T>& b);

    // The element shown; null while pooled.
    ::Data::Play::ElementData* Data = nullptr;
    // The badge shown now (None without one).
    ::Data::Play::LoadItemType LoadItemType = ::Data::Play::LoadItemType::None;
    bool HasLightning() const { return LoadItemType == ::Data::Play::LoadItemType::Lightning; }

    // Binds the view to the element and resets it: position, sprite, badge and number.
    virtual void Init(::Data::Play::ElementData* element);
    // Shadow at order, sprite +1, badge +2, number +3, all on the layer.
    void SetLayer(int32_t order, const std::string& layerName) override;
    // The main sprite, and the badge while it is shown.
    void SetColor(Engine::Color color, bool isAnim) override;
    void Reload() override;
    virtual void HideOthers();
    // The last look before the board-clearing burst takes the view away.
    virtual void ClearAnim();
    virtual void Clear();
    void SplitAnim() override;

    void ShowLoadItem();
    void HideLoadItem();
    void SetLoadItemSprite();
    void SetLoadItemSprite(::Data::Play::ItemColor color, ::Data::Play::LoadItemType type);
    void ScaleLoadItem();
    void ResetLoadItem();
    void PlayLoadItemAnim();
    void StopLoadItemAnim();
    // Plays the clip, rewinds it and samples it once, then disables it so that its first frame stays.
    static void ResetAni(Engine::Animation* player, const std::string& clipName);
    // The countdown number of the element (shown above 0) and the dimming that goes with it.
    void SetNumSprite(bool isAnim);
    // That number, shown; the colour stays.
    void SetNumSprite(int32_t num, bool isAnim);
    void HideNum();
    void ShowShadow();
    void HideShadow();
    void ShowAffect();
    void HideAffect();
    // Blinks the main sprite `loops` times (once started, again only after ResetLightAnim).
    void ShowLightAnim(int32_t loops);
    void ResetLightAnim();
    bool IsBlinking() const { return static_cast<bool>(_tween); }
    void DoFade(float endAlpha, float duration, std::function<void()> callback);

    Engine::SpriteRenderer* Shadow() const { return _shadow; }
    Engine::SpriteRenderer* NumRender() const { return _numRender; }
    Engine::SpriteRenderer* LoadItem() const { return _loadItem; }
    Engine::GameObject* Affect() const { return _affect; }

protected:
    Engine::SpriteRenderer* _shadow = nullptr;
    Engine::SpriteRenderer* _numRender = nullptr;
    Engine::Animation* _numAnim = nullptr;
    Engine::SpriteRenderer* _loadItem = nullptr;
    Engine::GameObject* _affect = nullptr;
    Engine::Animation* _affectAnim = nullptr;
    Engine::Animation* _loadItemAnim = nullptr;
    bool _showingLoadItem = false;
    Engine::Tween _tween;
};

template <class T>
void ElementView::DescribeElement(Engine::FieldBinder<T>& b) {
    DescribeItem(b);
    b.Field("_shadow", &ElementView::_shadow)
        .Field("_numRender", &ElementView::_numRender)
        .Field("_numAnim", &ElementView::_numAnim)
        .Field("_loadItem", &ElementView::_loadItem)
        .Field("_affect", &ElementView::_affect)
        .Field("_affectAnim", &ElementView::_affectAnim)
        .Field("_loadItemAnim", &ElementView::_loadItemAnim);
}

}  // namespace Board
