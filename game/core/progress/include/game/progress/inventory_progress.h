#pragma once
// The tool levels: shovel, detector and backpack, 0 being the first level.
#include "game/progress/int_cell.h"
#include "platform/signals/event.h"

namespace Ostrivale::Game::StorageData {

class InventoryProgress {
public:
    int ShovelLevel() const { return _shovelLevel; }
    int DetectorLevel() const { return _detectorLevel; }
    int BackpackLevel() const { return _backpackLevel; }

    // Each set raises its event, also when the level is unchanged.
    void SetShovelLevel(int level);
    void SetDetectorLevel(int level);
    void SetBackpackLevel(int level);

    platform::Event<> OnShovelProgressChanged;
    platform::Event<> OnDetectorProgressChanged;
    platform::Event<> OnBackpackLevelChanged;

private:
    friend struct SavedLayout;

    int _shovelLevel = 0;
    int _detectorLevel = 0;
    int _backpackLevel = 0;
};

}  // namespace Ostrivale::Game::StorageData
