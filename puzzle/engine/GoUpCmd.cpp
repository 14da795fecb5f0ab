/*
 * Init adds the requested number of rows to the model in one call and starts their views below
 * their places, and OnUpdate waits for the movement. GenerateGoUp chooses the blocks of one row
 * and advances the floor count, while Fill writes them to the grid and animates them. A block that
 * does not fit turns the command into a game failure.
 */
#include "puzzle/engine/GoUpCmd.h"

#include "engine/Log.h"
#include "control/data/AnalyzeDataManager.h"
#include "control/data/GuideDataManager.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "puzzle/engine/PlayViews.h"
#include "framework/config/ConfGuideBlock.h"
#include "framework/config/ConfGuideBlockGroup.h"
#include "framework/config/ConfLevelUp.h"
#include "framework/config/ConfLineUpBlock.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "framework/sound/SoundManager.h"
#include "control/data/GameDataManager.h"
#include "control/data/LevelDataManager.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

using Data::Play::PlayDataManager;

namespace {
int32_t GameRound() {
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    return analyze ? analyze->Data().GameRound : 0;
}
}  // namespace

void GoUpCmd::Init(int32_t num) {
    // Stored before the loop because Fill uses it to lower the new views.
    _num = static_cast<float>(num);
    for (int32_t index = 0; index < num; ++index) GenerateGoUp(index, num);
    // Runs once after the last row, so the cell groups take in all the new elements.
    PlayDataManager::Instance->UpdateCellGroup();
    if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::NewFloor);
}

// A queued group comes first. Otherwise a scripted row is used while the guide still wants one,
// and failing that a row from the level config.
void GoUpCmd::GenerateGoUp(int32_t index, int32_t num) {
    PlayDataManager& model = *PlayDataManager::Instance;
    auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
    auto* guide = Data::Guide::GuideDataManager::Instance;
    const int32_t round = GameRound();
    int32_t lineId = -1;
    const int32_t group = model.GetNextGoUpGroups();
    if (group != -1) {
        lineId = group;
        if (const Config::ConfGuideBlockGroup* conf = Config::ConfGuideBlockGroup::Get(group)) {
            for (int32_t id : conf->BlockIds) {
                const Config::ConfGuideBlock* blockConf = Config::ConfGuideBlock::Get(id);
                if (!blockConf || !blockConf->Pos) {
                    D::Error("Error GuideBlockId : {0}", id);
                    continue;
                }
                Fill(blockConf->Pos->Id, blockConf->Pos->Count, model.GenerateForCustom(blockConf, false, round));
            }
        } else {
            Engine::Log::Error("[GoUpCmd] rising-row group " + std::to_string(group) + " is not configured; the row stays empty");
        }
    } else {
        const bool firstGame = analyze && analyze->IsFirstGame();
        // Floor() is the count before this row, so successive rows move to successive ids. Id 629,
        // which ends the scripted rows below, is reached at floor 25 in a first game and at floor
        // 23 later.
        const int32_t id = Data::Game::GameDataManager::Instance->Floor() + (firstGame ? 604 : 606);
        const Config::ConfLineUpBlock* row = Config::ConfLineUpBlock::Get(id);
        const bool scripted = row && guide && !guide->NewUserProjectGoUp();
        const std::vector<Data::Play::BlockPtr>* blocks = nullptr;
        if (scripted) {
            blocks = &model.GenerateForLineUp(row, Data::Play::LoadItemType::None, round);
        } else {
            const Config::ConfLevelUp* level = Data::Level::LevelDataManager::Instance->Config;
            // A LightningCD of 0 in the level turns lightning off; otherwise the row carries one
            // once the model's counter has reached that value.
            const bool lightning = level && level->LightningCD > 0 && model.LightningCD() >= level->LightningCD;
            blocks = &model.GenerateForLineUp(
                level, lightning ? Data::Play::LoadItemType::Lightning : Data::Play::LoadItemType::None, round);
        }
        lineId = model.GetGoUpLineId();
        // A copy: filling may generate nothing more, but the generator's list is its own.
        const std::vector<Data::Play::BlockPtr> list = *blocks;
        for (const Data::Play::BlockPtr& block : list) {
            block->SetMatch(false);
            // Rows generated earlier go higher: with num 3, index 0 is raised by 2, index 1 by 1
            // and index 2 by 0.
            Fill(block->GridPos.X, block->GridPos.Y + (num - index - 1), block);
        }
        if (scripted && id == 629 && guide) guide->FinishNewUserProjectGoUp();
    }
    // The floor is advanced first, so the model update and the message's listeners see the new
    // number.
    Data::Game::GameDataManager::Instance->AddFloor();
    model.UpdateForFloor(Data::Game::GameDataManager::Instance->Floor());
    if (analyze) analyze->UpdateForGoUp(1);
    Message::Messager::Dispatch<Message::MessageCmd::OnFloorNumChange>();
    if (analyze) analyze->UpdateForGoUpId(lineId);
    // Assigned, not added up: several rows rise together within one wait.
    _animDuration = 0.4f;
}

void GoUpCmd::Fill(int32_t x, int32_t y, const Data::Play::BlockPtr& block) {
    Data::Play::GridData& grid = *PlayDataManager::Instance->GridData;
    // A block that could not be generated is treated like one that does not fit: the game is
    // marked as failed.
    if (!block || !grid.FillTest(x, y, *block)) {
        Data::Game::GameDataManager::Instance->SetGameFail(true);
        Done();
        return;
    }
    const auto placed = grid.FillBlock(x, y, block);
    if (!placed) return;
    for (Data::Play::ElementData* e : *placed) {
        Board::ElementView* view = PlayViews::AddElement(e);
        if (!view) continue;
        view->SetMaskMaterial();
        Engine::Transform* t = view->transform();
        Engine::Vector3 local = t->localPosition();
        // The view starts as many units down as there are new rows: added at height 2 with three
        // rows, it begins at -1 and climbs back to its PosY of 2.
        local.y -= _num;
        t->SetLocalPosition(local);
        Engine::Ref<Board::ElementView> ref(view);
        Track(Engine::Tweens::MoveLocalY(t, static_cast<float>(e->PosY), 0.4f)
                  .SetEase(Engine::Ease::InOutCubic)
                  .SetDelay(0.1f)
                  .OnComplete([ref] {
                      // The Ref gives null when the view was destroyed before the tween ended.
                      if (Board::ElementView* v = ref.Get()) v->SetMaterial(nullptr);
                  }));
    }
}

void GoUpCmd::OnUpdate() {
    _curTime += Engine::Time::deltaTime();
    if (_curTime >= _animDuration) Done();
}

}  // namespace Logic::Play
