#pragma once
// The gem template: a small solid sphere with a ground sensor and the gem model.
namespace platform {
class AssetRegistry;
class Templates;
}

namespace Ostrivale::Game {

// The gem looks the gem settings name (buried, dug out, in the backpack).
void RegisterGemAssets(platform::AssetRegistry& assets);
void RegisterGemTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
