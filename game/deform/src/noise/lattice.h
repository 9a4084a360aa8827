#pragma once
// Hashing and blending helpers of the lattice noises.
#include <cmath>
#include <cstdint>
#include <cstring>

namespace Ostrivale::Game::Deform::Noise::detail {

// Well-mixed 32 bits from a seed and a lattice point; unsigned, so it wraps instead of overflowing.
inline std::uint32_t Hash(int seed, int x, int y, int z) {
    std::uint32_t h = static_cast<std::uint32_t>(seed) * 0x9e3779b9u;
    h ^= static_cast<std::uint32_t>(x) * 0x8da6b343u;
    h ^= static_cast<std::uint32_t>(y) * 0xd8163841u;
    h ^= static_cast<std::uint32_t>(z) * 0xcb1ab31fu;
    h = (h ^ (h >> 16)) * 0x7feb352du;
    h = (h ^ (h >> 15)) * 0x846ca68bu;
    return h ^ (h >> 16);
}

// -1..1 from a hash.
inline float HashToUnit(std::uint32_t h) { return static_cast<float>(h >> 8) * (2.0f / 16777215.0f) - 1.0f; }

inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }

inline int FloatBits(float v) {
    std::int32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

inline float Lerp(float a, float b, float t) { return a + t * (b - a); }

// Catmull-Rom style cubic through b and c, shaped by a and d.
inline float CubicLerp(float a, float b, float c, float d, float t) {
    const float p = (d - c) - (a - b);
    return t * t * t * p + t * t * ((a - b) - p) + t * (c - a) + b;
}

// Dot product of (dx, dy, dz) with one of the twelve cube-edge directions.
inline float GradientDot(std::uint32_t h, float dx, float dy, float dz) {
    switch (h % 12u) {
        case 0: return dx + dy;
        case 1: return -dx + dy;
        case 2: return dx - dy;
        case 3: return -dx - dy;
        case 4: return dx + dz;
        case 5: return -dx + dz;
        case 6: return dx - dz;
        case 7: return -dx - dz;
        case 8: return dy + dz;
        case 9: return -dy + dz;
        case 10: return dy - dz;
        default: return -dy - dz;
    }
}

}  // namespace Ostrivale::Game::Deform::Noise::detail
