/*
 * Init settles the whole result in the model at once, and later updates play it back. Each
 * lightning recolours what it reaches, then flags the groups touching it, and the outcome is
 * stored as one Bomb. OnUpdate starts a single coroutine that walks those Bombs to drive the views
 * and score messages, then waits for it to report its end through _canDone. The coroutine can
 * outlive the command, so it tests a weak handle after each wait before touching the command
 * again.
 */
#include "puzzle/engine/EliminateLightningCmd.h"

#include "control/controller/LogicManager.h"
#include "control/data/AnalyzeDataManager.h"
#include "control/data/LevelDataManager.h"
#include "engine/core/Time.h"
#include "framework/config/ConfCommon.h"
#include "framework/log/D.h"
#include "framework/message/Messager.h"
#include "presentation/board/ColorView.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/model/CellGroupData.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

using Data::Play::CellData;
using Data::Play::ElementData;
using Data::Play::PlayDataManager;

namespace {
// A missing config row gives 0: the score messages still go out, but show no gain.
int32_t BombScore() {
    const Config::ConfCommon* common = Config::ConfCommon::Get(0);
    return common ? common->BombScore : 0;
}
}  // namespace

void EliminateLightningCmd::Init(const Data::Play::CellSet& cells) {
    _cells = cells;
    _delayTime = 0.0f;
    // Must run before TryStart: ExpendCell compares these group ids for all lightnings, so the
    // groups describe the board as it was before the first one recoloured it.
    PlayDataManager::Instance->UpdateCellGroup();
    TryStart();
}

void EliminateLightningCmd::TryStart() {
    Data::Play::GridData& grid = *PlayDataManager::Instance->GridData;
    // Read before AddBombScore below, so the display can count up from the score without the
    // bonus.
    _oldScore = Data::Level::LevelDataManager::Instance ? Data::Level::LevelDataManager::Instance->CurScore() : 0;
    int32_t dyes = 0;
    int32_t blockDyes = 0;
    _dictBomb.reserve(_cells.Count());
    for (const auto& [pos, cell] : _cells) {
        ElementData* e = cell->Element;
        if (!e) {
            D::Error("Pos : {0}, {1}", pos.X, pos.Y);
            continue;
        }
        // An earlier lightning of this command may already have given this one its colour.
        const Data::Play::ItemColor color = e->Color;
        _container.clear();
        grid.GetElementsForLightning(pos.X, pos.Y, [](ElementData*) { return true; }, _container, false);
        Bomb bomb;
        bomb.cell = cell;
        bomb.element = e->shared_from_this();
        bomb.changed.reserve(_container.size());
        for (ElementData* r : _container) {
            r->SetColor(color);
            r->SetMatch(true);
            // Star and coin elements take the colour and the match mark, but not the lightning
            // flag at this step.
            if (!r->HasStar() && !r->HasCoin()) r->SetLightningFlag(true);
            bomb.changed.push_back(r);
        }
        // Flagged before ExpendCell, whose group scan skips flagged elements; this keeps the
        // lightning out of its own changed list.
        e->SetLightningFlag(true);
        e->SetLoadItem(Data::Play::LoadItemType::None);
        if (e->Block) {
            if (e->Block->Birth == Data::Play::BirthType::GoUp) ++dyes;
            if (e->Block->Birth == Data::Play::BirthType::Use) ++blockDyes;
        }
        ExpendCell(bomb, color);
        _dictBomb.push_back(std::move(bomb));
    }
    // The changed lists hold raw pointers that the display reads in later frames. Owning
    // references keep those elements alive even if the board drops them meanwhile.
    for (const Bomb& bomb : _dictBomb) {
        _kept.push_back(bomb.element);
        for (ElementData* r : bomb.changed) _kept.push_back(r->shared_from_this());
    }
    const int32_t n = static_cast<int32_t>(_cells.Count());
    if (LogicManager::Instance) LogicManager::Instance->AddBombScore(0, n, n);
    if (Data::Analyze::AnalyzeDataManager::Instance) Data::Analyze::AnalyzeDataManager::Instance->UpdateForDyeing(dyes, blockDyes);
    _canView = true;
}

// Widens one lightning's effect in two ways: over the group its own cell belongs to, and over
// groups of its colour that lie next to cells it recoloured outside that group.
void EliminateLightningCmd::ExpendCell(Bomb& bomb, Data::Play::ItemColor color) {
    Data::Play::GridData& grid = *PlayDataManager::Instance->GridData;
    CellData* l = bomb.cell;
    // Collected before the own group's members are appended to changed, so the neighbour search
    // starts from elements the lightning itself reached.
    _cellList.clear();
    for (ElementData* r : bomb.changed) {
        CellData* c = grid.GetCellAt(r->PosX, r->PosY);
        if (c && c->CellGroupId != l->CellGroupId) _cellList.push_back(c);
    }
    if (Data::Play::CellGroupData* own = grid.GetCellGroup(l->CellGroupId)) {
        for (const auto& [pos, c] : own->GetCells()) {
            ElementData* e = c->Element;
            if (!e) {
                D::Error("Pos : {0}, {1}", pos.X, pos.Y);
                continue;
            }
            if (!e->HasLoadItem() && !e->IsLightningFlag) {
                e->SetLightningFlag(true);
                bomb.changed.push_back(e);
            }
        }
    }
    for (CellData* c : _cellList) {
        const int32_t x = c->PosX();
        const int32_t y = c->PosY();
        // For a recoloured cell at (3, 4) this looks at (3, 5), (3, 3), (2, 4) and (4, 4). If (4,
        // 4) already has the lightning's colour and is in another group, CheckGround flags that
        // group's members too.
        const int32_t around[4][2] = {{x, y + 1}, {x, y - 1}, {x - 1, y}, {x + 1, y}};
        for (const auto& p : around) {
            CellData* nb = grid.GetCellAt(p[0], p[1]);
            if (nb && nb->Element && nb->Element->Color == color && nb->CellGroupId != l->CellGroupId)
                CheckGround(nb, bomb, color);
        }
    }
}

void EliminateLightningCmd::CheckGround(CellData* colorCell, Bomb& bomb, Data::Play::ItemColor color) {
    Data::Play::CellGroupData* group = PlayDataManager::Instance->GridData->GetCellGroup(colorCell->CellGroupId);
    if (!group) return;
    for (const auto& [pos, c] : group->GetCells()) {
        ElementData* e = c->Element;
        if (!e) {
            D::Error("Pos : {0}, {1}", pos.X, pos.Y);
            continue;
        }
        // The group ids predate the recolouring, so a group may now hold mixed colours; the colour
        // test leaves out members that did not turn. The flag test prevents adding an element
        // twice when several neighbours lead to the same group.
        if (!e->HasLoadItem() && !e->IsLightningFlag && e->Color == color) {
            e->SetLightningFlag(true);
            bomb.changed.push_back(e);
        }
    }
}

void EliminateLightningCmd::OnUpdate() {
    if (!_canView) return;
    _delayTime -= Engine::Time::deltaTime();
    if (_delayTime > 0.0f) return;
    if (_playBombPfx) {
        // Cleared before the coroutine starts, because with no Bombs it meets no wait and could
        // set _canDone straight away. Done needs both the 1.5 seconds and the end of the
        // coroutine; without a host, it follows in this same update.
        _canDone = false;
        _playBombPfx = false;
        _delayTime = 1.5f;
        // The display runs on the root object; tracked, so that a reload stops it before it sends stale scores.
        if (LogicManager* host = LogicManager::Instance) {
            Track(host, host->StartRoutine(PlayBombPfx(weak_from_this(), this)));
        } else {
            _canDone = true;
        }
    }
    if (_canDone) Done();
}

Engine::Routine EliminateLightningCmd::PlayBombPfx(std::weak_ptr<BasePlayCmd> weak, EliminateLightningCmd* self) {
    const int32_t bombScore = BombScore();
    // The command's own copy of the cells: the state's set may already hold the next pass.
    for (size_t i = 0; i < self->_dictBomb.size(); ++i) {
        const Bomb& bomb = self->_dictBomb[i];
        ElementData* e = bomb.element.get();
        const Data::Play::ItemColor color = e->Color;
        Board::GridView* grid = PlayViews::Grid();
        if (Board::ElementView* v = PlayViews::Element(e)) {
            v->PlayLoadItemAnim();
            grid->ShowLightningHint(bomb.cell->PosX(), bomb.cell->PosY());
        }
        co_await Engine::WaitSeconds{ElimColorWaitTime};
        if (weak.expired()) co_return;
        // Moves the shown score one bonus at a time: from 200 with a bonus of 50, two lightnings
        // send 200 to 250, then 250 to 300.
        Message::Messager::Dispatch<Message::MessageCmd::OnNewScoreChange>(self->_oldScore, self->_oldScore + bombScore);
        self->_oldScore += bombScore;
        if (Board::ElementView* v = PlayViews::Element(e)) {
            v->StopLoadItemAnim();
            v->HideLoadItem();
            v->ShowLoadItem();
            v->IdleAnim();
        }
        co_await Engine::WaitSeconds{0.5f};
        if (weak.expired()) co_return;
        if (Board::GridView* g = PlayViews::Grid()) g->HideLightningHint();
        for (ElementData* r : bomb.changed) {
            Board::ElementView* w = PlayViews::Element(r);
            // An element without a view is passed over before the wait below, so it costs no
            // display time.
            if (!w) continue;
            if (auto* colorView = dynamic_cast<Board::ColorView*>(w)) {
                colorView->SetColorView(color);
            } else if (w->HasLightning()) {
                w->SetLoadItemSprite();
                w->IdleAnim();
            }
            co_await Engine::WaitSeconds{ColorWaitTime};
            if (weak.expired()) co_return;
        }
    }
    self->_canDone = true;
}

}  // namespace Logic::Play
