#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace Engine {

// A sound loaded from a WAV file (Audio::LoadClip). It keeps the file's bytes, so it can be played on a sound
// device opened after it was loaded; the device's copy is made on first play.
class AudioClip {
public:
    AudioClip(std::string name, std::vector<unsigned char> bytes, float length, int32_t frequency, int32_t channels)
        : _name(std::move(name)), _bytes(std::move(bytes)), _length(length), _frequency(frequency),
          _channels(channels) {}
    ~AudioClip();
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // The resource path it was loaded from ("Sound/Coin").
    const std::string& name() const { return _name; }
    // Duration in seconds.
    float length() const { return _length; }
    int32_t frequency() const { return _frequency; }
    int32_t channels() const { return _channels; }

private:
    friend class Audio;
    std::string _name;
    std::vector<unsigned char> _bytes;
    float _length;
    int32_t _frequency;
    int32_t _channels;
    Mix_Chunk* _chunk = nullptr;  // the device's copy
    uint32_t _chunkDevice = 0;    // the device opening it was made for
};

}  // namespace Engine
