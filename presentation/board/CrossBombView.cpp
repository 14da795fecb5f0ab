/*
 * Shows a cross bomb with its template's sprites and drives a looping-or-resting bomb clip through
 * ShowBomb and HideBomb. Init ends with HideBomb, so a reused view does not keep the pose of its
 * last use.
 */
#include "presentation/board/CrossBombView.h"

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationState.h"
#include "puzzle/model/CrossBombData.h"

namespace Board {

void CrossBombView::Describe(Engine::FieldBinder<CrossBombView>& b) {
    DescribeElement(b);
    b.Field("_bombAnim", &CrossBombView::_bombAnim);
}

void CrossBombView::Init(::Data::Play::ElementData* element) {
    Data = dynamic_cast<::Data::Play::CrossBombData*>(element);
    ElementView::Init(element);
    HideBomb();
}

void CrossBombView::Clear() {
    ElementView::Clear();
    Data = nullptr;
}

// The template's own sprites stay.
std::string CrossBombView::GetSpriteName() { return ""; }

void CrossBombView::IdleAnim() {}

float CrossBombView::EliminateAnim() {
    SetLayer(240, "UI");
    return EliminateTime;
}

void CrossBombView::ShowBomb() {
    if (_bombAnim) _bombAnim->Play(BombIdleClip);
}

void CrossBombView::HideBomb() {
    if (!_bombAnim) return;
    // Without this clip there is no state to pose, and the calls below would dereference null.
    if (!_bombAnim->GetState(BombIdleClip)) return;
    _bombAnim->SetTime(BombIdleClip, 0.0f);
    // The state is enabled just for Sample, which applies the pose at time 0; Stop comes after it.
    _bombAnim->GetState(BombIdleClip)->SetEnabled(true);
    _bombAnim->Sample();
    _bombAnim->GetState(BombIdleClip)->SetEnabled(false);
    _bombAnim->Stop();
}

}  // namespace Board
