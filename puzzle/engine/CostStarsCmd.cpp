/*
 * Trades bomb stars for a lightning item on one panel element, picked by colour. Init checks the
 * panel and the stars, changes the model and calls FlyBomb, which takes the StarFly lock and
 * starts Flight on the LogicManager. Flight is static and keeps only a Ref to the view, so it does
 * not depend on the command staying alive, and it lifts the lock near its end.
 */
#include "puzzle/engine/CostStarsCmd.h"

#include "control/controller/LogicManager.h"
#include "control/data/AnalyzeDataManager.h"
#include "control/data/GameDataManager.h"
#include "engine/core/Time.h"
#include "framework/config/ConfCommon.h"
#include "framework/message/Messager.h"
#include "presentation/board/BlockPanelView.h"
#include "presentation/board/BlockView.h"
#include "presentation/board/ElementView.h"
#include "presentation/board/PlayViewManager.h"
#include "puzzle/engine/PlayManager.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

using Data::Play::ItemColor;

namespace {
// Cycles through the values 1 to 4: 4 leads back to 1, and a value outside the range also gives 1.
ItemColor NextColor(ItemColor c) {
    const int32_t v = static_cast<int32_t>(c);
    return static_cast<ItemColor>(v >= 4 || v < 1 ? 1 : v + 1);
}
}  // namespace

void CostStarsCmd::Init() {
    Data::Play::BlockPanelData& panel = *Data::Play::PlayDataManager::Instance->BlockPanel;
    if (!panel.MiddleData || !panel.RightData || !panel.LeftData) return;
    Data::Game::GameDataManager& game = *Data::Game::GameDataManager::Instance;
    if (!game.CanGetBomb()) {
        Message::Messager::Dispatch<Message::MessageCmd::OnBombStarNumReset>();
        return;
    }
    const ItemColor c0 = game.GetBombColor();
    // With no element free to take an item, nothing is spent and only the wait message goes out.
    if (!panel.FindNoLoadItem(false)) {
        Message::Messager::Dispatch<Message::MessageCmd::OnBombStarWait>();
        return;
    }
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    const int32_t cost = common ? common->DyeingProgress : 0;
    ItemColor c = c0;
    // Starting from c0 in 1 to 4, one round tries each colour at most once. If c0 is 3 and only
    // colour 1 has a free element, 3 and 4 are passed over and 1 is taken: AddBombNum runs three
    // times, but the stars are paid once.
    do {
        if (Data::Play::ElementData* e = panel.FindColorNoLoadItem(c, false)) {
            game.SetBombStars(game.BombStars() - cost);
            game.AddBombNum();
            e->SetLoadItem(Data::Play::LoadItemType::Lightning);
            if (e->Block) e->Block->SetLoadItem(Data::Play::LoadItemType::Lightning);
            FlyBomb(e, c);
            if (Data::Analyze::AnalyzeDataManager::Instance) Data::Analyze::AnalyzeDataManager::Instance->UpdateForGetDyeing();
            return;
        }
        // A colour missing from the panel is passed over, and the bomb count moves past it.
        game.AddBombNum();
        c = NextColor(c);
    } while (c != c0);
}

void CostStarsCmd::FlyBomb(Data::Play::ElementData* e, ItemColor color) {
    (void)color;
    Board::PlayViewManager* views = Board::PlayViewManager::Instance;
    if (!views || !views->BlockPanel || !e || !e->Block) return;
    Board::BlockView* blockView = views->BlockPanel->GetSlotView(e->Block->WaitType);
    Board::ElementView* view = blockView ? blockView->GetElement(e) : nullptr;
    LogicManager* host = LogicManager::Instance;
    // Left before the lock is taken, since Flight is what lifts it.
    if (!view || !host) return;
    host->SetOperateState(false, ForbidReason::StarFly);
    // The icon itself is an effect of the effect runtime (from "MainPanelBomb" to the view, 0.4 s delay, 1.5 s);
    // the flight here keeps its timing, its message, the landing and the lock.
    Engine::RoutineHandle handle = host->StartRoutine(Flight(Engine::Ref<Board::ElementView>(view)));
    if (PlayManager::Instance) PlayManager::Instance->TrackBombFlight(host, handle);
}

Engine::Routine CostStarsCmd::Flight(Engine::Ref<Board::ElementView> view) {
    // Each wait is the gap since the last mark: 0.5, 1.4 and 0.6 s add up to 2.5 s.
    co_await Engine::WaitSeconds{FlightResetTime};
    Message::Messager::Dispatch<Message::MessageCmd::OnBombStarNumReset>();
    co_await Engine::WaitSeconds{FlightLandTime - FlightResetTime};
    // The view may be gone by now; the lock is still lifted below.
    if (Board::ElementView* v = view.Get()) {
        v->ShowLoadItem();
        v->IdleAnim();
    }
    co_await Engine::WaitSeconds{FlightLockTime - FlightLandTime};
    if (LogicManager::Instance) LogicManager::Instance->SetOperateState(true, ForbidReason::StarFly);
    if (PlayManager::Instance) PlayManager::Instance->BombFlightEnded();
}

void CostStarsCmd::OnUpdate() {
    _curTime += Engine::Time::deltaTime();
    if (_curTime >= Interval) Done();
}

}  // namespace Logic::Play
