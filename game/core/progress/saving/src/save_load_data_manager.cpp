#include "game/progress/save_load_data_manager.h"

#include "game/progress/progress_text.h"
#include "game/signals/project_signals.h"
#include "platform/di/container.h"
#include "platform/runtime/log.h"
#include "platform/signals/signal_bus.h"
#include "platform/storage/save_store.h"

#include <string>

namespace Ostrivale::Game {

namespace {

// The store's files that are the game's progress: the save and the copies of
// unreadable saves kept beside it. Any other file in the directory is not ours.
bool isProgressFile(std::string_view name) {
    const std::string_view base = SaveLoadDataManager::playerProgressFileName;
    return name == base || (name.starts_with(base) && name.substr(base.size()).starts_with(".corrupt-"));
}

}  // namespace

SaveLoadDataManager::SaveLoadDataManager(platform::SaveStore& saveStore) : _saveStore(saveStore) {}

void SaveLoadDataManager::BindProgress(platform::di::Container& container) {
    _diContainer = &container;
    _playerProgress = loadOrCreate();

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
    if (!_saveStore.Exists(file)) return std::make_unique<StorageData::PlayerProgress>();

    auto text = _saveStore.Load(file, playerProgressFileName);
    std::string problem;
    if (text) {
        StorageData::ProgressTextReadResult read = StorageData::ReadProgressText(text.Value());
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
        _keepUnreadableSave = true;
        platform::Log::Error("ERROR#sl6kept43fail; the unreadable save could not be moved aside ({}); progress will not be saved",
                             kept.Error().message);
    }
    return std::make_unique<StorageData::PlayerProgress>();
}

void SaveLoadDataManager::onAppQuit() { storage(); }

void SaveLoadDataManager::onAppPaused(const SignalApplicationPause& signal) {
    if (signal.PauseStatus) storage();
}

void SaveLoadDataManager::storage() {
    // The live services copy missions, opened gem boxes and ground meshes in first.
    _signalBus->Fire(SignalNeedToStorageData{});
    writeProgress(*_playerProgress);
}

void SaveLoadDataManager::writeProgress(const StorageData::PlayerProgress& progress) {
    if (_keepUnreadableSave) {
        platform::Log::Error("ERROR#sl6save44kept; not saved: an unreadable save that could not be moved aside is in the way");
        return;
    }
    const StorageData::ProgressText text = StorageData::WriteProgressText(progress);
    auto saved = _saveStore.Save(playerProgressFileName, playerProgressFileName, text.View());
    if (!saved) platform::Log::Error("ERROR#sl6save45fail; the progress was not saved: {}", saved.Error().message);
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
    _keepUnreadableSave = false;
    writeProgress(StorageData::PlayerProgress{});
    _lifecycleSubscriptions.Clear();
}

}  // namespace Ostrivale::Game
