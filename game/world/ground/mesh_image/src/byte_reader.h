#pragma once
// Reads little-endian numbers and length-prefixed strings from a byte span, never
// past its end: a read that does not fit fails and leaves the position unchanged.
#include "platform/math/types.h"

#include <bit>
#include <cstdint>
#include <span>
#include <string>

namespace Ostrivale::Game::detail {

class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : _bytes(bytes) {}

    std::size_t Offset() const { return _offset; }
    std::size_t Remaining() const { return _bytes.size() - _offset; }
    // Whether `count` items of `size` bytes each are still there (without overflow).
    bool Has(std::size_t count, std::size_t size) const { return size == 0 || count <= Remaining() / size; }

    bool U8(std::uint8_t& out) {
        if (Remaining() < 1) return false;
        out = _bytes[_offset++];
        return true;
    }
    bool U16(std::uint16_t& out) {
        std::uint32_t v = 0;
        if (!get(v, 2)) return false;
        out = static_cast<std::uint16_t>(v);
        return true;
    }
    bool U32(std::uint32_t& out) { return get(out, 4); }
    bool I32(std::int32_t& out) {
        std::uint32_t v = 0;
        if (!get(v, 4)) return false;
        out = static_cast<std::int32_t>(v);
        return true;
    }
    bool F32(float& out) {
        std::uint32_t v = 0;
        if (!get(v, 4)) return false;
        out = std::bit_cast<float>(v);
        return true;
    }
    bool Vec3(platform::Vector3& out) { return F32(out.x) && F32(out.y) && F32(out.z); }
    bool Vec4(platform::Vector4& out) { return F32(out.x) && F32(out.y) && F32(out.z) && F32(out.w); }

    // A count in 7-bit groups (at most five bytes, at most 2^31 - 1), then that many
    // bytes. Fails on a count that is malformed or longer than what is left.
    bool String(std::string& out) {
        const std::size_t start = _offset;
        std::uint64_t length = 0;
        for (int shift = 0;; shift += 7) {
            std::uint8_t b = 0;
            if (shift > 28 || !U8(b)) return rewind(start);
            length |= static_cast<std::uint64_t>(b & 0x7F) << shift;
            if ((b & 0x80) == 0) break;
        }
        if (length > 0x7FFFFFFF || length > Remaining()) return rewind(start);
        const auto* first = reinterpret_cast<const char*>(_bytes.data() + _offset);
        out.assign(first, static_cast<std::size_t>(length));
        _offset += static_cast<std::size_t>(length);
        return true;
    }

private:
    bool get(std::uint32_t& out, int count) {
        if (Remaining() < static_cast<std::size_t>(count)) return false;
        std::uint32_t v = 0;
        for (int i = 0; i < count; ++i) v |= static_cast<std::uint32_t>(_bytes[_offset + i]) << (8 * i);
        _offset += static_cast<std::size_t>(count);
        out = v;
        return true;
    }
    bool rewind(std::size_t offset) {
        _offset = offset;
        return false;
    }

    std::span<const std::uint8_t> _bytes;
    std::size_t _offset = 0;
};

}  // namespace Ostrivale::Game::detail
