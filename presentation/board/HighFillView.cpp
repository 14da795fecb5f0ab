#include "presentation/board/HighFillView.h"

#include "engine/scene/GameObject.h"
#include "framework/log/D.h"

namespace Board {

void HighFillView::Describe(Engine::FieldBinder<HighFillView>& b) { b.Field("Tips", &HighFillView::Tips); }

void HighFillView::SetTips(int32_t x, bool flag) {
    // A board wider than the template's marks must not index past them.
    if (x < 0 || static_cast<size_t>(x) >= Tips.size() || !Tips[static_cast<size_t>(x)]) {
        D::Error("[HighFillView] no tip for column {0}, {1} tips", x, static_cast<int32_t>(Tips.size()));
        return;
    }
    Tips[static_cast<size_t>(x)]->SetActive(flag);
}

void HighFillView::HideTips() {
    for (Engine::GameObject* tip : Tips) {
        if (tip) tip->SetActive(false);
    }
}

}  // namespace Board
