#include "game/signals/signal_declarations.h"
#include "game/startup/installers.h"
#include "platform/signals/signal_bus.h"

void GameSceneInstaller::InstallBindings(platform::di::Container& container) {
    // The scene bus reaches the project bus's declarations; its own subscriptions end with it.
    auto* projectBus = container.Parent() ? container.Parent()->TryResolve<platform::SignalBus>() : nullptr;
    container.Bind<platform::SignalBus>().FromFactory(
        [projectBus](platform::di::Container&) { return std::make_unique<platform::SignalBus>(projectBus); });
    Ostrivale::Game::DeclareSceneSignals(container.Resolve<platform::SignalBus>());
}
