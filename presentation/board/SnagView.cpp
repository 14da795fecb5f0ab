/*
 * Keeps two pointers to one element: the base's, which names the sprite, and a typed one that
 * hides it.
 */
#include "presentation/board/SnagView.h"

#include "presentation/board/PlayViewDefine.h"
#include "puzzle/model/SnagData.h"

namespace Board {

void SnagView::Describe(Engine::FieldBinder<SnagView>& b) { DescribeElement(b); }

void SnagView::Init(::Data::Play::ElementData* element) {
    Data = dynamic_cast<::Data::Play::SnagData*>(element);
    ElementView::Init(element);
}

void SnagView::Clear() {
    ElementView::Clear();
    Data = nullptr;
}

// Reads the base pointer, so an element of another kind, whose typed pointer is null, still gets a
// name.
std::string SnagView::GetSpriteName() {
    ::Data::Play::ElementData* element = ElementView::Data;
    if (!element) return "";
    return "black_" + PlayViewDefine::GetSpriteId(element->ViewId);
}

void SnagView::IdleAnim() { SetSprite(); }

float SnagView::EliminateAnim() {
    SetLayer(240, "UI");
    return EliminateTime;
}

}  // namespace Board
