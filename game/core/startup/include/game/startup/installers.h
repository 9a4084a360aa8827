#pragma once
// The two installers of the project container and the game scene's installer.
#include "game/data/game_settings.h"
#include "platform/di/container.h"
#include "platform/scene/component.h"

#include <cstdint>
#include <optional>
#include <string>

namespace Ostrivale::Game {

// On the project container's own object, which survives every scene load.
class GameProjectInstaller final : public platform::Component {
public:
    void InstallBindings(platform::di::Container& container);

    // Templates the three template-made singletons come from.
    std::string _windowManager = "WindowManager";
    std::string _testAdsManager = "TestAdsManager";
    std::string _popupManager = "PopupManager";
    // Seed of the run's random source; none: one from the clock.
    std::optional<std::uint64_t> _randomSeed;

private:
    void declareSignals(platform::di::Container& container);
    void BindStoredData(platform::di::Container& container);
    void bindRandomSource(platform::di::Container& container);
};

}  // namespace Ostrivale::Game

// Binds the 19 designer records, each only when its type is not bound yet.
class GameSettingsInstaller {
public:
    explicit GameSettingsInstaller(Ostrivale::Game::Data::GameSettings& settings) : _settings(settings) {}
    void InstallBindings(platform::di::Container& container);

private:
    Ostrivale::Game::Data::GameSettings& _settings;
};

// On the game scene's container object: fills the scene container for the current island.
class GameSceneInstaller final : public platform::Component {
public:
    void InstallBindings(platform::di::Container& container);
};
