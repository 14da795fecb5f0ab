#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace Engine {

// Checks the chunk structure of a RIFF/WAVE file before the audio library sees it: the library trusts the
// sizes in the header and allocates what the data chunk declares (4 GB from a 50-byte file).
class WavHeader {
public:
    // The format chunk's facts, once the header passed.
    struct Facts {
        int32_t Channels = 0;
        int32_t Frequency = 0;
        int32_t BitsPerSample = 0;
        uint32_t DataBytes = 0;
    };

    // True when the bytes are a RIFF/WAVE file whose every chunk, the data chunk included, lies within the
    // bytes and whose format chunk comes first with usable numbers; otherwise false with the reason in why.
    static bool Check(const unsigned char* bytes, size_t size, Facts& facts, std::string& why);
};

}  // namespace Engine
