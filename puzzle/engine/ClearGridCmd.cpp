/*
 * Empties the model in Init and leaves OnUpdate to show it. Init works out one timeline from the
 * top occupied row, which both the spike bar's tween and the break times in _breaks follow.
 * OnUpdate compares its own clock with those times, so the breaks go on even when there is no bar
 * to show. The command ends when the clock reaches _totalTimes.
 */
#include "puzzle/engine/ClearGridCmd.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/sound/VibrateManager.h"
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
    // Empty rows above the top occupied row a are crossed at a quarter of the row time. With 10
    // rows and a = 6, fall = 3 * 0.3 * 0.25 = 0.225 s and _totalTimes = 1.8 + 0.225 + 1 = 3.025 s.
    const float fall = static_cast<float>(lines - a - 1) * Interval * 0.25f;
    _totalTimes = static_cast<float>(a) * Interval + fall + AnimDuration;
    if (Board::GridView* gridView = PlayViews::Grid()) {
        if (Engine::GameObject* spike = gridView->GetSpike()) SweepSpike(spike->transform(), lines, a, fall);
    }
    _breaks.reserve(elems.size());
    for (Data::Play::ElementData* e : elems) {
        e->SetViewId(0);
        // Row a breaks when the fall ends, each row below it 0.3 s later; in that example row 0
        // breaks at 2.025 s.
        const float at = fall + static_cast<float>(a - e->PosY) * Interval;
        Data::Play::ElementPtr kept = e->Eliminate();
        if (kept) _breaks.push_back({std::move(kept), at});
    }
    model.BlockPanel->Reload();
    if (Board::BlockPanelView* panel = PlayViews::BlockPanel()) {
        // The panel's own clearing may take longer than the sweep.
        _totalTimes = std::max(_totalTimes, panel->ClearPanel());
        panel->HideFillError();
    }
    PlayViews::SetHighFill(false, false);
}

void ClearGridCmd::SweepSpike(Engine::Transform* spike, int32_t lines, int32_t a, float fall) {
    // The height n * 12 / rows - 12 runs from 0 at n = rows down to -12 at n = 0.
    const float rows = static_cast<float>(lines);
    Engine::Sequence sequence = Engine::Tweens::NewSequence();
    // Quickly down to just above the highest occupied row, then a bouncing step per row.
    if (lines - a - 1 > 0) {
        sequence.Append(Engine::Tweens::MoveLocalY(spike, static_cast<float>(a + 2) * 12.0f / rows - 12.0f, fall)
                            .SetEase(Engine::Ease::Linear));
    }
    // For a = 6 the loop adds 8 steps, n = 7 to 0, and the counter lets the first 7 shake.
    auto steps = std::make_shared<int32_t>(a + 1);
    auto onStep = Guard(this, [steps](ClearGridCmd*) {
        // Every step but the last shakes the device.
        if (*steps > 0 && Sound::VibrateManager::Instance) Sound::VibrateManager::Instance->PlayVibrate(25, 100);
        --*steps;
    });
    for (int32_t n = a + 1; n >= 0; --n) {
        sequence.Append(Engine::Tweens::MoveLocalY(spike, static_cast<float>(n) * 12.0f / rows - 12.0f, Interval)
                            .SetEase(Engine::Ease::OutBounce)
                            .OnStart(onStep));
    }
    // The bar stays where it ends; the next opening board raises it again.
    sequence.SetAutoKill(false);
    Track(sequence);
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
