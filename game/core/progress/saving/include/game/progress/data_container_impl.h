#pragma once
// The player's progress as a record of the foundation's data store. The game itself
// never stores it there: progress goes only through SaveLoadDataManager and the save
// store. Its JSON form is the saved progress text under the key "PlayerProgress".
#include "game/progress/player_progress.h"
#include "wexmoorly/utils/storage/data_container.h"

#include <memory>

namespace Ostrivale::Game {

class DataContainerImpl : public Wexmoorly::Utils::Storage::DataContainer {
public:
    Wexmoorly::Utils::Storage::Json ToJson() const override;
    // False (and the progress unchanged) when the progress cannot be read.
    bool FromJson(const Wexmoorly::Utils::Storage::Json& json) override;

    std::unique_ptr<StorageData::PlayerProgress> PlayerProgress = std::make_unique<StorageData::PlayerProgress>();
};

}  // namespace Ostrivale::Game
