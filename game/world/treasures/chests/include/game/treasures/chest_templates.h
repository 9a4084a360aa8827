#pragma once
// The chest templates of the designer's chest collection.
namespace platform {
class Templates;
}

namespace Ostrivale::Game {

void RegisterChestTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
