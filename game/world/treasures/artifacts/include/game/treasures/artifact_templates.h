#pragma once
// The artifact templates of the islands' artifact collections.
namespace platform {
class Templates;
}

namespace Ostrivale::Game {

void RegisterArtifactTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
