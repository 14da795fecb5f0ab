#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Color.h"
#include "puzzle/model/PlayEnums.h"

namespace Board {

// Sprite-name rules and fixed colours shared by the board views.
class PlayViewDefine {
public:
    // Half and faint white: a lit element at rest, and the start of a blink or a play hint.
    static constexpr Engine::Color FadeColor{1.0f, 1.0f, 1.0f, 0.5f};
    static constexpr Engine::Color FadeColor2{1.0f, 1.0f, 1.0f, 0.3f};

    // The outline id 1..15 as four binary digits, most significant first (up, right, down, left); "0000"
    // for anything else.
    static std::string GetSpriteId(int32_t id);
    // "label_1" … "label_9"; "label_0" for any other value.
    static std::string GetNumId(int32_t id);
    // The tint of an element counting down from id: white at 0, darker grays at 1..3, black from 4 on and
    // for anything outside 0..9.
    static Engine::Color GetNumColor(int32_t id);
    // The badge sprite of a load item: a lightning in its element's colour (blue for colours without one),
    // the coin, or the star for everything else.
    static std::string GetLoadItemName(Data::Play::LoadItemType type, Data::Play::ItemColor color);
};

}  // namespace Board
