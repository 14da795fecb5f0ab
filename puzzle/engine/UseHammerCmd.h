#pragma once
#include <vector>

#include "puzzle/engine/BasePlayCmd.h"
#include "puzzle/model/ElementData.h"

namespace Logic::Play {

// The hammer prop: its animation plays on the selected element, then the element goes through the turn's
// elimination (a cross bomb is only armed).
class UseHammerCmd : public BasePlayCmd {
public:
    static constexpr float AnimDuration = 1.5f;

    // elems is copied: the facade reuses its selection list for the next search.
    void Init(const std::vector<Data::Play::ElementData*>& elems);
    void OnUpdate() override;
    // The prop animation's end event: the last step comes on the next frame.
    void OnAnimEnd() { _curTime = AnimDuration; }

private:
    std::vector<Data::Play::ElementPtr> _elems;
    float _curTime = 0.0f;
};

}  // namespace Logic::Play
