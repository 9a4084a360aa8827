#pragma once
// Registers the thrown-earth templates of the three shovel kinds ("GroundParticlesSimple",
// "GroundParticlesDrill", "GroundParticlesDouble"): a GroundParticles root over its
// particle systems, built by code.
namespace platform {
class Templates;
}

namespace Ostrivale::Game {

void RegisterGroundColorsTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
