#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace SoundGen {

// Renders one sound recipe (a list of voices: tones, sweeps, noise bursts, chords, arpeggios; see
// content/Sound/README.md) into mono samples, normalised to the recipe's peak so nothing clips.
class Synth {
public:
    explicit Synth(int sampleRate) : _rate(sampleRate) {}

    // Throws std::runtime_error on a malformed recipe. `seed` makes noise reproducible per sound.
    std::vector<int16_t> Render(const nlohmann::json& sound, float peak, uint32_t seed) const;

private:
    void RenderVoice(const nlohmann::json& voice, float transpose, uint32_t seed, std::vector<float>& out) const;

    int _rate;
};

// Writes 16-bit mono PCM as a RIFF/WAVE file; false when the file cannot be written.
bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate);

}  // namespace SoundGen
