#pragma once
// The hero template: a code builder whose tunables come from the hero settings.
#include "game/settings/common_settings.h"
#include "game/settings/inventory_settings.h"

namespace platform {
class Templates;
}

namespace Ostrivale::Game {

void RegisterHeroTemplates(platform::Templates& templates, const HeroSettings& heroSettings,
                           const CommonSettings& commonSettings, const Inventory::ShovelDataCollection& shovels);

}  // namespace Ostrivale::Game
