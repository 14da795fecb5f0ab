#pragma once
#include <vector>

#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/ElementData.h"

namespace Logic::Play {

// The dye prop: the elements below the tapped colour element take its colour. The model changes at once; the
// views change when the brush animation is over.
class UseDyeCmd : public BasePlayCmd {
public:
    static constexpr float AnimDuration = 1.33f;
    static constexpr const char* BaseAnimName = "ItemUse_Brush";

    // elems (the source first, then the targets) is copied: the facade reuses its list.
    void Init(const std::vector<Data::Play::ElementData*>& elems);
    void OnUpdate() override;
    void OnAnimEnd() { _curTime = AnimDuration; }

    // The brush clip of the source's colour ("ItemUse_BrushRed", ...).
    static std::string AnimName(Data::Play::ItemColor color);
    const std::vector<Data::Play::ElementPtr>& ReplaceElems() const { return _replaceElems; }

private:
    std::vector<Data::Play::ElementPtr> _elems;
    std::vector<Data::Play::ElementPtr> _replaceElems;
    float _curTime = 0.0f;
};

}  // namespace Logic::Play
