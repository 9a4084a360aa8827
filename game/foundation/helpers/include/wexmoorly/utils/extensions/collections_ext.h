#pragma once
// In-place list shuffle. Its draws come from the run's one random source, so a run with the
// same seed shuffles alike.
#include "platform/runtime/random.h"

#include <cstdint>
#include <iterator>
#include <ranges>

namespace Wexmoorly::Utils::Extensions {

class CollectionsExt {
public:
    CollectionsExt() = delete;

    // Uniform Fisher-Yates: every order of the list is equally likely.
    template <std::ranges::random_access_range List>
    static void Shuffle(List&& list, platform::RandomSource& random) {
        const auto first = std::ranges::begin(list);
        using Index = std::ranges::range_difference_t<List>;
        for (Index n = std::ranges::distance(list) - 1; n > 0; --n) {
            const auto pick = static_cast<Index>(random.Below(static_cast<std::uint64_t>(n) + 1));
            std::ranges::iter_swap(first + n, first + pick);
        }
    }
};

}  // namespace Wexmoorly::Utils::Extensions
