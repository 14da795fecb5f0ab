/*
 * Loads WAV clips and plays them as overlapping one-shots, or counts them silently while no device
 * is open. One shared state holds the device flag, the play count, the listener and a counter of
 * device openings. LoadClip checks and decodes a file once for its duration, then keeps the
 * undecoded bytes in the clip. PlayOneShot counts and reports the play and, with a device open,
 * builds a mixer chunk from those bytes; the chunk stays in the clip until a newer opening makes
 * it stale.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "engine/Log.h"
#include "engine/audio/WavHeader.h"
#include "engine/core/Hooks.h"
#include "engine/platform/Files.h"
#include "engine/resources/Resources.h"

namespace Engine {
namespace {

constexpr int StartChannels = 32;
constexpr int MaxChannels = 256;

struct State {
    bool device = false;
    uint32_t deviceOpening = 0;  // counts openings, so clips notice a device opened after their copy was made
    int64_t plays = 0;
    Audio::PlayListener listener;
    bool hooked = false;
};

// hooked is set before the hook is registered, so a nested call to S() cannot register it twice.
// The reset drops only the listener; the device and the play count stay.
State& S() {
    static State state;
    if (!state.hooked) {
        state.hooked = true;
        Hooks::AddPermanent(HookPhase::Reset, 0, [] { S().listener = nullptr; });
    }
    return state;
}

// A dot counts as an extension only after the last slash: "Sound/Coin" and "v1.2/Coin" get .wav,
// while "Sound/Coin.wav" stays as it is.
std::string FilePath(const std::string& path) {
    size_t slash = path.find_last_of('/');
    size_t dot = path.find_last_of('.');
    bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return hasExtension ? path : path + ".wav";
}

// Whether anything could play sound, asked before the audio library probes its drivers: on a machine without a
// sound card ALSA writes a page of errors to stderr while it looks. An explicit SDL_AUDIODRIVER is always tried.
bool SoundOutputMayExist() {
#ifdef __linux__
    namespace fs = std::filesystem;
    if (std::getenv("SDL_AUDIODRIVER") || std::getenv("PULSE_SERVER")) return true;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator("/dev/snd", ec)) {
        const std::string name = entry.path().filename().string();
        // pcmC0D0p passes, the capture device pcmC0D0c does not. back() is reached only after the
        // prefix matched, so name is not empty there.
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;  // a playback device
    }
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR")) {
        const fs::path dir(runtime);
        if (fs::exists(dir / "pulse" / "native", ec) || fs::exists(dir / "pipewire-0", ec)) return true;
    }
    return false;
#else
    return true;
#endif
}

}  // namespace

AudioClip::~AudioClip() {
    if (_chunk) Mix_FreeChunk(_chunk);
}

bool Audio::Init(bool tryDevice) {
    State& s = S();
    if (s.device) Shutdown();
    if (!tryDevice) return false;
    if (!SoundOutputMayExist()) {
        Log::Info("[Audio] no sound card or sound server found; audio is off, the game plays silently");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("[Audio] no sound device (") + SDL_GetError() + "); playing silently");
        return false;
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("[Audio] the sound device did not open (") + Mix_GetError() + "); playing silently");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(StartChannels);
    s.device = true;
    ++s.deviceOpening;
    Log::Info(std::string("[Audio] sound device open (") + SDL_GetCurrentAudioDriver() + ")");
    return true;
}

void Audio::Shutdown() {
    State& s = S();
    if (!s.device) return;
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.device = false;
}

bool Audio::HasDevice() { return S().device; }

std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& path) {
    const std::string file = FilePath(path);
    if (!Files::Exists(Resources::FullPath(file))) {
        Log::Error("[Audio] " + path + ": no clip at " + file);
        return nullptr;
    }
    auto bytes = Resources::LoadBytes(file);
    if (!bytes || bytes->empty()) {
        Log::Error("[Audio] " + path + ": cannot read " + file);
        return nullptr;
    }
    // The audio library allocates what the header declares before it reads: check the header first.
    WavHeader::Facts facts;
    std::string why;
    if (!WavHeader::Check(bytes->data(), bytes->size(), facts, why)) {
        Log::Error("[Audio] " + path + ": not a playable WAV (" + why + "); refused before loading");
        return nullptr;
    }
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The reader borrows bytes, which must stay in place until decoding ends; the 1 passed below
    // makes SDL close the reader itself.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length)) {
        Log::Error("[Audio] " + path + ": not a playable WAV (" + SDL_GetError() + ")");
        return nullptr;
    }
    SDL_FreeWAV(buffer);
    // 16-bit stereo has 4 bytes a frame, so 176400 bytes are 44100 frames, or 1 second at 44100
    // Hz. The minimum of 1 keeps the next line from dividing by zero.
    const int frameBytes = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(spec.format) / 8) * spec.channels);
    const float seconds = spec.freq > 0 ? static_cast<float>(length / frameBytes) / static_cast<float>(spec.freq) : 0;
    return std::make_shared<AudioClip>(path, std::move(*bytes), seconds, spec.freq, spec.channels);
}

void Audio::PlayOneShot(const AudioClip& clip, float volume) {
    State& s = S();
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Counting and the listener come before the device check, so silent runs report their plays
    // too.
    ++s.plays;
    if (s.listener) s.listener(clip, volume);
    if (!s.device) return;
    auto& mutableClip = const_cast<AudioClip&>(clip);  // the device copy is a cache, not the clip's value
    // A chunk is converted to the format of the device open when it was loaded, so one from an
    // earlier opening is rebuilt.
    if (mutableClip._chunk && mutableClip._chunkDevice != s.deviceOpening) {
        Mix_FreeChunk(mutableClip._chunk);
        mutableClip._chunk = nullptr;
    }
    if (!mutableClip._chunk) {
        SDL_RWops* rw = SDL_RWFromConstMem(clip._bytes.data(), static_cast<int>(clip._bytes.size()));
        mutableClip._chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
        mutableClip._chunkDevice = s.deviceOpening;
        if (!mutableClip._chunk) {
            Log::Warning("[Audio] " + clip.name() + ": the device cannot play it (" + Mix_GetError() + ")");
            return;
        }
    }
    int channel = Mix_PlayChannel(-1, mutableClip._chunk, 0);
    // With no free channel the count doubles, from 32 up to 256, and the play is tried once more;
    // when all 256 are busy this one-shot is dropped.
    if (channel < 0) {
        int channels = Mix_AllocateChannels(-1);
        if (channels < MaxChannels) {
            Mix_AllocateChannels(std::min(MaxChannels, channels * 2));
            channel = Mix_PlayChannel(-1, mutableClip._chunk, 0);
        }
    }
    // A channel keeps the volume of its earlier play, so each new one sets it. Adding 0.5 rounds:
    // 0.3 gives 38.9, cut to 38 of 128.
    if (channel >= 0) Mix_Volume(channel, static_cast<int>(volume * MIX_MAX_VOLUME + 0.5f));
}

int64_t Audio::PlayCount() { return S().plays; }

void Audio::SetPlayListener(PlayListener listener) { S().listener = std::move(listener); }

}  // namespace Engine
