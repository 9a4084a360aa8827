/*
 * Computes seeded 3D noise of several kinds, repeatable for the same seed, settings and point.
 * GetNoise scales the point by the frequency and picks a kind; the fractal kinds go through one
 * shared octave loop that calls the single-octave function by member pointer. Apart from white
 * noise, the kinds hash whole-numbered cells or corners around the point, so nothing is stored
 * between calls. The octave and gain setters also refresh the factor that fractal multiplies its
 * sum by.
 */
#include "game/deform/noise/gradient_noise.h"

#include "lattice.h"

#include <algorithm>
#include <limits>

namespace Ostrivale::Game::Deform::Noise {

using namespace detail;

void GradientNoise::SetFractalOctaves(int octaves) {
    // At least one octave is kept, so that a fractal kind still samples something at 0 or below.
    _octaves = std::max(1, octaves);
    updateFractalBounding();
}

void GradientNoise::SetFractalGain(float gain) {
    _gain = gain;
    updateFractalBounding();
}

void GradientNoise::updateFractalBounding() {
    // Scales the octave sum back to the range of a single octave.
    float amplitude = 1.0f, total = 0.0f;
    for (int i = 0; i < _octaves; ++i) {
        // The absolute value makes this the largest possible sum even for a negative gain. Three
        // octaves at gain 0.5 total 1.75, so the factor is about 0.571.
        total += std::abs(amplitude);
        amplitude *= _gain;
    }
    _fractalBounding = total > 0.0f ? 1.0f / total : 1.0f;
}

float GradientNoise::GetNoise(float x, float y, float z) const {
    x *= _frequency;
    y *= _frequency;
    z *= _frequency;
    switch (_type) {
        case NoiseType::Value: return value(_seed, x, y, z);
        case NoiseType::ValueFractal: return fractal(&GradientNoise::value, x, y, z);
        case NoiseType::Perlin: return perlin(_seed, x, y, z);
        case NoiseType::PerlinFractal: return fractal(&GradientNoise::perlin, x, y, z);
        case NoiseType::Simplex: return simplex(_seed, x, y, z);
        case NoiseType::SimplexFractal: return fractal(&GradientNoise::simplex, x, y, z);
        case NoiseType::Cellular: return cellular(_seed, x, y, z);
        case NoiseType::WhiteNoise: return white(_seed, x, y, z);
        case NoiseType::Cubic: return cubic(_seed, x, y, z);
        case NoiseType::CubicFractal: return fractal(&GradientNoise::cubic, x, y, z);
    }
    return 0.0f;
}

float GradientNoise::fractal(Single single, float x, float y, float z) const {
    float sum = 0.0f, amplitude = 1.0f;
    for (int i = 0; i < _octaves; ++i) {
        // The shifted seed gives each octave its own hash values; with a shared seed the octaves
        // would repeat one pattern at different sizes, lined up at the origin.
        sum += (this->*single)(_seed + i, x, y, z) * amplitude;
        x *= _lacunarity;
        y *= _lacunarity;
        z *= _lacunarity;
        amplitude *= _gain;
    }
    return sum * _fractalBounding;
}

// Each curve maps 0 to 0 and 1 to 1, so cells meet without a gap. Hermite and quintic also flatten
// at the ends, which hides the cell edges: at 0.25 Hermite gives 0.15625.
float GradientNoise::blend(float t) const {
    switch (_interp) {
        case Interp::Linear: return t;
        case Interp::Hermite: return t * t * (3.0f - 2.0f * t);
        case Interp::Quintic: return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
    }
    return t;
}

float GradientNoise::value(int seed, float x, float y, float z) const {
    // Floor, not truncation, keeps the fraction in range below zero: -0.3 lies in cell -1 at
    // fraction 0.7.
    const int x0 = FloorToInt(x), y0 = FloorToInt(y), z0 = FloorToInt(z);
    const float xs = blend(x - x0), ys = blend(y - y0), zs = blend(z - z0);
    // Neighbouring cells hash a shared corner to the same value, which makes the noise continuous
    // across their faces.
    auto v = [&](int dx, int dy, int dz) { return HashToUnit(Hash(seed, x0 + dx, y0 + dy, z0 + dz)); };
    const float a = Lerp(Lerp(v(0, 0, 0), v(1, 0, 0), xs), Lerp(v(0, 1, 0), v(1, 1, 0), xs), ys);
    const float b = Lerp(Lerp(v(0, 0, 1), v(1, 0, 1), xs), Lerp(v(0, 1, 1), v(1, 1, 1), xs), ys);
    return Lerp(a, b, zs);
}

float GradientNoise::perlin(int seed, float x, float y, float z) const {
    const int x0 = FloorToInt(x), y0 = FloorToInt(y), z0 = FloorToInt(z);
    const float fx = x - x0, fy = y - y0, fz = z - z0;
    const float xs = blend(fx), ys = blend(fy), zs = blend(fz);
    auto g = [&](int dx, int dy, int dz) {
        // The gradient is dotted with the offset from its corner, which is zero at the corner
        // itself, so this noise reads 0 at every lattice point.
        return GradientDot(Hash(seed, x0 + dx, y0 + dy, z0 + dz), fx - dx, fy - dy, fz - dz);
    };
    const float a = Lerp(Lerp(g(0, 0, 0), g(1, 0, 0), xs), Lerp(g(0, 1, 0), g(1, 1, 0), xs), ys);
    const float b = Lerp(Lerp(g(0, 0, 1), g(1, 0, 1), xs), Lerp(g(0, 1, 1), g(1, 1, 1), xs), ys);
    return Lerp(a, b, zs);
}

float GradientNoise::simplex(int seed, float x, float y, float z) const {
    constexpr float F3 = 1.0f / 3.0f;
    constexpr float G3 = 1.0f / 6.0f;
    // Skewing by F3 turns the tetrahedral grid into unit cubes so that floor can find the cell,
    // and G3 undoes it. The point (0.5, 0.5, 0.5) skews to (1, 1, 1), and unskewing that corner
    // gives offsets of 0.
    const float s = (x + y + z) * F3;
    const int i = FloorToInt(x + s), j = FloorToInt(y + s), k = FloorToInt(z + s);
    const float t = (i + j + k) * G3;
    const float x0 = x - (i - t), y0 = y - (j - t), z0 = z - (k - t);

    // Which of the six tetrahedra of the skewed cube the point lies in.
    int i1, j1, k1, i2, j2, k2;
    // The path from corner (0, 0, 0) to (1, 1, 1) steps along the largest offset first. Offsets
    // 0.3, 0.2, 0.1 go through (1, 0, 0) and then (1, 1, 0).
    if (x0 >= y0) {
        if (y0 >= z0) { i1 = 1; j1 = 0; k1 = 0; i2 = 1; j2 = 1; k2 = 0; }
        else if (x0 >= z0) { i1 = 1; j1 = 0; k1 = 0; i2 = 1; j2 = 0; k2 = 1; }
        else { i1 = 0; j1 = 0; k1 = 1; i2 = 1; j2 = 0; k2 = 1; }
    } else {
        if (y0 < z0) { i1 = 0; j1 = 0; k1 = 1; i2 = 0; j2 = 1; k2 = 1; }
        else if (x0 < z0) { i1 = 0; j1 = 1; k1 = 0; i2 = 0; j2 = 1; k2 = 1; }
        else { i1 = 0; j1 = 1; k1 = 0; i2 = 1; j2 = 1; k2 = 0; }
    }

    auto corner = [&](int ci, int cj, int ck, float dx, float dy, float dz) {
        float r = 0.6f - dx * dx - dy * dy - dz * dz;
        // A corner's influence ends at squared distance 0.6. Without this cut the fourth power
        // below would make a negative r count again.
        if (r < 0.0f) return 0.0f;
        r *= r;
        return r * r * GradientDot(Hash(seed, i + ci, j + cj, k + ck), dx, dy, dz);
    };
    const float n0 = corner(0, 0, 0, x0, y0, z0);
    // Each step along a skewed axis also shifts the unskewed corner by -G3 on all axes, so the
    // offsets gain one, two and three times G3.
    const float n1 = corner(i1, j1, k1, x0 - i1 + G3, y0 - j1 + G3, z0 - k1 + G3);
    const float n2 = corner(i2, j2, k2, x0 - i2 + 2.0f * G3, y0 - j2 + 2.0f * G3, z0 - k2 + 2.0f * G3);
    const float n3 = corner(1, 1, 1, x0 - 1.0f + 3.0f * G3, y0 - 1.0f + 3.0f * G3, z0 - 1.0f + 3.0f * G3);
    // The faded corner terms are small; 32 brings their sum to roughly -1..1.
    return 32.0f * (n0 + n1 + n2 + n3);
}

float GradientNoise::cellular(int seed, float x, float y, float z) const {
    // Distance to the nearest of one jittered feature point per cell, mapped so that
    // points on a feature read -1.
    const int xr = FloorToInt(x), yr = FloorToInt(y), zr = FloorToInt(z);
    float nearest = std::numeric_limits<float>::max();
    // The neighbours are searched because a feature point next door may be nearer than the cell's
    // own. Cells two away are at least 1 distant, which the final clamp would flatten anyway.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz) {
                const int cx = xr + dx, cy = yr + dy, cz = zr + dz;
                const std::uint32_t h = Hash(seed, cx, cy, cz);
                // Maps the hash from -1..1 to 0..1, so the feature point stays within its own
                // cell. The seeds + 1 and + 2 below make the other two coordinates independent.
                const float px = cx + (HashToUnit(h) * 0.5f + 0.5f);
                const float py = cy + (HashToUnit(Hash(seed + 1, cx, cy, cz)) * 0.5f + 0.5f);
                const float pz = cz + (HashToUnit(Hash(seed + 2, cx, cy, cz)) * 0.5f + 0.5f);
                const float d = (px - x) * (px - x) + (py - y) * (py - y) + (pz - z) * (pz - z);
                nearest = std::min(nearest, d);
            }
    // The loop compares squared distances, so one root is enough. A distance of 0.25 reads -0.5,
    // and 1 or more reads 1.
    return std::min(std::sqrt(nearest), 1.0f) * 2.0f - 1.0f;
}

float GradientNoise::white(int seed, float x, float y, float z) const {
    // Hashes the exact bits of the coordinates, so the slightest change in position gives an
    // unrelated value and there is nothing to blend.
    return HashToUnit(Hash(seed, FloatBits(x), FloatBits(y), FloatBits(z)));
}

float GradientNoise::cubic(int seed, float x, float y, float z) const {
    const int x1 = FloorToInt(x), y1 = FloorToInt(y), z1 = FloorToInt(z);
    const float xs = x - x1, ys = y - y1, zs = z - z1;
    auto v = [&](int dx, int dy, int dz) { return HashToUnit(Hash(seed, x1 + dx, y1 + dy, z1 + dz)); };
    // Each row needs one value before the cell and two after its start. Four rows per plane and
    // four planes make 64 hashes per sample.
    auto row = [&](int dy, int dz) { return CubicLerp(v(-1, dy, dz), v(0, dy, dz), v(1, dy, dz), v(2, dy, dz), xs); };
    auto plane = [&](int dz) { return CubicLerp(row(-1, dz), row(0, dz), row(1, dz), row(2, dz), ys); };
    // A cubic through four values in -1..1 can overshoot to 1.5 per axis.
    constexpr float Bounding = 1.0f / (1.5f * 1.5f * 1.5f);
    return CubicLerp(plane(-1), plane(0), plane(1), plane(2), zs) * Bounding;
}

}  // namespace Ostrivale::Game::Deform::Noise
