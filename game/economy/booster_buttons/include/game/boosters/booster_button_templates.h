#pragma once
// One buried-button template per booster kind ("BoosterButtonMagnet" ...), each with its
// pop-up and its dig-out bar.
namespace platform {
class Templates;
}

namespace Ostrivale::Game::Boosters {

void RegisterBoosterButtonTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game::Boosters
