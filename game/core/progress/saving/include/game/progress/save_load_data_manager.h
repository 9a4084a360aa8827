#pragma once
// Owns the player's progress for the whole run: loads it from the save store at start
// (fresh progress when there is none), binds its parts in the project container, and
// writes it back whole when the application quits or goes to the background.
//
// A save is never lost:
// - one that is damaged is moved aside in the store and kept, and the game starts with
//   fresh progress;
// - one the system refuses to read (permissions, a failing disk) stays where it is, the
//   game runs with fresh progress and saves nothing this run;
// - before the first save that replaces dug ground built afresh, the file is copied;
// - a save that fails is reported, and the run's end says whether the last one held.
#include "game/progress/player_progress.h"
#include "platform/signals/connection.h"

#include <memory>
#include <string>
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
class ProgressReadAhead;

class SaveLoadDataManager {
public:
    // The save-store key and the file that holds it.
    static constexpr std::string_view playerProgressFileName = "player_progress_v1";

    // Does no work; BindProgress loads, taking the read made ahead where it fits.
    explicit SaveLoadDataManager(platform::SaveStore& saveStore, ProgressReadAhead* readAhead = nullptr);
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

    // Whether the latest save that was due (quit, pause) did not reach the disk, also
    // when saving is off for the run. False until a save is due.
    bool LastSaveFailed() const { return _lastSaveFailed; }

    // The label of the copies kept before dug ground is replaced: "<file>.<label>-<n>".
    static constexpr std::string_view replacedGroundCopyLabel = "before-new-ground";

private:
    std::unique_ptr<StorageData::PlayerProgress> loadOrCreate();
    void onAppQuit();
    void onAppPaused(const SignalApplicationPause& signal);
    void storage();
    // False when nothing was written.
    bool writeProgress(const StorageData::PlayerProgress& progress);
    // Before the ground's saved meshes are replaced, a copy of the file; false when the
    // file is there but could not be kept.
    bool keepCopyBeforeGroundIsReplaced();
    void checkSaveDirectory();

    platform::SaveStore& _saveStore;
    ProgressReadAhead* _readAhead;
    platform::di::Container* _diContainer = nullptr;
    platform::SignalBus* _signalBus = nullptr;
    std::unique_ptr<StorageData::PlayerProgress> _playerProgress;
    platform::Connections _lifecycleSubscriptions;
    // Why nothing is saved this run (an unreadable save is in the way); empty when saving is on.
    std::string _savingOffBecause;
    bool _lastSaveFailed = false;
};

}  // namespace Ostrivale::Game
