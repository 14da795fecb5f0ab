/*
 * Switches the flags off in the model during Init; the frame steps only add up time, ending the
 * command on the first frame at or past 0.15 s.
 */
#include "puzzle/engine/DeleteLightningFlagCmd.h"

#include "engine/core/Time.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

void DeleteLightningFlagCmd::Init() {
    auto flagged = Data::Play::PlayDataManager::Instance->GridData->GetElements(
        [](Data::Play::ElementData* e) { return e->IsLightningFlag; });
    for (Data::Play::ElementData* e : flagged) e->SetLightningFlag(false);
}

void DeleteLightningFlagCmd::OnUpdate() {
    _curTime += Engine::Time::deltaTime();
    if (_curTime >= Interval) Done();
}

}  // namespace Logic::Play
