#pragma once
// A seeded 3D noise generator: value, gradient (Perlin), simplex, cellular, white and cubic
// noise, each also as a fractal sum of octaves. Values lie roughly in -1..1. The same
// settings and coordinates always give the same value. Sampling is const and thread-safe.
#include <cstdint>

namespace Ostrivale::Game::Deform::Noise {

enum class NoiseType {
    Value,
    ValueFractal,
    Perlin,
    PerlinFractal,
    Simplex,
    SimplexFractal,
    Cellular,
    WhiteNoise,
    Cubic,
    CubicFractal,
};

// How lattice noise blends between its grid points.
enum class Interp { Linear, Hermite, Quintic };

class GradientNoise {
public:
    static constexpr int DefaultSeed = 1337;

    explicit GradientNoise(int seed = DefaultSeed) : _seed(seed) { updateFractalBounding(); }

    void SetSeed(int seed) { _seed = seed; }
    void SetFrequency(float frequency) { _frequency = frequency; }
    void SetInterp(Interp interp) { _interp = interp; }
    void SetNoiseType(NoiseType type) { _type = type; }
    // At least one octave.
    void SetFractalOctaves(int octaves);
    void SetFractalLacunarity(float lacunarity) { _lacunarity = lacunarity; }
    void SetFractalGain(float gain);

    int Seed() const { return _seed; }
    float Frequency() const { return _frequency; }
    Interp GetInterp() const { return _interp; }
    NoiseType Type() const { return _type; }
    int FractalOctaves() const { return _octaves; }
    float FractalLacunarity() const { return _lacunarity; }
    float FractalGain() const { return _gain; }

    float GetNoise(float x, float y, float z) const;

private:
    using Single = float (GradientNoise::*)(int seed, float x, float y, float z) const;

    float fractal(Single single, float x, float y, float z) const;
    float value(int seed, float x, float y, float z) const;
    float perlin(int seed, float x, float y, float z) const;
    float simplex(int seed, float x, float y, float z) const;
    float cellular(int seed, float x, float y, float z) const;
    float white(int seed, float x, float y, float z) const;
    float cubic(int seed, float x, float y, float z) const;
    float blend(float t) const;
    void updateFractalBounding();

    int _seed;
    float _frequency = 0.01f;
    Interp _interp = Interp::Quintic;
    NoiseType _type = NoiseType::Simplex;
    int _octaves = 3;
    float _lacunarity = 2.0f;
    float _gain = 0.5f;
    float _fractalBounding = 1.0f;
};

}  // namespace Ostrivale::Game::Deform::Noise
