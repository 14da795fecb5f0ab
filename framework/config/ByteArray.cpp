/*
 * Turns a byte buffer into numbers, strings and byte blocks, moving one shared position forward.
 * Fixed-size reads call Need first, so a failed one throws with the position unchanged. Block
 * reads shorten to what is left, and ReadUTF is built from ReadInt and ReadBytes.
 */
#include "framework/config/ByteArray.h"

#include <algorithm>
#include <cstring>

#include "framework/config/ConfigReadError.h"

namespace Config {

void ByteArray::Need(size_t n, const char* what) const {
    if (Remaining() < n) {
        throw ConfigReadError(std::string("end of data reading ") + what + " at byte " + std::to_string(_position));
    }
}

uint8_t ByteArray::ReadByte() {
    Need(1, "a byte");
    return _bytes[_position++];
}

int32_t ByteArray::ReadInt() {
    Need(4, "an int");
    uint32_t v = 0;
    // Starts at the highest byte, so the result doesn't depend on the machine's byte order: 01 02
    // 00 00 gives 0x0201, or 513.
    for (int i = 3; i >= 0; --i) v = (v << 8) | _bytes[_position + static_cast<size_t>(i)];
    _position += 4;
    return static_cast<int32_t>(v);
}

float ByteArray::ReadFloat() {
    Need(4, "a float");
    uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | _bytes[_position + static_cast<size_t>(i)];
    _position += 4;
    float f;
    // Copies the bit pattern; a cast would convert the integer's value instead.
    std::memcpy(&f, &v, sizeof f);
    return f;
}

double ByteArray::ReadDouble() {
    Need(8, "a double");
    uint64_t v = 0;
    for (int i = 7; i >= 0; --i) v = (v << 8) | _bytes[_position + static_cast<size_t>(i)];
    _position += 8;
    double d;
    std::memcpy(&d, &v, sizeof d);
    return d;
}

std::vector<unsigned char> ByteArray::ReadBytes(int32_t n) {
    if (n < 0) throw ConfigReadError("negative byte count " + std::to_string(n) + " at byte " + std::to_string(_position));
    // With 4 bytes left, a request for 10 takes 4 and leaves the position at the end.
    size_t take = std::min(static_cast<size_t>(n), Remaining());
    std::vector<unsigned char> out(_bytes.begin() + static_cast<std::ptrdiff_t>(_position),
                                   _bytes.begin() + static_cast<std::ptrdiff_t>(_position + take));
    _position += take;
    return out;
}

std::string ByteArray::ReadUTF() {
    int32_t n = ReadInt();
    auto bytes = ReadBytes(n);
    return std::string(bytes.begin(), bytes.end());
}

void ByteArray::Dispose() {
    _bytes.clear();
    _bytes.shrink_to_fit();
    _position = 0;
}

}  // namespace Config
