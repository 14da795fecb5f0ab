#pragma once
#include <vector>

#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class MaskHole;
class Transform;
}  // namespace Engine

namespace Pfx {

// The tutorial's mask with rectangular windows: the i-th window shows at (X[i], Y[i]) with size
// (Width[i], Height[i]) (hundredths of a world unit) for i below Count; the others are hidden.
class BlackPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<BlackPfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    std::vector<Engine::MaskHole*> _rects;
    std::vector<Engine::Transform*> _transforms;
};

}  // namespace Pfx
