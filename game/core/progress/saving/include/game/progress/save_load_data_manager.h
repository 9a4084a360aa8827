#pragma once
// Owns the player's progress for the whole run: loads it from the save store at start
// (fresh progress when there is none), binds its parts in the project container, and
// writes it back whole when the application quits or goes to the background.
//
// A save that cannot be read is never lost: it is moved aside in the store and kept,
// the game starts with fresh progress, and nothing is saved over it.
#include "game/progress/player_progress.h"
#include "platform/signals/connection.h"

#include <memory>
#include <string_view>

namespace platform {
class SaveStore;
class SignalBus;
namespace di {
class Container;
}
}  // namespace platform

namespace Ostrivale::Game {

struct SignalApplicationPause;

class SaveLoadDataManager {
public:
    // The save-store key and the file that holds it.
    static constexpr std::string_view playerProgressFileName = "player_progress_v1";

    // Does no work; BindProgress loads.
    explicit SaveLoadDataManager(platform::SaveStore& saveStore);
    SaveLoadDataManager(const SaveLoadDataManager&) = delete;
    SaveLoadDataManager& operator=(const SaveLoadDataManager&) = delete;

    // Loads the progress, binds IslandCurrentProgress, CurrencyProgressCont,
    // InventoryProgress and StoredBoosterData (the very objects of the tree) in the
    // project container and starts saving on quit and pause.
    void BindProgress(platform::di::Container& container);

    // Deletes the game's save files, saves a new player's progress and stops saving
    // for the rest of the run, so the coming quit keeps the fresh save.
    void ResetData();

    // The loaded or fresh tree; there is one from BindProgress on.
    StorageData::PlayerProgress& PlayerProgress() { return *_playerProgress; }

private:
    std::unique_ptr<StorageData::PlayerProgress> loadOrCreate();
    void onAppQuit();
    void onAppPaused(const SignalApplicationPause& signal);
    void storage();
    void writeProgress(const StorageData::PlayerProgress& progress);

    platform::SaveStore& _saveStore;
    platform::di::Container* _diContainer = nullptr;
    platform::SignalBus* _signalBus = nullptr;
    std::unique_ptr<StorageData::PlayerProgress> _playerProgress;
    platform::Connections _lifecycleSubscriptions;
    // Set when an unreadable save could not be moved aside: saving would replace it.
    bool _keepUnreadableSave = false;
};

}  // namespace Ostrivale::Game
