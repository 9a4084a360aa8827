/*
 * Adds an object named "DevTools" to the active scene on construction, or nothing without one.
 */
#include "game/services/dev_tools.h"

#include "platform/runtime/engine.h"

namespace Ostrivale::Game {

LoadDevTools::LoadDevTools(platform::Engine& engine) {
    if (platform::Scene* scene = engine.ActiveScene()) scene->CreateObject("DevTools");
}

}  // namespace Ostrivale::Game
