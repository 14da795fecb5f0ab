/*
 * Turns model numbers and kinds into sprite names and tints for the board views. The functions are
 * pure and give a fallback for values out of range.
 */
#include "presentation/board/PlayViewDefine.h"

namespace Board {

std::string PlayViewDefine::GetSpriteId(int32_t id) {
    if (id < 1 || id > 15) return "0000";
    std::string digits;
    // Bits are read from 3 down to 0, so id 6 gives "0110": right and down are set.
    for (int bit = 3; bit >= 0; --bit) digits += ((id >> bit) & 1) ? '1' : '0';
    return digits;
}

std::string PlayViewDefine::GetNumId(int32_t id) {
    if (id < 1 || id > 9) return "label_0";
    return "label_" + std::to_string(id);
}

Engine::Color PlayViewDefine::GetNumColor(int32_t id) {
    static constexpr float Levels[10] = {1.0f, 0.85f, 0.72f, 0.6f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f};
    // The range test comes before the lookup, as the table has ten entries; id 2 gives level 0.72.
    const float level = (id >= 0 && id <= 9) ? Levels[id] : 0.0f;
    return {level, level, level, 1.0f};
}

std::string PlayViewDefine::GetLoadItemName(Data::Play::LoadItemType type, Data::Play::ItemColor color) {
    using Data::Play::ItemColor;
    using Data::Play::LoadItemType;
    // Each case of the switch returns, so a lightning never reaches the coin and star lines.
    if (type == LoadItemType::Lightning) {
        switch (color) {
            case ItemColor::Red: return "elem_colorBomb_r";
            case ItemColor::Blue: return "elem_colorBomb_b";
            case ItemColor::Green: return "elem_colorBomb_g";
            case ItemColor::Yellow: return "elem_colorBomb_y";
            default: return "elem_colorBomb_b";
        }
    }
    if (type == LoadItemType::Coin) return "elem_coin";
    return "elem_star";
}

}  // namespace Board
