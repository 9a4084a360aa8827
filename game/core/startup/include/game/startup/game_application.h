#pragma once
// The game as a whole: its data set, its platform services, the engine and the two scenes.
// The app makes one and runs its engine; tests make one and step it frame by frame.
#include "game/data/game_settings.h"
#include "platform/haptics/haptics.h"
#include "game/settings/problem.h"
#include "platform/di/container.h"
#include "platform/mesh/asset_registry.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/threads.h"
#include "platform/storage/save_store.h"
#include "wexmoorly/sdkpack/app_events.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Ostrivale::Game {

class ProgressReadAhead;

// Where a scenario test reaches into start-up. `bind` runs on each container (the
// project's, then every scene's) before the game's installers, so what it binds with
// Container::Override takes the place of the game's own binding; `built` runs once that
// container is built.
struct GameHooks {
    std::function<void(platform::di::Container&)> bind;
    std::function<void(platform::di::Container&)> built;
};

struct GameConfig {
    std::filesystem::path dataDir;
    std::filesystem::path saveDir;
    std::string firstScene;   // empty: the loading scene, as a build opens it
    bool devTools = false;    // the frame-rate readouts and the reload button in the game scene
    // Seed of the run's one random source; none: from the clock. Logged either way.
    std::optional<std::uint64_t> seed;
    GameHooks hooks;
};

class GameApplication {
public:
    explicit GameApplication(GameConfig config);
    ~GameApplication();

    // Loads and checks the data set; on any problem logs every one and returns false.
    bool Load();
    // Builds the first scene (and with it the project container).
    void Start();

    platform::Engine& Engine() { return *_engine; }
    // Whether the latest save that was due (after the quit: the quit's save) did not
    // reach the disk; false when no save was due.
    bool ProgressSaveFailed();
    const Data::ProblemList& Problems() const { return _problems; }
    const Data::GameSettings& Settings() const { return *_settings; }
    platform::SaveStore& SaveStore() { return *_saveStore; }
    platform::AssetRegistry& Assets() { return _assets; }
    // Before Start: where haptic patterns play (silence unless set).
    void SetHapticsDevice(platform::IHaptics& haptics) { _haptics = &haptics; }

private:
    void registerScenes();
    void ensureProjectContainer();
    void buildLoadingScene(platform::Scene& scene);
    void buildGameScene(platform::Scene& scene);
    void placeDevReadouts(platform::Scene& scene);

    GameConfig _config;
    Data::ProblemList _problems;
    std::unique_ptr<Data::GameSettings> _settings;
    Wexmoorly::SDKPack::LocalAppEventsSdk _appEventsSdk;
    platform::SilentHaptics _silentHaptics;
    platform::IHaptics* _haptics = &_silentHaptics;
    std::unique_ptr<platform::SaveStore> _saveStore;
    platform::AssetRegistry _assets;
    std::unique_ptr<platform::WorkerPool> _workers;   // the run's one pool; joined after the engine is gone
    std::unique_ptr<ProgressReadAhead> _readAhead;    // the save, read while the engine is made and the data set loads
    std::unique_ptr<platform::Engine> _engine;   // last: torn down before what it uses
};

}  // namespace Ostrivale::Game
