/*
 * Shows a blank element by a sprite name built from its view id, and keeps a typed pointer beside
 * the base class's own.
 */
#include "presentation/board/BlankView.h"

#include "presentation/board/PlayViewDefine.h"
#include "puzzle/model/BlankData.h"

namespace Board {

void BlankView::Describe(Engine::FieldBinder<BlankView>& b) { DescribeElement(b); }

void BlankView::Init(::Data::Play::ElementData* element) {
    Data = dynamic_cast<::Data::Play::BlankData*>(element);
    ElementView::Init(element);
}

void BlankView::Clear() {
    ElementView::Clear();
    Data = nullptr;
}

std::string BlankView::GetSpriteName() {
    ::Data::Play::ElementData* element = ElementView::Data;
    // Reads the base pointer, so an element that failed the cast in Init still gets a name.
    if (!element) return "";
    return "white_" + PlayViewDefine::GetSpriteId(element->ViewId);
}

void BlankView::IdleAnim() { SetSprite(); }

float BlankView::EliminateAnim() {
    SetLayer(240, "UI");
    return EliminateTime;
}

}  // namespace Board
