#include "game/progress/save_load_data_manager.h"

#include "game/progress/progress_read_ahead.h"
#include "game/progress/progress_text.h"
#include "game/signals/project_signals.h"
#include "platform/di/container.h"
#include "platform/runtime/log.h"
#include "platform/signals/signal_bus.h"
#include "platform/storage/save_store.h"

#include <optional>
#include <string>

namespace Ostrivale::Game {

namespace {

// The store's files that are the game's progress: the save and the copies kept beside
// it (unreadable saves, saves from before the ground was built afresh). Any other file
// in the directory is not ours.
bool isProgressFile(std::string_view name) {
    const std::string_view base = SaveLoadDataManager::playerProgressFileName;
    if (name == base) return true;
    if (!name.starts_with(base) || !name.substr(base.size()).starts_with('.')) return false;
    const std::string_view suffix = name.substr(base.size() + 1);
    return suffix.starts_with("corrupt-") ||
           (suffix.starts_with(SaveLoadDataManager::replacedGroundCopyLabel) &&
            suffix.substr(SaveLoadDataManager::replacedGroundCopyLabel.size()).starts_with('-'));
}

}  // namespace

SaveLoadDataManager::SaveLoadDataManager(platform::SaveStore& saveStore, ProgressReadAhead* readAhead)
    : _saveStore(saveStore), _readAhead(readAhead) {}

void SaveLoadDataManager::BindProgress(platform::di::Container& container) {
    _diContainer = &container;
    // What killed saves left would fill the disk over many runs.
    _saveStore.RemoveStaleTemporaryFiles();
    _playerProgress = loadOrCreate();
    checkSaveDirectory();

    container.Bind<StorageData::IslandCurrentProgress>().FromInstance(_playerProgress->IslandCurrentProgress());
    container.Bind<StorageData::CurrencyProgressCont>().FromInstance(_playerProgress->CurrencyProgressCont());
    container.Bind<StorageData::InventoryProgress>().FromInstance(_playerProgress->InventoryProgress());
    container.Bind<StorageData::StoredBoosterData>().FromInstance(_playerProgress->StoredBoosterData());

    _signalBus = &container.Resolve<platform::SignalBus>();
    _lifecycleSubscriptions += _signalBus->Subscribe<SignalApplicationQuit>([this] { onAppQuit(); });
    _lifecycleSubscriptions += _signalBus->Subscribe<SignalApplicationPause>(
        [this](const SignalApplicationPause& signal) { onAppPaused(signal); });
}

std::unique_ptr<StorageData::PlayerProgress> SaveLoadDataManager::loadOrCreate() {
    const std::string_view file = playerProgressFileName;
    std::optional<ProgressReadAhead::Read> ahead;
    if (_readAhead) ahead = _readAhead->Take(_saveStore, file);
    if (!(ahead ? ahead->exists : _saveStore.Exists(file))) return std::make_unique<StorageData::PlayerProgress>();

    auto text = ahead ? std::move(ahead->text) : _saveStore.Load(file, playerProgressFileName);
    // What the read and its parse logged comes here, where they would have run: nothing
    // else is logged between the two.
    if (ahead)
        for (const platform::LogLine& line : ahead->lines) platform::Log::Write(line);
    if (!text && text.Error().code == platform::StorageErrorCode::Io) {
        // The file may well be whole: it is left where it is, and nothing is written over it.
        _savingOffBecause = "the saved progress cannot be read";
        platform::Log::Error("ERROR#sl6load49io; the saved progress cannot be read ({}); it is left as it is, this run "
                             "starts with fresh progress and saves nothing",
                             text.Error().message);
        return std::make_unique<StorageData::PlayerProgress>();
    }
    std::string problem;
    if (text) {
        StorageData::ProgressTextReadResult read = ahead ? std::move(ahead->parsed) : StorageData::ReadProgressText(text.Value());
        if (read) return std::move(read.progress);
        problem = read.error;
    } else {
        problem = text.Error().message;
    }

    platform::Log::Error("ERROR#sl6load41bad; the saved progress cannot be read ({}); starting with fresh progress",
                         problem);
    auto kept = _saveStore.MoveAside(file);
    if (kept) {
        platform::Log::Error("ERROR#sl6kept42old; the unreadable save is kept as {}", kept.Value());
    } else if (kept.Error().code != platform::StorageErrorCode::NotFound) {
        _savingOffBecause = "an unreadable save that could not be moved aside is in the way";
        platform::Log::Error("ERROR#sl6kept43fail; the unreadable save could not be moved aside ({}); progress will not be saved",
                             kept.Error().message);
    }
    return std::make_unique<StorageData::PlayerProgress>();
}

// Said once at start, so a player learns before playing that the progress cannot be kept.
void SaveLoadDataManager::checkSaveDirectory() {
    if (!_savingOffBecause.empty()) return;   // already said why nothing will be saved
    if (auto writable = _saveStore.CheckWritable(); !writable)
        platform::Log::Error("ERROR#sl6dir50ro; progress cannot be saved: {}", writable.Error().message);
}

void SaveLoadDataManager::onAppQuit() { storage(); }

void SaveLoadDataManager::onAppPaused(const SignalApplicationPause& signal) {
    if (signal.PauseStatus) storage();
}

void SaveLoadDataManager::storage() {
    // The live services copy missions, opened gem boxes and ground meshes in first.
    _signalBus->Fire(SignalNeedToStorageData{});
    if (!keepCopyBeforeGroundIsReplaced()) {
        _lastSaveFailed = true;
        return;
    }
    _lastSaveFailed = !writeProgress(*_playerProgress);
}

bool SaveLoadDataManager::keepCopyBeforeGroundIsReplaced() {
    auto& current = _playerProgress->IslandCurrentProgress();
    if (!current.HasIslandProgress()) return true;
    auto& ground = current.IslandProgress().GroundMeshStoredData();
    if (!ground.SavedMeshesReplaced() || !_savingOffBecause.empty()) return true;
    auto kept = _saveStore.KeepCopy(playerProgressFileName, replacedGroundCopyLabel);
    if (kept) {
        platform::Log::Error("ERROR#sl6kept51ground; the ground was built afresh over saved digs; the save from before is "
                             "kept as {}",
                             kept.Value());
    } else if (kept.Error().code != platform::StorageErrorCode::NotFound) {
        platform::Log::Error("ERROR#sl6kept52fail; not saved: the save from before the ground was built afresh could not be "
                             "kept ({})",
                             kept.Error().message);
        return false;
    }
    ground.ClearSavedMeshesReplaced();
    return true;
}

bool SaveLoadDataManager::writeProgress(const StorageData::PlayerProgress& progress) {
    if (!_savingOffBecause.empty()) {
        platform::Log::Error("ERROR#sl6save44kept; not saved: {}", _savingOffBecause);
        return false;
    }
    const StorageData::ProgressText text = StorageData::WriteProgressText(progress);
    auto saved = _saveStore.Save(playerProgressFileName, playerProgressFileName, text.View());
    if (!saved) platform::Log::Error("ERROR#sl6save45fail; the progress was not saved: {}", saved.Error().message);
    return saved.Ok();
}

void SaveLoadDataManager::ResetData() {
    if (auto files = _saveStore.ListFiles()) {
        for (const std::string& name : files.Value()) {
            if (!isProgressFile(name)) continue;
            platform::Log::Error("REMOVE {}", name);
            if (!_saveStore.Delete(name)) platform::Log::Error("ERROR#sl6reset46del; {} could not be deleted", name);
        }
    } else {
        platform::Log::Error("ERROR#sl6reset47list; the save files cannot be listed: {}", files.Error().message);
    }
    // The old save is gone now, kept or not; nothing stands in the way of the new one.
    _savingOffBecause.clear();
    _lastSaveFailed = !writeProgress(StorageData::PlayerProgress{});
    _lifecycleSubscriptions.Clear();
}

}  // namespace Ostrivale::Game
