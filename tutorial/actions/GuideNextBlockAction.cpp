/*
 * Looks up a scripted block row and has the puzzle model build a block from it, then gives the
 * result a view. The model comes first because the view is made from the block it returns; without
 * a play view manager the block is dealt with no view. Nothing is undone on release, so the block
 * stays dealt.
 */
#include "tutorial/actions/GuideNextBlockAction.h"

#include <utility>

#include "control/data/AnalyzeDataManager.h"
#include "framework/config/ConfGuideBlock.h"
#include "framework/log/D.h"
#include "puzzle/model/BlockPanelData.h"
#include "puzzle/model/PlayDataManager.h"
#include "tutorial/actions/GuideActionSupport.h"

namespace Logic::Guide::Actions {

void GuideNextBlockAction::OnInit(std::shared_ptr<const GuideActionConfig> config, FinishCallBack finishCallBack) {
    GuideAction::OnInit(config, std::move(finishCallBack));
    _typed = TypedConfig<GuideActionNextBlockConfig>(_config, "GuideNextBlockAction");
}

void GuideNextBlockAction::OnStart() {
    GuideAction::OnStart();
    const int32_t id = _typed->NextGuideBlockId;
    const Config::ConfGuideBlock* row = Config::ConfGuideBlock::Get(id);
    if (!row) {
        D::Error("Error GuideBlockId : {0}", id);
        OnFinish();
        return;
    }
    Data::Play::PlayDataManager* model = Data::Play::PlayDataManager::Instance;
    if (model && !model->BlockPanel->PreBlockCanUse()) {
        const auto* analyze = Data::Analyze::AnalyzeDataManager::Instance;
        // Without analysis data the block is generated for round 0.
        const int32_t round = analyze ? analyze->Data().GameRound : 0;
        Data::Play::BlockPtr block = model->GenerateForCustom(row, true, round);
        if (block && Views()) Views()->AddBlockView(block.get());
    }
    OnFinish();
}

void GuideNextBlockAction::OnRelease() { GuideAction::OnRelease(); }

}  // namespace Logic::Guide::Actions
