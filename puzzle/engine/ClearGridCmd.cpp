#include "puzzle/engine/ClearGridCmd.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/sound/SoundManager.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

void ClearGridCmd::Init() {
    Data::Play::PlayDataManager& model = *Data::Play::PlayDataManager::Instance;
    Data::Play::GridData& grid = *model.GridData;
    const int32_t lines = grid.YSpan;
    const std::vector<Data::Play::ElementData*> elems = grid.GetElementsByLine(lines);
    const int32_t a = grid.FindElementMaxLine();
    const float fall = static_cast<float>(lines - a - 1) * Interval * 0.25f;
    _totalTimes = static_cast<float>(a) * Interval + fall + AnimDuration;
    _breaks.reserve(elems.size());
    for (Data::Play::ElementData* e : elems) {
        e->SetViewId(0);
        const float at = fall + static_cast<float>(a - e->PosY) * Interval;
        Data::Play::ElementPtr kept = e->Eliminate();
        if (kept) _breaks.push_back({std::move(kept), at});
    }
    model.BlockPanel->Reload();
    PlayViews::SetHighFill(false, false);
}

void ClearGridCmd::OnUpdate() {
    _curTime += Engine::Time::deltaTime();
    // Each element breaks as the bar passes its row.
    std::erase_if(_breaks, [&](const PendingBreak& pending) {
        if (_curTime < pending.at) return false;
        if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::ElemBreak);
        if (Board::ElementView* view = PlayViews::Element(pending.element.get())) view->ClearAnim();
        PlayViews::RemoveElement(pending.element.get());
        return true;
    });
    if (_curTime >= _totalTimes) Done();
}

}  // namespace Logic::Play
