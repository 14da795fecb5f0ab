/*
 * Plays the game-over display: an error look on the panel and a sound at once, then rows greyed
 * from the highest index down to 0 by OnUpdate.
 */
#include "puzzle/engine/GameEndCmd.h"

#include "engine/core/Time.h"
#include "framework/sound/SoundManager.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

void GameEndCmd::Init() {
    _gridData = Data::Play::PlayDataManager::Instance->GridData.get();
    _beginIndex = _gridData->YSpan - 1;
    if (Board::BlockPanelView* panel = PlayViews::BlockPanel()) panel->ShowFillErrorAll();
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::GameOver);
}

void GameEndCmd::OnUpdate() {
    _curTime += Engine::Time::deltaTime();
    // Both branches here return, so Done waits for the last row even past DelayTime. Greying
    // starts after 0.5 seconds, with at least 0.1 seconds gathered before each row.
    if (_curTime > WaitTime && _beginIndex >= 0) {
        if (_curGrayTime < GrayTime) {
            _curGrayTime += Engine::Time::deltaTime();
            return;
        }
        for (Data::Play::CellData* cell : _gridData->HorCells[static_cast<size_t>(_beginIndex)]) {
            if (Board::ElementView* view = PlayViews::Element(cell->Element)) view->GrayAnim();
        }
        _curGrayTime = 0.0f;
        --_beginIndex;
        return;
    }
    if (_curTime >= DelayTime) Done();
}

}  // namespace Logic::Play
