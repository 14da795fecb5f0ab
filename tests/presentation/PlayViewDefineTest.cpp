/*
 * Checks the board's pure lookup rules from tables: a number's sprite, label and grey level, and
 * the badge sprite for an item type and colour, with the fallbacks for values outside the normal
 * range.
 */
#include <gtest/gtest.h>

#include <string>

#include "presentation/board/PlayViewDefine.h"

namespace {

using Board::PlayViewDefine;
using Data::Play::ItemColor;
using Data::Play::LoadItemType;

TEST(PlayViewDefineTest, SpriteNumberColourAndBadgeRules) {
    struct IdCase {
        int32_t id;
        const char* sprite;
        const char* num;
        float gray;
    };
    // The sprite name is the low four bits in binary, so 5 gives "0101" and 16 wraps to "0000"; -1
    // also gives "0000", not "1111". Labels exist for 0 to 9 and anything else falls back to
    // label_0. Only 0 to 3 have a grey above black.
    const IdCase cases[] = {
        {-1, "0000", "label_0", 0.0f}, {0, "0000", "label_0", 1.0f},  {1, "0001", "label_1", 0.85f},
        {2, "0010", "label_2", 0.72f}, {3, "0011", "label_3", 0.6f},  {4, "0100", "label_4", 0.0f},
        {5, "0101", "label_5", 0.0f},  {9, "1001", "label_9", 0.0f},  {10, "1010", "label_0", 0.0f},
        {15, "1111", "label_0", 0.0f}, {16, "0000", "label_0", 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlayViewDefine::GetSpriteId(c.id), c.sprite) << c.id;
        EXPECT_EQ(PlayViewDefine::GetNumId(c.id), c.num) << c.id;
        const Engine::Color color = PlayViewDefine::GetNumColor(c.id);
        EXPECT_FLOAT_EQ(color.r, c.gray) << c.id;
        EXPECT_FLOAT_EQ(color.g, c.gray) << c.id;
        EXPECT_FLOAT_EQ(color.b, c.gray) << c.id;
        EXPECT_FLOAT_EQ(color.a, 1.0f) << c.id;
    }

    struct BadgeCase {
        LoadItemType type;
        ItemColor color;
        const char* name;
    };
    // Colour matters only for Lightning, where Blank and None fall back to blue. The type None
    // gets the star badge.
    const BadgeCase badges[] = {
        {LoadItemType::Lightning, ItemColor::Red, "elem_colorBomb_r"},
        {LoadItemType::Lightning, ItemColor::Blue, "elem_colorBomb_b"},
        {LoadItemType::Lightning, ItemColor::Green, "elem_colorBomb_g"},
        {LoadItemType::Lightning, ItemColor::Yellow, "elem_colorBomb_y"},
        {LoadItemType::Lightning, ItemColor::Blank, "elem_colorBomb_b"},
        {LoadItemType::Lightning, ItemColor::None, "elem_colorBomb_b"},
        {LoadItemType::Coin, ItemColor::Red, "elem_coin"},
        {LoadItemType::Star, ItemColor::Green, "elem_star"},
        {LoadItemType::None, ItemColor::Yellow, "elem_star"},
    };
    // The message prints type and colour as numbers, which identifies the failing row.
    for (const auto& b : badges)
        EXPECT_EQ(PlayViewDefine::GetLoadItemName(b.type, b.color), b.name)
            << static_cast<int>(b.type) << "/" << static_cast<int>(b.color);
}

}  // namespace
