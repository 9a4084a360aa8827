#pragma once
// Places the decor props where the island's decor map says, under the scene container
// "Decor", at scene start (the container's initialise hook).
//
// Scene bindings it expects: IslandData, Ostrivale::Game::DecorItem::Factory and
// platform::Engine (project).
#include "game/decor/decor_item.h"
#include "game/island/island_data.h"
#include "platform/di/hooks.h"

#include <optional>

namespace platform {
class Engine;
}

namespace Ostrivale::Game {

class DecorManager final : public platform::di::IInitializable {
public:
    DecorManager(const IslandData& islandData, DecorItem::Factory& decorFactory, platform::Engine& engine);

    void Initialize() override;

    // The kind of prop a decor mark stands for; nothing for marks that place no prop.
    static std::optional<DecorType> DecorTypeOf(DecorMarkTag tag);

private:
    const IslandData& _islandData;
    DecorItem::Factory& _decorFactory;
    platform::Engine& _engine;
};

}  // namespace Ostrivale::Game
