#pragma once
// The ground materials the designer data names ("GroundSand01" ... "GroundRock02"),
// built by code: base colour, toon specular and the five colour layers of the ground
// shader, from the top soil (layer 5) down to the bedrock colour (layer 1).
namespace Ostrivale::Game {

class MaterialLibrary;

void RegisterGroundMaterials(MaterialLibrary& library);

}  // namespace Ostrivale::Game
