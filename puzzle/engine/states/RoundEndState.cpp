/*
 * Closes the turn in a single entry: it updates the high-fill display, leaves for None, announces
 * the end and resets the turn's values.
 */
#include "puzzle/engine/states/RoundEndState.h"

#include "framework/message/Messager.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

void RoundEndState::Enter() {
    PlayManager& engine = *PlayManager::Instance;
    const Data::Play::GridData& grid = *Data::Play::PlayDataManager::Instance->GridData;
    PlayViews::SetHighFill(grid.IsHighFillState(), grid.IsHighFillAnimState());
    engine.SwitchState(RoundState::None);
    // The controller still reads the turn's combo count.
    Message::Messager::Dispatch<Message::MessageCmd::OnPlayRoundEnd>();
    engine.ReloadCombo();
    // Lifts the block that GoUpState may have put on combo counting during the turn.
    engine.SetCanAddCombo(true);
    engine.ResetState();
}

void RoundEndState::OnUpdate() {}

}  // namespace Logic::Play
