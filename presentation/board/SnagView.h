#pragma once
#include <string>

#include "presentation/board/ElementView.h"

namespace Data::Play {
class SnagData;
}

namespace Board {

// A snag: the dark tile.
class SnagView : public ElementView {
public:
    static constexpr float EliminateTime = 1.0f;
    static void Describe(Engine::FieldBinder<SnagView>& b);

    // The element as its own kind (null when the element is of another kind, and while pooled).
    ::Data::Play::SnagData* Data = nullptr;

    void Init(::Data::Play::ElementData* element) override;
    void Clear() override;
    std::string GetSpriteName() override;
    void IdleAnim() override;
    float EliminateAnim() override;
};

}  // namespace Board
