#pragma once
// Registers the coin and the coin-flow item templates.
namespace platform {
class Templates;
}

namespace Ostrivale::Game {

void RegisterCoinTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
