/*
 * Shows a count block with its template's own sprites: the sprite name is empty and the idle step
 * does nothing. Clearing it only raises the layer order to 240 and returns EliminateTime.
 */
#include "presentation/board/CountBlockView.h"

#include "puzzle/model/CountBlockData.h"

namespace Board {

void CountBlockView::Describe(Engine::FieldBinder<CountBlockView>& b) { DescribeElement(b); }

void CountBlockView::Init(::Data::Play::ElementData* element) {
    Data = dynamic_cast<::Data::Play::CountBlockData*>(element);
    ElementView::Init(element);
}

void CountBlockView::Clear() {
    ElementView::Clear();
    Data = nullptr;
}

// The template's own sprites stay.
std::string CountBlockView::GetSpriteName() { return ""; }

void CountBlockView::IdleAnim() {}

float CountBlockView::EliminateAnim() {
    SetLayer(240, "UI");
    return EliminateTime;
}

}  // namespace Board
