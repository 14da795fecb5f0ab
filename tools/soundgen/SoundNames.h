#pragma once
// The game's sound identifiers (the sound table's ids) and their names; one clip "Sound/<Name>" each.
// Shared by the sound generator (which refuses to finish without a recipe per name) and the content test.
#include "framework/sound/SoundIndex.h"

namespace SoundGen {

using SoundName = Sound::SoundIndexName;
inline constexpr const auto& SoundNames = Sound::SoundIndexNames;

}  // namespace SoundGen
