#pragma once
// One buried-button template per booster kind ("BoosterButtonMagnet" ...), each with its
// pop-up, the treasures' dig-progress rays and marks, and their bar.
#include "game/boosters/booster.h"

#include <string>

namespace platform {
class SceneObject;
class Templates;
}

namespace Ostrivale::Game::Boosters {

void RegisterBoosterButtonTemplates(platform::Templates& templates);

// One kind's button on `root`: the button, its pop-up (Free: the icon to tap), its rays and its bar.
void BuildBoosterButton(platform::SceneObject& root, BoosterTag tag, const std::string& icon);

}  // namespace Ostrivale::Game::Boosters
