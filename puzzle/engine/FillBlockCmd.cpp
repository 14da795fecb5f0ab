/*
 * Init applies the player's move to the model at once and adds up a waiting time; OnUpdate lets
 * that time run out, refreshes the counters' number sprites and ends the command. A block that
 * cannot be placed still passes through the same wait, so the command finishes either way.
 */
#include "puzzle/engine/FillBlockCmd.h"

#include "engine/Log.h"
#include "engine/core/Time.h"
#include "framework/sound/SoundManager.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

using Data::Play::PlayDataManager;

void FillBlockCmd::Init(int32_t x, int32_t y, const Data::Play::BlockPtr& block) {
    PlayDataManager& model = *PlayDataManager::Instance;
    Data::Play::GridData& grid = *model.GridData;
    // Counted before the block is written, so the block's own elements do not count down.
    for (Data::Play::ElementData* e : grid.GetElements([](Data::Play::ElementData* e) { return e->Round > 0; })) {
        // Held as owners because OnUpdate uses these elements in later frames. Three counters give
        // a wait of 3 * 0.01 + 0.1 = 0.13 seconds.
        _roundElem.push_back(e->shared_from_this());
        e->NextRound();
        _curTime += RoundDelayTime;
    }
    const auto placed = block ? grid.FillBlock(x, y, block) : std::nullopt;
    if (!placed) {
        Engine::Log::Error("[FillBlockCmd] the block does not go onto the board at (" + std::to_string(x) + ", " +
                           std::to_string(y) + "); nothing is placed");
        _curTime += DelayTime;
        return;
    }
    if (block->IsAlone) {
        model.SplitBlockOneByOne(*block);
    } else {
        PlayDataManager::SortElements(block->Elements, Data::Play::PlayDataDefine::MoveDirection);
    }
    // The match mark is set before the view is added.
    for (Data::Play::ElementData* e : *placed) {
        e->SetMatch(true);
        PlayViews::AddElement(e);
    }
    if (grid.GetMoveOffset(*placed, Data::Play::PlayDataDefine::MoveDirection) == -1 && Sound::SoundManager::Instance)
        Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::BlockPlace);
    _curTime += DelayTime;
}

void FillBlockCmd::OnUpdate() {
    // The update that uses up the time also returns, so the command ends in a later one.
    if (_curTime > 0.0f) {
        _curTime -= Engine::Time::deltaTime();
        return;
    }
    for (const Data::Play::ElementPtr& e : _roundElem) {
        if (Board::ElementView* view = PlayViews::Element(e.get())) view->SetNumSprite(true);
    }
    Done();
}

}  // namespace Logic::Play
