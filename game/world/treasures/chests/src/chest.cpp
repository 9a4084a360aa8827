/*
 * Makes a chest by handing the shared treasure instantiation its cell, parent, position and the
 * error code for a template without one.
 */
#include "game/treasures/chest.h"

#include "game/treasures/treasure_instantiate.h"

namespace Ostrivale::Game {

Chest* Chest::Factory::Create(std::string_view templateName, platform::Vector2Int cell, platform::SceneObject* parent,
                              platform::Vector3 worldPosition) {
    return InstantiateTreasure<Chest>(_engine, templateName, cell, parent, worldPosition, "ERROR#chs1notachest");
}

}  // namespace Ostrivale::Game
