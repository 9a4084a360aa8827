#pragma once
// The gems carried in the backpack (counts by level and pick-up order) and the
// island's gem totals.
#include "game/progress/int_cell.h"
#include "platform/signals/event.h"

#include <vector>

namespace Ostrivale::Game::StorageData {

class GemProgress {
public:
    using GemCounters = Wexmoorly::Collections::DictionarySerializable<int, int>;

    // The number of carried gems (the name is the one every caller uses).
    int TotatGems() const { return static_cast<int>(_orderedGemList.size()); }
    std::vector<int> CopyOfOrderedGemList() const { return _orderedGemList; }
    const GemCounters& Gems() const { return _gemCounters; }
    int GetGemAmount(int level) const;
    double GemTotalValue() const { return _gemTotalValue; }
    int TotalCollectedGems() const { return _totalCollectedGems; }

    // Counts and appends `amount` gems of `level`; the count never drops below 0.
    void AddGems(int level, int amount);
    // Removes up to `amount` carried gems, newest first; raises one event.
    void RemoveGems(int amount);
    // The price of a sold gem; raises no event.
    void IncreaseGemTotalValue(double value) { _gemTotalValue += value; }

    platform::Event<> OnGemsChanged;

private:
    friend struct SavedLayout;

    GemCounters _gemCounters;
    std::vector<int> _orderedGemList;
    double _gemTotalValue = 0.0;
    int _totalCollectedGems = 0;
};

}  // namespace Ostrivale::Game::StorageData
