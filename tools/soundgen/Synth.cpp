/*
 * Turns a JSON description of a sound into 16-bit mono samples and stores them as a WAV file. Each
 * voice is synthesised sample by sample (oscillator, filters, envelope) and added into one shared
 * float buffer, with chords and arpeggios first broken up into single-note voices. Only when all
 * voices are summed are the ends faded and the peak scaled, so gains inside a sound are relative
 * to each other. Noise comes from the seed alone, which makes a render repeatable. Bad
 * descriptions are reported by exceptions, a failed write by the return value.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/platform/Files.h"

namespace SoundGen {

namespace {

constexpr float TwoPi = 2.0f * std::numbers::pi_v<float>;

// Equal temperament around note 69 = 440 Hz: 81 gives 880, 57 gives 220. Fractional notes work
// too.
float NoteHz(float midi) { return 440.0f * std::pow(2.0f, (midi - 69.0f) / 12.0f); }

// Only a missing key yields the fallback; a key that is present with another type, null included,
// throws.
float Num(const nlohmann::json& j, const char* key, float fallback) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (!it->is_number()) throw std::runtime_error(std::string("'") + key + "' must be a number in " + j.dump());
    return it->get<float>();
}

// Start pitch of a voice in Hz ("note" is a MIDI note number, "freq" plain Hz); 0 when it has neither.
float PitchOf(const nlohmann::json& v, const char* noteKey, const char* freqKey, float transpose) {
    // A note wins over a frequency when both are given. Transpose is in semitones for either: 12
    // turns 440 Hz into 880.
    if (v.contains(noteKey)) return NoteHz(Num(v, noteKey, 69) + transpose);
    if (v.contains(freqKey)) return Num(v, freqKey, 440) * std::pow(2.0f, transpose / 12.0f);
    return 0.0f;
}

// Second at which the voice falls silent. Only the last arpeggio note matters: three notes with
// step 0.08 and dur 0.2 end at 0.16 + 0.2 = 0.36. The defaults must match those in RenderVoice, or
// the buffer is sized for another length.
float VoiceEnd(const nlohmann::json& v) {
    float at = Num(v, "at", 0), dur = Num(v, "dur", 0.2f);
    if (v.contains("arp")) at += Num(v, "step", 0.08f) * static_cast<float>(v["arp"].size() - 1);
    return at + dur;
}

}  // namespace

// Adds to out rather than overwriting it, and lengthens it when the voice runs past the end.
void Synth::RenderVoice(const nlohmann::json& v, float transpose, uint32_t seed, std::vector<float>& out) const {
    // Chords and arpeggios expand into plain voices a few semitones apart.
    if (v.contains("chord") || v.contains("arp")) {
        const bool arp = v.contains("arp");
        const auto& steps = arp ? v["arp"] : v["chord"];
        float step = Num(v, "step", 0.08f);
        float at = Num(v, "at", 0);
        uint32_t i = 0;
        for (const auto& semis : steps) {
            // The copy keeps every other setting of the voice. Both list keys have to go,
            // otherwise the call below would expand again without end.
            nlohmann::json one = v;
            one.erase("chord");
            one.erase("arp");
            if (arp) one["at"] = at + step * static_cast<float>(i);
            // Chord notes are quieter so the sum stays balanced against single tones.
            if (!arp) one["gain"] = Num(v, "gain", 1.0f) / std::sqrt(static_cast<float>(steps.size()));
            // The offset goes in through transpose, so a glide's target moves along with its
            // start. Each note gets its own seed, so noise notes do not repeat one sequence.
            RenderVoice(one, transpose + semis.get<float>(), seed + 7919u * (i + 1), out);
            ++i;
        }
        return;
    }
    const std::string wave = v.value("wave", std::string("sine"));
    const float at = Num(v, "at", 0), dur = Num(v, "dur", 0.2f);
    // dur divides the time below, so zero cannot be let through.
    if (dur <= 0) throw std::runtime_error("'dur' must be positive in " + v.dump());
    const float gain = Num(v, "gain", 1.0f);
    const float attack = std::max(Num(v, "attack", 0.004f), 0.0005f);
    // A time constant, not a length: this long after the attack the level is down to about 37
    // percent.
    const float decay = Num(v, "decay", dur * 0.45f);
    const float release = std::min(Num(v, "release", 0.02f), dur * 0.5f);
    const float f0 = PitchOf(v, "note", "freq", transpose);
    float f1 = PitchOf(v, "toNote", "to", transpose);
    // No target pitch means no glide.
    if (f1 <= 0) f1 = f0;
    if (f0 <= 0 && wave != "noise") throw std::runtime_error("a tone needs 'note' or 'freq': " + v.dump());
    const float vibRate = Num(v, "vibratoRate", 0), vibDepth = Num(v, "vibratoDepth", 0);  // Hz, semitones
    const float duty = Num(v, "duty", 0.5f);
    // Square and saw are softened by default so no tone is harsh.
    float lp0 = Num(v, "lowpass", (wave == "square" || wave == "saw") ? 4500.0f : 0.0f);
    float lp1 = Num(v, "lowpassTo", lp0);
    const float hp = Num(v, "highpass", 0);

    // Times are cut down to whole samples.
    const size_t start = static_cast<size_t>(at * static_cast<float>(_rate));
    const size_t count = static_cast<size_t>(dur * static_cast<float>(_rate));
    if (out.size() < start + count) out.resize(start + count, 0.0f);

    uint32_t noise = seed * 2654435761u + 12345u;
    float phase = 0, lp = 0, hpState = 0;
    const float rate = static_cast<float>(_rate);
    for (size_t i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / rate;
        float u = t / dur;
        // Glides by equal ratios, which the ear hears as even: from 220 to 880 Hz the midpoint is
        // 440, not 550.
        float f = f0 > 0 ? f0 * std::pow(f1 / f0, u) : 0;
        if (vibDepth > 0) f *= std::pow(2.0f, vibDepth / 12.0f * std::sin(TwoPi * vibRate * t));
        // Phase counts cycles and stays in 0 to 1. Adding it up step by step keeps the wave
        // continuous while the frequency changes; computing it from f * t would make it jump.
        phase += f / rate;
        phase -= std::floor(phase);
        float s;
        if (wave == "sine") s = std::sin(TwoPi * phase);
        else if (wave == "triangle") s = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        else if (wave == "square") s = phase < duty ? 1.0f : -1.0f;
        else if (wave == "saw") s = 2.0f * phase - 1.0f;
        else if (wave == "noise") {
            noise = noise * 1664525u + 1013904223u;
            // The upper 24 bits fit a float exactly and map to -1 up to just below 1.
            s = static_cast<float>(noise >> 8) / 8388608.0f - 1.0f;
        } else throw std::runtime_error("unknown wave '" + wave + "'");

        if (lp0 > 0) {
            float fc = lp0 * std::pow(lp1 / lp0, u);
            // One-pole smoothing factor for the current cutoff: 4500 Hz at a rate of 44100 gives
            // about 0.47, so each sample moves nearly halfway to the input.
            float a = 1.0f - std::exp(-TwoPi * fc / rate);
            lp += a * (s - lp);
            s = lp;
        }
        if (hp > 0) {
            float a = 1.0f - std::exp(-TwoPi * hp / rate);
            // The high-pass is the signal minus its own low-passed copy.
            hpState += a * (s - hpState);
            s -= hpState;
        }
        float env = t < attack ? t / attack : std::exp(-(t - attack) / std::max(decay, 1e-4f));
        // The release is a linear ramp on top of the decay, bringing the voice to zero at its end
        // whatever level the decay has reached.
        float tail = dur - t;
        if (tail < release) env *= tail / release;
        out[start + i] += s * env * gain;
    }
}

std::vector<int16_t> Synth::Render(const nlohmann::json& sound, float peak, uint32_t seed) const {
    const auto& voices = sound.at("voices");
    if (!voices.is_array() || voices.empty()) throw std::runtime_error("'voices' must be a non-empty list");
    float end = 0;
    for (const auto& v : voices) end = std::max(end, VoiceEnd(v));
    std::vector<float> mix(static_cast<size_t>((end + 0.01f) * static_cast<float>(_rate)), 0.0f);
    const float transpose = Num(sound, "transpose", 0);
    uint32_t i = 0;
    for (const auto& v : voices) RenderVoice(v, transpose, seed + 104729u * ++i, mix);

    // Gentle fades at both ends against clicks, then normalise the peak to the sound's level.
    const size_t fade = std::min(mix.size() / 4, static_cast<size_t>(_rate / 500));
    // At most a quarter of the buffer per end, so the two ramps never overlap; with a fade of 0
    // the loop, and its division, is skipped.
    for (size_t k = 0; k < fade; ++k) {
        float g = static_cast<float>(k) / static_cast<float>(fade);
        mix[k] *= g;
        mix[mix.size() - 1 - k] *= g;
    }
    float maxAbs = 0;
    for (float s : mix) maxAbs = std::max(maxAbs, std::fabs(s));
    const float target = std::clamp(peak * Num(sound, "level", 1.0f), 0.0f, 0.98f);
    // A silent mix stays silent instead of being divided by almost nothing.
    const float scale = maxAbs > 1e-9f ? target / maxAbs : 0.0f;
    std::vector<int16_t> pcm(mix.size());
    for (size_t k = 0; k < mix.size(); ++k) {
        float s = std::clamp(mix[k] * scale, -1.0f, 1.0f);
        pcm[k] = static_cast<int16_t>(std::lround(s * 32767.0f));
    }
    return pcm;
}

bool WriteWav(const std::string& path, const std::vector<int16_t>& samples, int sampleRate) {
    std::string data;
    // Bytes are written lowest first by shifting, so the file is the same on any machine.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) data.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto put16 = [&](uint16_t v) {
        data.push_back(static_cast<char>(v & 0xFF));
        data.push_back(static_cast<char>(v >> 8));
    };
    const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
    data += "RIFF";
    // The size leaves out the first 8 bytes of the 44-byte header, hence 36.
    put32(36 + bytes);
    data += "WAVE";
    data += "fmt ";
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(static_cast<uint32_t>(sampleRate));
    put32(static_cast<uint32_t>(sampleRate) * 2);
    put16(2);
    put16(16);
    data += "data";
    put32(bytes);
    for (int16_t s : samples) put16(static_cast<uint16_t>(s));
    return Engine::Files::WriteAtomic(path, data);
}

}  // namespace SoundGen
