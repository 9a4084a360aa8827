/*
 * Holds the name tables as compile-time constants and turns them into the AssetCatalog that
 * references in designer data are looked up in. MakeDefaultAssetCatalog walks the five tables in
 * turn and registers their rows; a FieldReader then reaches such a catalog through its ReadContext
 * while it reads a record. Adding a row makes a name acceptable to the loader, and removing one
 * makes data that still uses it fail to load. The strings are views of literals, so they stay
 * valid for the whole run.
 */
#pragma once
// The canonical names of every template, mesh, material and sprite the designer data
// refers to. The code that builds these assets registers exactly these names; the data
// validator checks references against the catalog made from them. data/README.md lists
// them for designers.
#include "game/settings/asset_catalog.h"

#include <string_view>

namespace Ostrivale::Game::AssetNames {

// Component is the same string a TemplateRef gives as its requirement, such as "Stall" in
// StallData, so the spelling has to agree in both places.
struct TemplateName {
    std::string_view Name;
    std::string_view Component;  // root component; "SceneObject" for plain objects
};

// Several rows may share a root component: the three stall templates are all "Stall", so each one
// suits a field that asks for a Stall. The name tells them apart, the component tells what kind of
// object it is.
inline constexpr TemplateName Templates[] = {
    {"LoadingScreen", "LoadingScreen"},
    {"Hero", "HeroFacade"},
    {"GroundCell", "Ground"},
    {"Bridge", "Bridge"},
    {"FinishPoint", "GoToNextIslandPoint"},
    {"StallSellGems", "Stall"},
    {"StallSellArtifacts", "Stall"},
    {"StallUpgradeInventory", "Stall"},
    {"Coin", "Coin"},
    {"CoinFlowItem", "CoinFlowItem"},
    {"Gem", "Gem"},
    {"BackpackGem", "HeroBackpackGem"},
    {"WayPointFinish", "SceneObject"},
    {"WayPointArtifactStall", "SceneObject"},
    {"WaterTile", "SceneObject"},
    {"TreeRound", "DecorItem"},
    {"TreePine", "DecorItem"},
    {"TreePalm", "DecorItem"},
    {"BoosterButtonMagnet", "BoosterButton"},
    {"BoosterButtonSuperShovel", "BoosterButton"},
    {"BoosterButtonEpicShovel", "BoosterButton"},
    {"BoosterButtonSuperDetector", "BoosterButton"},
    {"BoosterButtonMarkAllTreasures", "BoosterButton"},
    {"BoosterButtonBackpack", "BoosterButton"},
    {"BoosterButtonGemRush", "BoosterButton"},
    {"ShovelSimple", "Shovel"},
    {"ShovelDrill", "Shovel"},
    {"ShovelDouble", "Shovel"},
    {"ShovelSuper", "Shovel"},
    {"DetectorBasic", "Detector"},
    {"DetectorAdvanced", "Detector"},
    {"DetectorSuper", "Detector"},
    {"GroundParticlesSimple", "GroundParticles"},
    {"GroundParticlesDrill", "GroundParticles"},
    {"GroundParticlesDouble", "GroundParticles"},
};

// Chest and artifact templates with what the game reads from them without building them.
inline constexpr Data::TreasureTemplateInfo TreasureTemplates[] = {
    {"ChestWood", "Wooden chest", TreasureType::Chest, TreasureSize::OneCell, 0},
    {"ChestIron", "Iron chest", TreasureType::Chest, TreasureSize::OneCell, 1},
    {"ChestGold", "Golden chest", TreasureType::Chest, TreasureSize::OneCell, 2},
    {"ArtifactVase", "Old vase", TreasureType::Artifact, TreasureSize::OneCell, 0},
    {"ArtifactCompass", "Brass compass", TreasureType::Artifact, TreasureSize::OneCell, 0},
    {"ArtifactHelmet", "Rusty helmet", TreasureType::Artifact, TreasureSize::OneCell, 1},
    {"ArtifactIdol", "Stone idol", TreasureType::Artifact, TreasureSize::OneCell, 1},
    {"ArtifactCrown", "Lost crown", TreasureType::Artifact, TreasureSize::OneCell, 2},
    {"ArtifactAnchor", "Giant anchor", TreasureType::Artifact, TreasureSize::NineCells, 2},
};

// Six shapes for each of two surfaces. The endings after GroundTile and StoneTile match the fields
// of TileMeshPack, so a new surface needs all six names to fill a pack.
inline constexpr std::string_view Meshes[] = {
    "GroundTile",  "GroundTileCorner",  "GroundTileRevCorner",  "GroundTileRevCornerLeft",  "GroundTileRevCornerRight",  "GroundTileSide",
    "StoneTile",   "StoneTileCorner",   "StoneTileRevCorner",   "StoneTileRevCornerLeft",   "StoneTileRevCornerRight",   "StoneTileSide",
};

// Each ground kind has two variants, while each gem colour has four: in the backpack, under the
// ground, shining and normal.
inline constexpr std::string_view Materials[] = {
    "GroundSand01",   "GroundSand02",   "GroundMeadow01", "GroundMeadow02", "GroundClay01",   "GroundClay02",
    "GroundRock01",   "GroundRock02",   "Stone",
    "GemGreenBackpack", "GemGreenUnderGround", "GemGreenShine", "GemGreenNormal",
    "GemBlueBackpack",  "GemBlueUnderGround",  "GemBlueShine",  "GemBlueNormal",
    "GemRedBackpack",   "GemRedUnderGround",   "GemRedShine",   "GemRedNormal",
};

// The seven booster icons end in the same words as the seven BoosterButton templates above, so a
// new booster normally adds a row to both tables.
inline constexpr std::string_view Sprites[] = {
    "IconCoin",
    "IconGemGreen", "IconGemBlue", "IconGemRed",
    "IconBoosterMagnet", "IconBoosterSuperShovel", "IconBoosterEpicShovel", "IconBoosterSuperDetector",
    "IconBoosterMarkAllTreasures", "IconBoosterBackpack", "IconBoosterGemRush",
    "IconMissionCollectCurrency", "IconMissionCollectGems", "IconMissionSellArtifacts", "IconMissionDigUpChest",
    "IconMissionUpgrade", "IconMissionUseBooster",
};

// The catalog of exactly the names above.
inline Data::AssetCatalog MakeDefaultAssetCatalog() {
    Data::AssetCatalog catalog;
    for (const TemplateName& t : Templates) catalog.AddTemplate(t.Name, t.Component);
    // Treasure rows go in whole, because a TreasureTemplateRef takes its level, type and size from
    // the catalog and not from the data.
    for (const Data::TreasureTemplateInfo& t : TreasureTemplates) catalog.AddTreasureTemplate(t);
    for (std::string_view m : Meshes) catalog.AddMesh(m);
    for (std::string_view m : Materials) catalog.AddMaterial(m);
    for (std::string_view s : Sprites) catalog.AddSprite(s);
    // ReadContext keeps the catalog by reference, so the caller must hold this returned object for
    // as long as records are being read.
    return catalog;
}

}  // namespace Ostrivale::Game::AssetNames
