/*
 * Multi-byte numbers pass through put, which emits the lowest byte first whatever the machine's
 * own byte order. Floats are written as their bit pattern, so they come back exactly. ByteReader
 * expects the same encoding, so the two must change together.
 */
#pragma once
// Appends little-endian numbers and length-prefixed strings to a growing buffer.
#include "platform/math/types.h"

#include <bit>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Ostrivale::Game::detail {

class ByteWriter {
public:
    void Reserve(std::size_t bytes) { _bytes.reserve(bytes); }

    void U8(std::uint8_t v) { _bytes.push_back(v); }
    void U16(std::uint16_t v) { put(v, 2); }
    void U32(std::uint32_t v) { put(v, 4); }
    void I32(std::int32_t v) { put(static_cast<std::uint32_t>(v), 4); }
    void F32(float v) { put(std::bit_cast<std::uint32_t>(v), 4); }
    void Vec3(const platform::Vector3& v) {
        F32(v.x);
        F32(v.y);
        F32(v.z);
    }
    void Vec4(const platform::Vector4& v) {
        Vec3(platform::Vector3(v));
        F32(v.w);
    }
    // UTF-8 bytes after their count, 7 bits per byte, lowest group first.
    void String(std::string_view text) {
        auto length = static_cast<std::uint32_t>(text.size());
        while (length >= 0x80) {
            // The high bit says that more groups follow, and the cast drops everything above the
            // low byte. A length of 300 is written as 0xAC, 0x02.
            U8(static_cast<std::uint8_t>(length | 0x80));
            length >>= 7;
        }
        U8(static_cast<std::uint8_t>(length));
        _bytes.insert(_bytes.end(), text.begin(), text.end());
    }

    // Moves the buffer out, so this is the last call on a writer.
    std::vector<std::uint8_t> Take() { return std::move(_bytes); }

private:
    void put(std::uint32_t v, int count) {
        for (int i = 0; i < count; ++i) _bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    }

    std::vector<std::uint8_t> _bytes;
};

}  // namespace Ostrivale::Game::detail
