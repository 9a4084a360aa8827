#pragma once
// The run's one random source. Every draw that decides play goes through it, so a run with
// the same seed, data and save repeats exactly. The engine is the standard's mt19937_64,
// whose sequence the standard fixes; the ranges below are our own arithmetic rather than
// std:: distributions, whose results differ between library implementations.
#include <cstdint>
#include <limits>
#include <random>

namespace platform {

class RandomSource {
public:
    using result_type = std::uint64_t;

    explicit RandomSource(std::uint64_t seed) : _seed(seed), _engine(seed) {}

    // The seed this source started from (or was last reseeded with): printed so a run can be repeated.
    std::uint64_t Seed() const { return _seed; }
    void Reseed(std::uint64_t seed) {
        _seed = seed;
        _engine.seed(seed);
    }

    // A seed from the system clock and entropy, for runs that ask for none.
    static std::uint64_t SeedFromClock();

    // uniform_random_bit_generator, so standard algorithms and the foundation shuffle take it.
    static constexpr result_type min() { return std::numeric_limits<result_type>::min(); }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() { return _engine(); }

    // An integer in [lo, hiExclusive); lo when the range is empty.
    int Range(int lo, int hiExclusive) {
        if (hiExclusive <= lo) return lo;
        const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hiExclusive) - lo);
        return static_cast<int>(lo + static_cast<std::int64_t>(Below(span)));
    }

    // A float in [lo, hi] (hi reachable only through rounding); lo when hi <= lo.
    float Range(float lo, float hi) {
        if (!(hi > lo)) return lo;
        return lo + (hi - lo) * Value();
    }

    // A float in [0, 1) from the top 24 bits: every value is exactly representable.
    float Value() { return static_cast<float>(_engine() >> 40) * (1.0f / 16777216.0f); }

    // A double in [0, 1) from the top 53 bits.
    double ValueDouble() { return static_cast<double>(_engine() >> 11) * (1.0 / 9007199254740992.0); }

    // An unbiased integer in [0, bound) by rejection; 0 when bound is 0.
    std::uint64_t Below(std::uint64_t bound) {
        if (bound == 0) return 0;
        const std::uint64_t limit = max() - max() % bound;
        std::uint64_t draw;
        do {
            draw = _engine();
        } while (draw >= limit);
        return draw % bound;
    }

private:
    std::uint64_t _seed;
    std::mt19937_64 _engine;
};

}  // namespace platform
