#pragma once
// Builds expected mesh images byte by byte, straight from the saved layout, so the
// tests do not check the writer against itself.
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace Ostrivale::Game::test {

class ImageBytes {
public:
    ImageBytes& U8(std::uint8_t v) {
        bytes.push_back(v);
        return *this;
    }
    ImageBytes& Raw(std::initializer_list<std::uint8_t> raw) {
        bytes.insert(bytes.end(), raw);
        return *this;
    }
    ImageBytes& U16(std::uint16_t v) { return le(v, 2); }
    ImageBytes& I32(std::int32_t v) { return le(static_cast<std::uint32_t>(v), 4); }
    ImageBytes& F32(float v) { return le(std::bit_cast<std::uint32_t>(v), 4); }
    ImageBytes& Floats(std::initializer_list<float> values) {
        for (float v : values) F32(v);
        return *this;
    }
    // Short strings only: a one-byte length.
    ImageBytes& ShortString(std::string_view s) {
        U8(static_cast<std::uint8_t>(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
        return *this;
    }
    // "Mesh", the vertex count and the submesh count.
    ImageBytes& Header(std::int32_t vertexCount, std::int32_t subMeshCount) {
        Raw({0x4D, 0x65, 0x73, 0x68});
        I32(vertexCount);
        return I32(subMeshCount);
    }

    std::vector<std::uint8_t> bytes;

private:
    ImageBytes& le(std::uint32_t v, int count) {
        for (int i = 0; i < count; ++i) bytes.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
        return *this;
    }
};

}  // namespace Ostrivale::Game::test
