#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/template/FieldBinder.h"
#include "engine/tween/Tween.h"
#include "framework/util/BaseBehaviour.h"

namespace Engine {
class SpriteRenderer;
}
namespace Data::Play {
class ItemData;
}

namespace Board {

// A piece on the board or in a waiting block: a main sprite with its materials, a gray effect, a sorting layer
// and order. Views stand in their holder's local space, one unit per cell.
class ItemView : public Utils::BaseBehaviour {
public:
    static constexpr float GrayAnimTime = 0.2f;
    static constexpr const char* GrayName = "_Gray";

    // The template fields of every item view, for the kind views' Describe.
    template <class T>
    static void DescribeItem(Engine::FieldBinder<T>& b);

    Engine::SpriteRenderer* Renderer() const { return _renderer; }
    // True after GrayAnim until ResetGrayAnim, Init or Reload.
    bool IsGray = false;

    // The main sprite's name for the shown element; empty keeps the current sprite.
    virtual std::string GetSpriteName() = 0;
    virtual void IdleAnim() = 0;
    // Puts the view above the board for its removal; returns how long it takes.
    virtual float EliminateAnim() = 0;
    virtual void SplitAnim() = 0;
    // Tints the main sprite, in 0.2 s with isAnim.
    virtual void SetColor(Engine::Color color, bool isAnim);
    // The main sprite's sorting order and layer.
    virtual void SetLayer(int32_t order, const std::string& layerName);
    // Back to the pooled state: no tweens of its own left running, upright, unscaled, white, original
    // material, order 200 on "UI", not gray.
    virtual void Reload();

    void Init(::Data::Play::ItemData* item);
    // Local position (x, y) with a small depth that keeps equal orders stable (grows rightward and downward).
    void SetPosition(int32_t x, int32_t y);
    void SetSprite();
    void SetSprite(const std::string& name);
    // Every sprite of the mask list takes the material (null: the original one).
    void SetMaterial(const std::shared_ptr<Engine::Material>& material);
    void SetMaskMaterial() { SetMaterial(_maskMat); }
    void GrayAnim();
    void ResetGrayAnim();
    void SetGray(float gray);
    float CurGray() const { return _curGray; }

protected:
    // Starts the gray values from the main sprite's own.
    void Awake() override;
    // Reads a built-in material name ("Gray", "Mask") from a template.
    static bool ReadMaterial(std::shared_ptr<Engine::Material>& out, const nlohmann::json& j, std::string& err);
    // Kills the tweens of the view's transform, its own sprites and its gray value.
    void KillOwnTweens();

    Engine::SpriteRenderer* _renderer = nullptr;
    std::shared_ptr<Engine::Material> _originMat;
    std::shared_ptr<Engine::Material> _maskMat;
    std::vector<Engine::SpriteRenderer*> _grayRenderer;
    std::vector<Engine::SpriteRenderer*> _maskRenderer;
    Engine::MaterialPropertyBlock _propertyBlock;
    float _curGray = 0.0f;

private:
    void TweenGray(float end);
};

template <class T>
void ItemView::DescribeItem(Engine::FieldBinder<T>& b) {
    b.Field("_renderer", &ItemView::_renderer)
        .Field("_grayRenderer", &ItemView::_grayRenderer)
        .Field("_maskRenderer", &ItemView::_maskRenderer)
        .Custom("_originMat", [](T& v, const nlohmann::json& j, const Engine::TemplateContext&, std::string& err) {
            return ReadMaterial(static_cast<ItemView&>(v)._originMat, j, err);
        })
        .Custom("_maskMat", [](T& v, const nlohmann::json& j, const Engine::TemplateContext&, std::string& err) {
            return ReadMaterial(static_cast<ItemView&>(v)._maskMat, j, err);
        });
}

}  // namespace Board
