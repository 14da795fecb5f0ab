#pragma once
#include <string>

#include "presentation/board/ElementView.h"

namespace Data::Play {
class CrossBombData;
}

namespace Board {

// A cross bomb: the template's own bomb sprite and its idle animation.
class CrossBombView : public ElementView {
public:
    static constexpr float EliminateTime = 1.0f;
    static void Describe(Engine::FieldBinder<CrossBombView>& b);

    // The element as its own kind (null when the element is of another kind, and while pooled).
    ::Data::Play::CrossBombData* Data = nullptr;

    void Init(::Data::Play::ElementData* element) override;
    void Clear() override;
    std::string GetSpriteName() override;
    void IdleAnim() override;
    float EliminateAnim() override;
    // Arms the bomb: its animation plays.
    void ShowBomb();
    // The bomb rests on the first frame of its idle clip.
    void HideBomb();
    static constexpr const char* BombIdleClip = "block_rocketIdle";

private:
    Engine::Animation* _bombAnim = nullptr;
};

}  // namespace Board
