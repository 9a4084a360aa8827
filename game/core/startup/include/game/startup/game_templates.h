#pragma once
// Registers the templates of the project-level objects (loading screen, managers).
namespace platform {
class Templates;
}

namespace Ostrivale::Game {

void RegisterProjectTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
