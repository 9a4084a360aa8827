#pragma once
// A test engine's project container holding the engine and the modules named, bound as the
// game's start-up binds them, so that the platform's components (colliders, canvases...)
// get their modules injected:
//   engine.SetProjectContainer(ov_test::ModuleContainer<platform::PhysicsWorld>(engine));
#include "platform/di/container.h"
#include "platform/runtime/engine.h"

#include <memory>

namespace ov_test {

// Adds the engine (unless bound already) and `Modules` to a container the test composes itself.
template <typename... Modules>
void BindModules(platform::di::Container& container, platform::Engine& engine) {
    if (!container.HasLocalBinding<platform::Engine>()) container.Bind<platform::Engine>().FromInstance(engine);
    (platform::BindModule<Modules>(container), ...);
}

template <typename... Modules>
std::unique_ptr<platform::di::Container> ModuleContainer(platform::Engine& engine) {
    auto container = std::make_unique<platform::di::Container>(nullptr, "Project");
    BindModules<Modules...>(*container, engine);
    return container;
}

}  // namespace ov_test
