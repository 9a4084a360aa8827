#pragma once
// The ground's assets made by code: the six tile meshes, the floor plate, the ground
// materials with their height colour layers, and the ground cell template.
namespace platform {
class AssetRegistry;
class Templates;
}  // namespace platform

namespace Ostrivale::Game {

void RegisterGroundAssets(platform::AssetRegistry& assets, float groundDeep);
void RegisterGroundTemplates(platform::Templates& templates, const platform::AssetRegistry& assets);

}  // namespace Ostrivale::Game
