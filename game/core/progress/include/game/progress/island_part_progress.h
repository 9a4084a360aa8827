#pragma once
// One island part: locked until its bridge is paid, with the stalls it holds.
#include "game/progress/stall_progress.h"
#include "platform/signals/event.h"

namespace Ostrivale::Game::StorageData {

class IslandPartProgress {
public:
    StorageData::StallContProgress& StallContProgress() { return _stallContProgress; }
    const StorageData::StallContProgress& StallContProgress() const { return _stallContProgress; }
    bool Locked() const { return _locked; }
    double SpentValue() const { return _spentValue; }

    // Unlocks once: OnUnlocked is raised only on the change.
    void Unlock();
    // Raises OnSpent on every call.
    void Spend(double value);

    platform::Event<> OnUnlocked;
    platform::Event<> OnSpent;

private:
    friend struct SavedLayout;

    StorageData::StallContProgress _stallContProgress;
    bool _locked = true;
    double _spentValue = 0.0;
};

}  // namespace Ostrivale::Game::StorageData
