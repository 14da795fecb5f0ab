#pragma once
#include <memory>

#include "engine/scene/Ref.h"
#include "engine/template/FieldBinder.h"
#include "presentation/effects/PfxBase.h"

namespace Data::Play {
class BlockData;
}
namespace Board {
class BlockView;
}
namespace Engine {
class Transform;
}

namespace Pfx {

// The rotate lesson's guide: a copy of the block in use, shown small on the guide's node, turning a quarter
// turn every second while the effect shows. The copy is a pooled view of the block panel: it stays under the
// panel, follows the node, and goes back to the panel's pool when the effect is shown again, put away or
// destroyed.
class RotateGuidePfx : public PfxBase {
public:
    static constexpr float TurnSeconds = 1.0f;

    static void Describe(Engine::FieldBinder<RotateGuidePfx>& b);
    void OnShow(PfxDataBase* data) override;

    Board::BlockView* View() const { return _view.Get(); }
    Data::Play::BlockData* Copy() const { return _data.get(); }

protected:
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Follow();
    // Gives the copy's view back to the block panel's pool and drops the copy.
    void ReleaseCopy();

    Engine::Transform* _trans = nullptr;
    std::shared_ptr<Data::Play::BlockData> _data;
    Engine::Ref<Board::BlockView> _view;
    float _timer = 0.0f;
    float _tarTimer = TurnSeconds;
};

}  // namespace Pfx
