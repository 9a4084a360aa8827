#pragma once
// The stalls of one island part: their unlock state and what was paid in.
#include "game/progress/int_cell.h"
#include "platform/signals/event.h"

namespace Ostrivale::Game::StorageData {

class StallProgress {
public:
    bool IsUnlocked() const { return _unlocked; }
    double SpentValue() const { return _spentValue; }

    // Raises OnProgressChanged on every call, also when already unlocked.
    void Unlock();
    void Spend(double value);

    platform::Event<> OnProgressChanged;

private:
    friend struct SavedLayout;

    bool _unlocked = false;
    double _spentValue = 0.0;
};

class StallContProgress {
public:
    // Creates the stall's record (locked, nothing spent) on its first request.
    StallProgress& GetStallProgress(int stallIndex);

private:
    friend struct SavedLayout;

    Wexmoorly::Collections::DictionarySerializable<int, StallProgress> _stallProgresses;
};

}  // namespace Ostrivale::Game::StorageData
