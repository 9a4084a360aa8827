/*
 * Tracks unlocking and spending for island parts and stalls, storing each change before its event
 * fires; a stall's entry is created on first request.
 */
#include "game/progress/island_part_progress.h"

#include "game/progress/stall_progress.h"

namespace Ostrivale::Game::StorageData {

void StallProgress::Unlock() {
    _unlocked = true;
    OnProgressChanged.Invoke();
}

void StallProgress::Spend(double value) {
    _spentValue += value;
    OnProgressChanged.Invoke();
}

StallProgress& StallContProgress::GetStallProgress(int stallIndex) {
    if (StallProgress* existing = _stallProgresses.TryGet(stallIndex)) return *existing;
    return _stallProgresses.Set(stallIndex, StallProgress{});
}

void IslandPartProgress::Unlock() {
    // An unlocked part returns here, so OnUnlocked marks the actual change, while
    // StallProgress::Unlock fires on every call.
    if (!_locked) return;
    _locked = false;
    OnUnlocked.Invoke();
}

void IslandPartProgress::Spend(double value) {
    _spentValue += value;
    OnSpent.Invoke();
}

}  // namespace Ostrivale::Game::StorageData
