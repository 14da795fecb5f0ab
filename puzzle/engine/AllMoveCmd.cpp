/*
 * Slides the blocks to rest in the model, then animates the result. TryMove repeats passes over
 * the grid until no block moves, filling _cacheOfTar and _cacheOfFrom with each moved element's
 * last and first cell. DealMatch and AllMove read those two maps, so they must run after the
 * passes and before Done, which empties them. OnUpdate then waits for the tweens that AllMove
 * started, with a short pause on either side.
 */
#include "puzzle/engine/AllMoveCmd.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Time.h"
#include "framework/log/D.h"
#include "framework/sound/SoundManager.h"
#include "engine/tween/Tweens.h"
#include "puzzle/engine/PlayViews.h"
#include "puzzle/model/PlayDataDefine.h"
#include "puzzle/model/PlayDataManager.h"

namespace Logic::Play {

using Data::Play::PlayDataManager;

AllMoveCmd::AllMoveCmd() {
    _cacheOfMove.reserve(40);
    _moved.reserve(40);
}

void AllMoveCmd::Init(const Data::Play::Direction& direction) {
    _direction = direction;
    _startMove = false;
}

// On false nothing has started: _startMove stays unset after Init, so OnUpdate returns at once and
// never ends the command. Such a command must not be waited for.
bool AllMoveCmd::TryMove() {
    if (!TryMoveElements(false)) return false;
    DealMatch();
    AllMove();
    const Data::Play::GridData& grid = *PlayDataManager::Instance->GridData;
    PlayViews::SetHighFill(grid.IsHighFillState(), grid.IsHighFillAnimState());
    return true;
}

// One pass is not enough, because a block that moves can open the way for one visited before it.
// Passes repeat until one moves nothing; lastRes then tells whether an earlier pass did.
bool AllMoveCmd::TryMoveElements(bool lastRes) {
    Data::Play::GridData& grid = *PlayDataManager::Instance->GridData;
    while (true) {
        _cacheOfMove.clear();
        bool moved = false;
        for (int32_t x = 0; x < grid.XSpan; ++x) {
            for (int32_t y = 0; y < grid.YSpan; ++y) {
                Data::Play::ElementData* e = grid.GetCellAt(x, y)->Element;
                if (!e || !e->Block) continue;
                Data::Play::BlockData* block = e->Block;
                // A block can span several cells but is tried once a pass, at the first of its
                // cells the scan meets.
                if (std::find(_cacheOfMove.begin(), _cacheOfMove.end(), block) != _cacheOfMove.end()) continue;
                _cacheOfMove.push_back(block);
                // A copy: the list must not change under the move.
                const std::vector<Data::Play::ElementPtr> elements = block->Elements;
                if (TryMoveElements(block, elements)) moved = true;
            }
        }
        if (!moved) return lastRes;
        lastRes = true;
    }
}

bool AllMoveCmd::TryMoveElements(Data::Play::BlockData* block, const std::vector<Data::Play::ElementPtr>& elements) {
    Data::Play::GridData& grid = *PlayDataManager::Instance->GridData;
    std::vector<Data::Play::ElementData*> own;
    own.reserve(elements.size());
    for (const Data::Play::ElementPtr& e : elements) {
        if (!e->IsDead && e->Parent && e->Block == block) own.push_back(e.get());
    }
    if (own.empty()) return false;
    // One offset serves the whole block, so its shape is kept.
    const int32_t offset = grid.GetMoveOffset(own, _direction);
    if (offset <= 0) return false;
    // Every target first: a block whose landing cell holds another block's element stays where it is.
    std::vector<Data::Play::CellData*> targets;
    targets.reserve(own.size());
    for (Data::Play::ElementData* e : own) {
        Data::Play::CellData* target = grid.GetCellAt(e->PosX, e->PosY, offset, _direction);
        if (!target || (target->Element && target->Element->Block != block)) {
            D::Error("[PlayManager] Cell had element");
            return false;
        }
        targets.push_back(target);
    }
    // Lifted off, then put down, so the block's own order along the fall cannot matter.
    for (size_t i = 0; i < own.size(); ++i) {
        Data::Play::ElementData* e = own[i];
        // An element moved by an earlier pass keeps its first origin and only gets a new target.
        // Going from PosY 5 to 3 and then to 2, it is shown as one move of 3 rows.
        if (Data::Play::CellData** known = _cacheOfTar.Find(e)) {
            *known = targets[i];
        } else {
            _cacheOfTar.Add(e, targets[i]);
            _cacheOfFrom.Add(e, e->Parent);
            _moved.push_back(e->shared_from_this());
        }
        if (e->Parent->Element == e) e->Parent->SetElement(nullptr);
    }
    for (size_t i = 0; i < own.size(); ++i) targets[i]->SetElement(own[i]);
    return true;
}

// Marks a contact only if it is new, meaning that the two elements moved by different distances or
// came from different cell groups. An element going from PosY 5 to 3 has d = 2: beside an unmoved
// neighbour of its colour and group (dN = 0) both are marked, but not beside one that also moved 2
// within the same group.
void AllMoveCmd::DealMatch() {
    Data::Play::GridData& grid = *PlayDataManager::Instance->GridData;
    static constexpr int32_t kDx[4] = {0, -1, 0, 1};
    static constexpr int32_t kDy[4] = {-1, 0, 1, 0};
    for (const auto& [e, target] : _cacheOfTar) {
        if (!e->IsColor()) continue;
        // Found for each key, since both maps are filled together.
        Data::Play::CellData* from = *_cacheOfFrom.Find(e);
        const int32_t d = from->PosY() - target->PosY();
        const int32_t g = from->CellGroupId;
        for (int32_t k = 0; k < 4; ++k) {
            Data::Play::CellData* cell = grid.GetCellAt(target->PosX() + kDx[k], target->PosY() + kDy[k]);
            if (!cell || !cell->Element) continue;
            Data::Play::ElementData* n = cell->Element;
            if (!n->IsColor() || n->Color != e->Color) continue;
            int32_t dN = 0;
            int32_t gN = cell->CellGroupId;
            if (Data::Play::CellData* const* nFrom = _cacheOfFrom.Find(n)) {
                dN = (*nFrom)->PosY() - cell->PosY();
                gN = (*nFrom)->CellGroupId;
            }
            if (dN != d || gN != g) {
                e->SetMatch(true);
                n->SetMatch(true);
            }
        }
    }
}

void AllMoveCmd::AllMove() {
    _startMove = true;
    _moveDone = 0;
    for (const auto& [e, target] : _cacheOfTar) {
        Board::ElementView* view = PlayViews::Element(e);
        if (Sound::SoundManager::Instance) Sound::SoundManager::Instance->PlaySound(Sound::SoundIndex::BlockMove);
        if (!view) {
            // Nothing to show: the move counts as done at once.
            ++_moveDone;
            continue;
        }
        const Data::Play::CellData* from = *_cacheOfFrom.Find(e);
        // The floor of 0.4 s covers moves of up to 5 rows (5 * 0.08 = 0.4); 6 rows take 0.48 s.
        const float duration =
            std::max(TweenMoveOneCellTime * static_cast<float>(std::abs(from->PosY() - target->PosY())), 0.4f);
        // Counted once, whether the tween completes or is killed (a recycled view must not hold the turn).
        auto counted = std::make_shared<bool>(false);
        auto finish = Guard(this, [counted](AllMoveCmd* self) {
            if (*counted) return;
            *counted = true;
            ++self->_moveDone;
        });
        Track(Engine::Tweens::MoveLocalY(view->transform(), static_cast<float>(target->PosY()), duration)
                  .SetEase(Engine::Ease::OutBounce)
                  .OnComplete(finish)
                  .OnKill(finish));
    }
}

void AllMoveCmd::OnUpdate() {
    if (!_startMove) return;
    if (_curTime < DelayTime) {
        _curTime += Engine::Time::deltaTime();
        return;
    }
    // An element without a view was already counted in AllMove, so the totals can still meet.
    if (_moveDone < static_cast<int32_t>(_cacheOfTar.Count())) return;
    if (_afterMoveTime < DelayTime) {
        _afterMoveTime += Engine::Time::deltaTime();
        return;
    }
    Done();
}

void AllMoveCmd::Done() {
    for (const auto& [e, target] : _cacheOfTar) {
        // Puts the view on its final cell, even if its tween was killed partway.
        if (Board::ElementView* view = PlayViews::Element(e)) view->SetPosition(target->PosX(), target->PosY());
        e->SetMoving(false);
    }
    // The maps hold bare pointers, so they are emptied before _moved lets go of the elements.
    _cacheOfFrom.Clear();
    _cacheOfTar.Clear();
    _moved.clear();
    IsDone = true;
}

}  // namespace Logic::Play
