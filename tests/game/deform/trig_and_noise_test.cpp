/*
 * Tests the wave and noise maths on their own, with no engine or deformer. A wave is stateful: its
 * frequency is a plain field, and the next Solve notices a change, shifts the phase so the curve
 * doesn't jump, and remembers the new frequency. Tests of that behaviour therefore depend on the
 * order of field writes and Solve calls. A noise generator is configured through setters and then
 * sampled, and the same settings and seed must give the same value at the same point.
 */
#include "game/deform/math/trig_object.h"
#include "game/deform/noise/gradient_noise.h"

#include "platform/runtime/log.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Ostrivale::Game::Deform::test {
namespace {

using Math::Trig;
using Math::TrigType;
using Noise::GradientNoise;
using Noise::NoiseType;

// The arguments are amplitude 2 and frequency 3, so time 0.5 contributes 1.5 radians. The offset
// counts in units of π: 0.25 adds an eighth of a turn.
TEST(TrigObject, SolveScalesTheFunctionOfPhaseTimeAndOffset) {
    Math::Cos wave(2.0f, 3.0f);
    EXPECT_FLOAT_EQ(wave.Solve(0.5f, 0.25f), 2.0f * std::cos(1.5f + 0.25f * 3.1415927f));
}

// At t = 1.3 the angle goes from 2 * 1.3 = 2.6 to 7 * 1.3 = 9.1, which is about 2.817 after
// removing a full turn. The phase becomes 2.6 - 2.817 = -0.217 and cancels the jump. The wrapping
// rounds a little, hence the tolerance.
TEST(TrigObject, FrequencyChangeKeepsTheValueAtThatTime) {
    Math::Sin wave(1.0f, 2.0f);
    const float before = wave.Solve(1.3f, 0.0f);
    wave.frequency = 7.0f;
    const float after = wave.Solve(1.3f, 0.0f);
    EXPECT_NEAR(before, after, 1e-5f);
    EXPECT_FLOAT_EQ(wave.PreviousFrequency(), 7.0f);
}

TEST(TrigObject, DefaultWaveStartsAtFrequencyTen) {
    Math::Sin wave;
    EXPECT_FLOAT_EQ(wave.amplitude, 0.25f);
    EXPECT_FLOAT_EQ(wave.PreviousFrequency(), 10.0f);
    wave.frequency = 1.0f;
    // Re-phased at t = 2: phase = fmod(20, 2π) - fmod(2, 2π).
    const float phase = std::fmod(20.0f, 6.2831855f) - 2.0f;
    // fmod(20, 2π) is about 1.150, so the phase is about -0.850 and the sine is taken at 1.150,
    // the same point of the curve as 20 radians. Phase() is read after Solve, which is what
    // updates it.
    EXPECT_FLOAT_EQ(wave.Solve(2.0f, 0.0f), 0.25f * std::sin(phase + 2.0f));
    EXPECT_FLOAT_EQ(wave.Phase(), phase);
}

TEST(TrigObject, TrigPicksItsFunction) {
    struct Case {
        TrigType type;
        float expected;
    };
    for (const Case& c : {Case{TrigType::Sin, std::sin(0.4f)}, Case{TrigType::Cos, std::cos(0.4f)},
                          Case{TrigType::Tan, std::tan(0.4f)}}) {
        Trig trig(1.0f, 1.0f);
        trig.trigType = c.type;
        EXPECT_FLOAT_EQ(trig.Solve(0.4f, 0.0f), c.expected);
    }
}

TEST(TrigObject, UnknownTrigTypeLogsAndUsesSine) {
    // The capture has to exist before the call that logs.
    platform::LogCapture log;
    Trig trig(1.0f, 1.0f);
    trig.trigType = static_cast<TrigType>(7);
    EXPECT_FLOAT_EQ(trig.TrigFunction(0.4f), std::sin(0.4f));
    EXPECT_TRUE(log.Contains("TrigType is not Sin, Cos or Tan. Using Sin."));
}

// The three components differ and each function is checked on another one, so a mixed-up component
// or function fails.
TEST(TrigObject, Trig3AppliesPerComponent) {
    const platform::Vector3 v{0.1f, 0.2f, 0.3f};
    EXPECT_FLOAT_EQ(Math::Sin3(v).y, std::sin(0.2f));
    EXPECT_FLOAT_EQ(Math::Cos3(v).z, std::cos(0.3f));
    EXPECT_FLOAT_EQ(Math::Tan3(v).x, std::tan(0.1f));
}

class EveryNoiseKind : public ::testing::TestWithParam<NoiseType> {};

// Both generators differ only in seed, the default against 7. The samples cover negative and
// positive coordinates. Two seeds may agree at single points, as gradient noise does with its
// zeros on the lattice, so the flags ask for one difference and one non-zero value among the 200
// samples.
TEST_P(EveryNoiseKind, IsRepeatableBoundedAndSeeded) {
    GradientNoise noise;
    noise.SetNoiseType(GetParam());
    noise.SetFrequency(1.3f);
    GradientNoise other(7);
    other.SetNoiseType(GetParam());
    other.SetFrequency(1.3f);
    bool anyDifferent = false, anyNonZero = false;
    for (int i = 0; i < 200; ++i) {
        const float x = i * 0.37f - 20.0f, y = i * 0.11f, z = -i * 0.23f;
        const float n = noise.GetNoise(x, y, z);
        EXPECT_EQ(n, noise.GetNoise(x, y, z));
        EXPECT_GE(n, -1.5f);
        EXPECT_LE(n, 1.5f);
        anyDifferent |= n != other.GetNoise(x, y, z);
        anyNonZero |= n != 0.0f;
    }
    EXPECT_TRUE(anyDifferent);
    EXPECT_TRUE(anyNonZero);
}

// A noise kind is tested only if it is listed here.
INSTANTIATE_TEST_SUITE_P(Kinds, EveryNoiseKind,
                         ::testing::Values(NoiseType::Value, NoiseType::ValueFractal, NoiseType::Perlin,
                                           NoiseType::PerlinFractal, NoiseType::Simplex, NoiseType::SimplexFractal,
                                           NoiseType::Cellular, NoiseType::WhiteNoise, NoiseType::Cubic,
                                           NoiseType::CubicFractal));

// A step of 1e-4 may change the value by at most 0.01, which permits slopes up to about 100 but
// not a jump between cells. White noise is not listed because it has no continuity to check.
TEST(GradientNoise, LatticeNoiseIsContinuous) {
    for (NoiseType type : {NoiseType::Value, NoiseType::Perlin, NoiseType::Simplex, NoiseType::Cubic}) {
        GradientNoise noise;
        noise.SetNoiseType(type);
        noise.SetFrequency(1.0f);
        noise.SetInterp(Noise::Interp::Hermite);
        for (int i = 0; i < 100; ++i) {
            const float x = i * 0.173f;
            EXPECT_NEAR(noise.GetNoise(x, 0.5f, 0.25f), noise.GetNoise(x + 1e-4f, 0.5f, 0.25f), 0.01f) << int(type);
        }
    }
}

TEST(GradientNoise, GradientNoiseIsZeroOnTheLattice) {
    GradientNoise noise;
    noise.SetNoiseType(NoiseType::Perlin);
    // At frequency 1 whole-number coordinates fall on lattice points, where the distance to the
    // corner is zero and so is its product with the gradient. At 1.3, x = 3 would land at 3.9,
    // between points.
    noise.SetFrequency(1.0f);
    EXPECT_FLOAT_EQ(noise.GetNoise(3.0f, -2.0f, 5.0f), 0.0f);
}

// With one octave nothing is added to the base noise, and the result must not be rescaled either.
// An octave count of 0 is raised to 1, so a fractal has at least one layer.
TEST(GradientNoise, OneOctaveFractalEqualsTheSingleNoise) {
    GradientNoise single, fractal;
    single.SetNoiseType(NoiseType::Perlin);
    fractal.SetNoiseType(NoiseType::PerlinFractal);
    fractal.SetFractalOctaves(1);
    EXPECT_FLOAT_EQ(single.GetNoise(12.5f, 3.25f, -7.0f), fractal.GetNoise(12.5f, 3.25f, -7.0f));
    fractal.SetFractalOctaves(0);
    EXPECT_EQ(fractal.FractalOctaves(), 1);
}

TEST(GradientNoise, SettingsAreKept) {
    GradientNoise noise;
    noise.SetFractalLacunarity(3.0f);
    noise.SetFractalGain(0.25f);
    noise.SetInterp(Noise::Interp::Linear);
    EXPECT_EQ(noise.Seed(), 1337);
    EXPECT_FLOAT_EQ(noise.FractalLacunarity(), 3.0f);
    EXPECT_FLOAT_EQ(noise.FractalGain(), 0.25f);
    EXPECT_EQ(noise.GetInterp(), Noise::Interp::Linear);
}

}  // namespace
}  // namespace Ostrivale::Game::Deform::test
