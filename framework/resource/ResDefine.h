#pragma once
#include <array>
#include <string_view>

namespace Resource {

// Resource paths and sprite names the resource manager serves. Entry i of BackgroundSprite is the sprite of
// the atlas at entry i of BackgroundAtlas.
class ResDefine {
public:
    static constexpr std::string_view PlayAtlas = "Atlas/Play";
    static constexpr std::string_view CommonAtlas = "Atlas/Common";
    static constexpr std::array<std::string_view, 6> BackgroundAtlas = {
        "Atlas/Background1", "Atlas/Background2", "Atlas/Background3",
        "Atlas/Background4", "Atlas/Background5", "Atlas/Background6"};
    static constexpr std::array<std::string_view, 6> BackgroundSprite = {
        "background_01", "background_02", "background_03", "background_04", "background_05", "background_06"};
};

}  // namespace Resource
