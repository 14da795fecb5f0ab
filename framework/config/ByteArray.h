#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Config {

// Little-endian reader over its own copy of a byte array, positioned at 0.
class ByteArray {
public:
    explicit ByteArray(std::vector<unsigned char> bytes) : _bytes(std::move(bytes)) {}
    ByteArray(const unsigned char* data, size_t size) : _bytes(data, data + size) {}

    // True while the position is below the length.
    bool ReadAvailable() const { return _position < _bytes.size(); }
    // Bytes left after the position.
    size_t Remaining() const { return _bytes.size() - _position; }
    size_t Position() const { return _position; }
    size_t Length() const { return _bytes.size(); }

    // Single values; reading past the end throws ConfigReadError.
    uint8_t ReadByte();
    int32_t ReadInt();
    float ReadFloat();
    double ReadDouble();
    // A 32-bit length, then that many bytes; fewer when fewer remain; a negative length throws.
    std::string ReadUTF();
    // The next n bytes, fewer when fewer remain; a negative n throws.
    std::vector<unsigned char> ReadBytes(int32_t n);

    // Drops the bytes (the reader is empty afterwards).
    void Dispose();

private:
    void Need(size_t n, const char* what) const;

    std::vector<unsigned char> _bytes;
    size_t _position = 0;
};

}  // namespace Config
