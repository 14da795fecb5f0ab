#pragma once
#include <vector>

#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class MaskHole;
}  // namespace Engine

namespace Pfx {

// The tutorial's mask with round windows: the i-th window shows at (X[i], Y[i]) scaled Scale[i] (hundredths)
// for i below Count; the others are hidden.
class RoundBlackPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<RoundBlackPfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    std::vector<Engine::MaskHole*> _rects;
};

}  // namespace Pfx
