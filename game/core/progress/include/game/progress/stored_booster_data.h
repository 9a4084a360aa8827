#pragma once
// How often each booster kind was launched, by booster tag value.
#include "game/progress/int_cell.h"

#include <type_traits>

namespace Ostrivale::Game::StorageData {

class StoredBoosterData {
public:
    void IncreaseBoosterLaunchCounter(int boosterTag);
    // An unseen tag first stores 0 for itself.
    int GetBoosterLaunchCounter(int boosterTag);

    template <typename Tag>
        requires std::is_enum_v<Tag>
    void IncreaseBoosterLaunchCounter(Tag tag) {
        IncreaseBoosterLaunchCounter(static_cast<int>(tag));
    }
    template <typename Tag>
        requires std::is_enum_v<Tag>
    int GetBoosterLaunchCounter(Tag tag) {
        return GetBoosterLaunchCounter(static_cast<int>(tag));
    }

private:
    friend struct SavedLayout;

    Wexmoorly::Collections::DictionarySerializable<int, int> _dicBoosterTagToLaunchCounter;
};

}  // namespace Ostrivale::Game::StorageData
