#include "screens/core/LevelUpOpener.h"

#include "control/data/LevelDataManager.h"
#include "framework/message/Messager.h"
#include "screens/core/UIManager.h"

namespace UI {

void LevelUpOpener::Attach() {
    // Removed first, so that a second screen manager (tests) does not open the page twice.
    Message::Messager::Remove<Message::MessageCmd::OnLevelChange>(&LevelUpOpener::OnLevelChange);
    Message::Messager::Add<Message::MessageCmd::OnLevelChange>(&LevelUpOpener::OnLevelChange);
}

void LevelUpOpener::Detach() {
    Message::Messager::Remove<Message::MessageCmd::OnLevelChange>(&LevelUpOpener::OnLevelChange);
}

void LevelUpOpener::OnLevelChange() {
    if (!UIManager::Instance || !Data::Level::LevelDataManager::Instance) return;
    UIManager::Instance->OpenPage(UIType::LevelUp, PageArgs(Data::Level::LevelDataManager::Instance->CurLevel()));
}

}  // namespace UI
