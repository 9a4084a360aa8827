/*
 * Turns the island's decor marks into props in a single pass. Ground marks are indexed by cell
 * first, then each decor mark that maps to a type goes through the factory and the result is
 * parented and positioned.
 */
#include "game/decor/decor_manager.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include <unordered_map>

namespace Ostrivale::Game {

DecorManager::DecorManager(const IslandData& islandData, DecorItem::Factory& decorFactory, platform::Engine& engine)
    : _islandData(islandData), _decorFactory(decorFactory), _engine(engine) {}

std::optional<DecorType> DecorManager::DecorTypeOf(DecorMarkTag tag) {
    switch (tag) {
        case DecorMarkTag::TreeSimple: return DecorType::TreeSimple;
        default: return std::nullopt;
    }
}

void DecorManager::Initialize() {
    platform::SceneObject& container = Wexmoorly::Utils::SceneContainerManager::Instance(_engine).GetContainer("Decor").Object();
    // The first ground mark of a cell gives its level.
    std::unordered_map<Cell, int, CellHash> levelByCell;
    for (const auto& mark : _islandData.GroundMarks) levelByCell.emplace(mark.Position, mark.Level);

    for (const auto& mark : _islandData.DecorMarks) {
        const std::optional<DecorType> kind = DecorTypeOf(mark.Tag);
        if (!kind) continue;
        auto level = levelByCell.find(mark.Position);
        // A decor mark on a cell without a ground mark passes -1, which the factory answers with
        // no ground material.
        DecorItem* item = _decorFactory.Create(*kind, level == levelByCell.end() ? -1 : level->second);
        if (!item) continue;
        platform::SceneObject& object = item->Object();
        object.SetParent(&container);
        // Grid y becomes world z: a mark at (3, 7) puts its prop at (3, 0, 7).
        object.GetTransform().SetPosition({static_cast<float>(mark.Position.x), 0.0f, static_cast<float>(mark.Position.y)});
    }
}

}  // namespace Ostrivale::Game
