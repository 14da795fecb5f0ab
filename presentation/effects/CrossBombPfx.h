#pragma once
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Pfx {

// Turns the bomb to the angles of an AnglePfxData (degrees; only z shows in the plane).
class CrossBombPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<CrossBombPfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    Engine::Transform* _bomb = nullptr;
};

}  // namespace Pfx
