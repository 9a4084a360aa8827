#pragma once
// Registers one stall template per stall kind, each with its pay-in zone, and the gem
// stall's price-list row.
namespace platform {
class Templates;
}

namespace Ostrivale::Game {

void RegisterStallTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
