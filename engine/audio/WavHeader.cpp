/*
 * Walks the chunks of a WAV file in order and accepts it only when a usable format chunk precedes
 * a data chunk that fits in the bytes. Each declared length is compared with what is left before
 * the chunk is read or skipped. The walk ends at the first data chunk, so later chunks are not
 * looked at.
 */
#include "engine/audio/WavHeader.h"

#include <cstring>

namespace Engine {
namespace {

// Reads little-endian on any host; widening to unsigned before the shift keeps a top byte of 0x80
// or more out of a sign bit.
uint32_t U32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t U16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool WavHeader::Check(const unsigned char* bytes, size_t size, Facts& facts, std::string& why) {
    facts = {};
    if (bytes == nullptr || size < 12 || std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) {
        why = "not a RIFF/WAVE file";
        return false;
    }
    bool haveFormat = false;
    size_t at = 12;
    // Eight bytes hold a chunk's id and length, so left below cannot wrap. A 5-byte chunk at 12
    // moves at by 8 + 5 + 1 to 26.
    while (at + 8 <= size) {
        const unsigned char* chunk = bytes + at;
        const uint32_t length = U32(chunk + 4);
        const size_t left = size - at - 8;
        if (length > left) {
            why = "chunk \"" + std::string(reinterpret_cast<const char*>(chunk), 4) + "\" declares " +
                  std::to_string(length) + " bytes but only " + std::to_string(left) + " follow";
            return false;
        }
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16) {
                why = "format chunk of " + std::to_string(length) + " bytes is too short";
                return false;
            }
            // Offsets count from the chunk's id, 8 bytes before its body; the 16 body bytes
            // demanded above end right after the last read, at 22 and 23.
            facts.Channels = U16(chunk + 10);
            facts.Frequency = static_cast<int32_t>(U32(chunk + 12) & 0x7FFFFFFFu);
            facts.BitsPerSample = U16(chunk + 22);
            if (facts.Channels < 1 || facts.Channels > 8) {
                why = "format chunk names " + std::to_string(facts.Channels) + " channels (1..8)";
                return false;
            }
            if (facts.Frequency < 1000 || facts.Frequency > 384000) {
                why = "format chunk names a rate of " + std::to_string(facts.Frequency) + " Hz (1000..384000)";
                return false;
            }
            if (facts.BitsPerSample != 8 && facts.BitsPerSample != 16 && facts.BitsPerSample != 24 &&
                facts.BitsPerSample != 32) {
                why = "format chunk names " + std::to_string(facts.BitsPerSample) + " bits a sample (8, 16, 24, 32)";
                return false;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat) {
                why = "data chunk before the format chunk";
                return false;
            }
            facts.DataBytes = length;
            return true;
        }
        // Chunks are padded to an even length.
        at += 8 + static_cast<size_t>(length) + (length & 1u);
    }
    why = haveFormat ? "no data chunk" : "no format chunk";
    return false;
}

}  // namespace Engine
