/*
 * Keeps a gem count per level beside a list of the gems in the order they were added. Adding
 * appends to the list and removal takes from its end, lowering the count of whichever level it
 * finds there.
 */
#include "game/progress/gem_progress.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Ostrivale::Game::StorageData {
namespace {

// Counters saturate instead of wrapping: a wrapped count would be a lost backpack.
int saturatingAdd(int a, int b) {
    // Summed in 64 bits, where two ints cannot overflow, then clamped: 2147483647 + 1 stays
    // 2147483647.
    const int64_t sum = int64_t{a} + int64_t{b};
    return static_cast<int>(std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int GemProgress::GetGemAmount(int level) const {
    const int* count = _gemCounters.TryGet(level);
    return count ? *count : 0;
}

void GemProgress::AddGems(int level, int amount) {
    int* counter = _gemCounters.TryGet(level);
    if (!counter) counter = &_gemCounters.Set(level, 0);
    *counter = std::max(0, saturatingAdd(*counter, amount));
    if (amount > 0) _orderedGemList.insert(_orderedGemList.end(), static_cast<size_t>(amount), level);
    _totalCollectedGems = saturatingAdd(_totalCollectedGems, amount);
    OnGemsChanged.Invoke();
}

void GemProgress::RemoveGems(int amount) {
    // A negative amount becomes 0 and one above the list's size becomes that size, so back() is
    // not reached on an empty list: 5 asked of 3 removes 3.
    const size_t n = static_cast<size_t>(std::clamp<int64_t>(amount, 0, static_cast<int64_t>(_orderedGemList.size())));
    for (size_t i = 0; i < n; ++i) {
        if (int* counter = _gemCounters.TryGet(_orderedGemList.back())) *counter = std::max(0, *counter - 1);
        _orderedGemList.pop_back();
    }
    OnGemsChanged.Invoke();
}

}  // namespace Ostrivale::Game::StorageData
