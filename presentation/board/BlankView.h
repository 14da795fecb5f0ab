#pragma once
#include <string>

#include "presentation/board/ElementView.h"

namespace Data::Play {
class BlankData;
}

namespace Board {

// A blank: the white tile.
class BlankView : public ElementView {
public:
    static constexpr float EliminateTime = 1.0f;
    static void Describe(Engine::FieldBinder<BlankView>& b);

    // The element as its own kind (null when the element is of another kind, and while pooled).
    ::Data::Play::BlankData* Data = nullptr;

    void Init(::Data::Play::ElementData* element) override;
    void Clear() override;
    std::string GetSpriteName() override;
    void IdleAnim() override;
    float EliminateAnim() override;
};

}  // namespace Board
