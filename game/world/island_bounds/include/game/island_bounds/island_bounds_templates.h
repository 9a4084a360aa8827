#pragma once
// Registers the water tile template ("WaterTile"): a 1 x 1 water plane centred on its
// origin, built by code; the water builder scales it to 10 x 10.
namespace platform {
class Templates;
}

namespace Ostrivale::Game {

void RegisterIslandBoundsTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
