/*
 * Switches element views off and later back on. Hide records each view it switched off, paired
 * with its element; Restore checks each pair against the present state and then empties the list,
 * so a second Restore does nothing.
 */
#include "tutorial/actions/HiddenViews.h"

#include "engine/scene/GameObject.h"
#include "presentation/board/GridView.h"
#include "puzzle/model/ElementData.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void HiddenViews::Hide(Data::Play::ElementData* element) {
    Board::PlayViewManager* views = Views();
    if (!element || !views || !views->GridView) return;
    Board::ElementView* view = views->GridView->GetElement(element);
    // A view already inactive isn't recorded, so Restore won't show what something else hid.
    if (!view || !view->gameObject()->activeSelf()) return;
    view->gameObject()->SetActive(false);
    _hidden.push_back({Engine::Ref<Board::ElementView>(view), element->weak_from_this()});
}

void HiddenViews::Restore() {
    for (const Hidden& h : _hidden) {
        Board::ElementView* view = h.view.Get();
        const std::shared_ptr<Data::Play::ElementData> element = h.element.lock();
        if (view && element && view->Data == element.get()) view->gameObject()->SetActive(true);
    }
    _hidden.clear();
}

}  // namespace Logic::Guide::Actions
