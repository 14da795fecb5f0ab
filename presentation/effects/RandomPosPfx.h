#pragma once
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Engine {
class Transform;
}  // namespace Engine

namespace Pfx {

// Wanders its node from where it stands by a random offset (up to 100 each way) and back, twice.
class RandomPosPfx : public PfxBase {
public:
    static void Describe(Engine::FieldBinder<RandomPosPfx>& b);
    void OnShow(PfxDataBase* data) override;

private:
    Engine::Transform* _target = nullptr;
};

}  // namespace Pfx
