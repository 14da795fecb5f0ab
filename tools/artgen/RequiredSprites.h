#pragma once
// The sprite names the game asks each atlas for. Shared by the art generator (which refuses to finish
// without them) and the content test. Keep it in step with the element views' naming rules and with the
// sprite names used by the configuration tables (prop and store icons).
#include <string>
#include <string_view>
#include <vector>

namespace ArtGen {

// An outline id (neighbour mask up 8, right 4, down 2, left 1) as the four digits that sprite names
// end with, most significant first; ids outside 1..15 read as "0000", as the element views do.
inline std::string OutlineDigits(int id) {
    if (id < 1 || id > 15) return "0000";
    std::string s(4, '0');
    for (int bit = 0; bit < 4; ++bit) {
        if (id & (8 >> bit)) s[static_cast<size_t>(bit)] = '1';
    }
    return s;
}

// Prefixes of the looks drawn once per outline id: the four colours, the lightning carrier, blanks,
// snags and the outline overlays of hints.
inline const std::vector<std::string>& OutlinePrefixes() {
    static const std::vector<std::string> prefixes = {"red_",  "blue_",  "green_", "yellow_",
                                                      "wood_", "white_", "black_", "hint_"};
    return prefixes;
}

// The atlas names, in generation order.
inline const std::vector<std::string>& AtlasNames() {
    static const std::vector<std::string> names = {"Play",        "Common",      "Store",
                                                   "Background1", "Background2", "Background3",
                                                   "Background4", "Background5", "Background6"};
    return names;
}

inline std::vector<std::string> RequiredSprites(std::string_view atlas) {
    std::vector<std::string> names;
    if (atlas == "Play") {
        for (const auto& prefix : OutlinePrefixes()) {
            for (int id = 0; id < 16; ++id) names.push_back(prefix + OutlineDigits(id));
        }
        // Load-item badges: the lightning in each colour, coin and star.
        for (const char* n : {"elem_colorBomb_r", "elem_colorBomb_b", "elem_colorBomb_g", "elem_colorBomb_y",
                              "elem_coin", "elem_star"}) {
            names.emplace_back(n);
        }
        // Countdown numbers.
        for (int i = 0; i <= 9; ++i) names.push_back("label_" + std::to_string(i));
        // What the board templates put together: element stack parts, the cross bomb and count block,
        // the board tiles, the high-fill warning, the fill-error tip and effect particles.
        for (const char* n : {"elem_shadow", "elem_affect", "elem_crossBomb", "elem_countBlock", "tile_cell",
                              "tile_frame", "tile_high", "tile_low", "tile_spike", "highfill_glow", "highfill_tip",
                              "tip_fillError", "pfx_spark", "pfx_glow", "pfx_ring", "pfx_star", "pfx_shard", "pfx_banner", "pfx_arrow", "pfx_finger", "pfx_bubble"}) {
            names.emplace_back(n);
        }
    } else if (atlas == "Common") {
        // Prop icons (one per prop type), then the interface's icons, buttons and panels.
        for (const char* n :
             {"icon_hammer", "icon_dye", "icon_elimGroup", "icon_star", "icon_life", "icon_coin", "icon_bomb",
              "icon_settings", "icon_shop", "icon_help", "icon_close", "icon_crown", "icon_sound_on",
              "icon_sound_off", "icon_vibrate_on", "icon_vibrate_off", "icon_home", "icon_retry", "icon_play",
              "icon_ad", "icon_check", "icon_lock", "icon_gift", "icon_chest", "btn_green", "btn_blue",
              "btn_orange", "btn_red", "btn_gray", "panel_light", "panel_dark", "toggle_on", "toggle_off",
              "bar_bg", "bar_fill", "dot", "white"}) {
            names.emplace_back(n);
        }
        // Parts of the play page and the main panel: slot plates and shadows, glows, the bomb-star gauge,
        // count and plus badges, the best-score cup and the chest's pointer.
        for (const char* n : {"slot_plate", "slot_shadow", "glow_soft", "star_slot", "badge_red", "icon_plus",
                              "icon_trophy", "icon_pointer"}) {
            names.emplace_back(n);
        }
    } else if (atlas == "Store") {
        for (int i = 1; i <= 6; ++i) names.push_back("store_coin_" + std::to_string(i));
        for (int i = 1; i <= 3; ++i) names.push_back("store_gift_" + std::to_string(i));
        for (const char* n : {"store_noAds", "store_badge", "store_adCoin"}) names.emplace_back(n);
    } else if (atlas.size() == 11 && atlas.substr(0, 10) == "Background" && atlas[10] >= '1' && atlas[10] <= '6') {
        names.push_back(std::string("background_0") + atlas[10]);
    }
    return names;
}

}  // namespace ArtGen
