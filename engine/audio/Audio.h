#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Engine {

// The engine's sound output: one-shot playback of clips through SDL2_mixer. Without a sound device (headless
// runs, CI, or Init never asked for one) it is the silent device: clips still load and are checked, plays are
// counted, nothing is heard and nothing fails. The window back end asks for a device; everything else runs
// silent unless it calls Init(true).
class Audio {
public:
    // Opens the sound device when tryDevice and one opens, else the silent device; true when a device is open.
    // Calling it again first closes what is open.
    static bool Init(bool tryDevice);
    // Closes the device (the silent device remains).
    static void Shutdown();
    // True while a real device is open.
    static bool HasDevice();

    // The clip at a resource path: "Sound/Coin" is Sound/Coin.wav of the content folder (a path with an
    // extension is taken as it is). nullptr, with a log line, when the file is missing or not a WAV.
    static std::shared_ptr<AudioClip> LoadClip(const std::string& path);
    // Plays the clip once at a volume in 0..1. One-shots overlap and never cut each other off (more mixing
    // channels are opened when all are busy).
    static void PlayOneShot(const AudioClip& clip, float volume = 1.0f);

    // Number of one-shots played since start (on either device).
    static int64_t PlayCount();
    // Called with every one-shot played (tests; nullptr removes it; Engine::Reset removes it too).
    using PlayListener = std::function<void(const AudioClip&, float volume)>;
    static void SetPlayListener(PlayListener listener);
};

}  // namespace Engine
