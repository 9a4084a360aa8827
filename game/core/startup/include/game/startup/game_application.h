#pragma once
// The game as a whole: its data set, its platform services, the engine and the two scenes.
// The app makes one and runs its engine; tests make one and step it frame by frame.
#include "game/data/game_settings.h"
#include "game/services/haptic_manager.h"
#include "game/settings/problem.h"
#include "platform/mesh/asset_registry.h"
#include "platform/runtime/engine.h"
#include "platform/storage/save_store.h"
#include "wexmoorly/sdkpack/app_events.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Ostrivale::Game {

struct GameConfig {
    std::filesystem::path dataDir;
    std::filesystem::path saveDir;
    std::string firstScene;   // empty: the loading scene, as a build opens it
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
    const Data::ProblemList& Problems() const { return _problems; }
    const Data::GameSettings& Settings() const { return *_settings; }
    platform::SaveStore& SaveStore() { return *_saveStore; }
    platform::AssetRegistry& Assets() { return _assets; }
    void SetHapticsDevice(Other::IHapticsDevice& device) { _haptics = &device; }

private:
    void registerScenes();
    void ensureProjectContainer();
    void buildLoadingScene(platform::Scene& scene);
    void buildGameScene(platform::Scene& scene);

    GameConfig _config;
    Data::ProblemList _problems;
    std::unique_ptr<Data::GameSettings> _settings;
    Wexmoorly::SDKPack::LocalAppEventsSdk _appEventsSdk;
    Other::NoHapticsDevice _noHaptics;
    Other::IHapticsDevice* _haptics = &_noHaptics;
    std::unique_ptr<platform::SaveStore> _saveStore;
    platform::AssetRegistry _assets;
    std::unique_ptr<platform::Engine> _engine;   // last: torn down before what it uses
};

}  // namespace Ostrivale::Game
