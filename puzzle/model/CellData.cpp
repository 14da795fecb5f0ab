#include "puzzle/model/CellData.h"

#include <string>

#include "engine/Log.h"
#include "framework/log/D.h"
#include "puzzle/model/BlockData.h"
#include "puzzle/model/GridData.h"
#include "puzzle/model/GroupIdCounter.h"
#include "puzzle/model/PlayDataFactory.h"

namespace Data::Play {

CellData::CellData(int32_t x, int32_t y, GridData* grid) : _pos{x, y}, _grid(grid) {}

CellData::~CellData() {
    if (Element && Element->Parent == this) Element->Parent = nullptr;
}

void CellData::Reload() {
    Element = nullptr;
    CellGroupId = -1;
}

void CellData::SetElement(ElementData* element) {
    Element = element;
    if (element) {
        element->SetParent(this);
        element->SetPos(_pos.X, _pos.Y);
    }
}

void CellData::SetElementNoPos(ElementData* element) {
    Element = element;
    if (element) element->SetParent(this);
}

ElementPtr CellData::ReplaceElement(const ElementPtr& elem, bool hasState) {
    // The same hole as a double placement: two cells would point at one element.
    if (elem && _grid && _grid->StandsOnGrid(elem.get())) {
        Engine::Log::Error("[CellData] Replace element refused at (" + std::to_string(_pos.X) + ", " +
                           std::to_string(_pos.Y) + "): the element already stands at (" +
                           std::to_string(elem->Parent->PosX()) + ", " + std::to_string(elem->Parent->PosY()) + ")");
        return nullptr;
    }
    ElementPtr old = Element ? Element->weak_from_this().lock() : nullptr;
    ElementData* oldRaw = Element;
    SetElement(elem.get());
    if (oldRaw) oldRaw->SetParent(nullptr);
    if (!elem) return old;

    if (oldRaw && !oldRaw->IsDead && oldRaw->Block) {
        BlockData* block = oldRaw->Block;
        block->ReplaceElement(oldRaw, elem);
        oldRaw->SetBlock(nullptr);
        if (hasState) {
            elem->SetRound(oldRaw->Round);
            elem->SetLoadItem(oldRaw->LoadItem);
        }
        return old;
    }

    // The old element was dead (or had no block): nothing would own the new one and later code reads its
    // block. It becomes a one-element block of its own, kept by the grid like any placed block.
    if (!elem->Block) {
        BlockPtr own = PlayDataFactory::CreateBlock(elem, GroupIdCounter::Next(), BirthType::Use);
        if (_grid) {
            _grid->AdoptBlock(own);
        } else {
            D::Error("[CellData] Replace element without a grid at ({0}, {1})", _pos.X, _pos.Y);
        }
    }
    return old;
}

}  // namespace Data::Play
