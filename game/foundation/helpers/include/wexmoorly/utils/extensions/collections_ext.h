#pragma once
// In-place list shuffle over a generator the caller owns: seed it once (or with a fixed
// seed in tests) and reuse it, rather than reseeding per call.
#include <cstdint>
#include <iterator>
#include <random>
#include <ranges>

namespace Wexmoorly::Utils::Extensions {

using RandomGenerator = std::mt19937_64;

// A generator seeded once from the system's entropy source.
inline RandomGenerator MakeRandomGenerator() {
    std::random_device device;
    std::seed_seq seed{device(), device(), device(), device()};
    return RandomGenerator(seed);
}

class CollectionsExt {
public:
    CollectionsExt() = delete;

    // Uniform Fisher-Yates: every order of the list is equally likely.
    template <std::ranges::random_access_range List, std::uniform_random_bit_generator Generator>
    static void Shuffle(List&& list, Generator& generator) {
        const auto first = std::ranges::begin(list);
        using Index = std::ranges::range_difference_t<List>;
        for (Index n = std::ranges::distance(list) - 1; n > 0; --n) {
            std::uniform_int_distribution<Index> pick(0, n);
            std::ranges::iter_swap(first + n, first + pick(generator));
        }
    }
};

}  // namespace Wexmoorly::Utils::Extensions
