#pragma once
// Registers the decor templates the island data names ("TreeRound", "TreePine",
// "TreePalm"): a DecorItem root with a ground patch, the tree and the sensor object the
// hero's decor sensor reports, built by code.
namespace platform {
class Templates;
}

namespace Ostrivale::Game {

void RegisterDecorTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
