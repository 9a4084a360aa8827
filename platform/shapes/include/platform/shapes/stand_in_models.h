#pragma once
// Code-made stand-ins for the game's models, each recognisable at a glance. Sizes are in
// world units (one ground cell is 1 x 1); a model stands on its origin and faces +z.
// Colours are vertex colours, so the plain "Model" material shows them as made and a
// tinted material (gems) multiplies them.
#include "platform/mesh/mesh.h"

namespace platform::shapes {

enum class ChestKind { Wood, Iron, Gold };
enum class ArtifactKind { Vase, Compass, Helmet, Idol, Crown, Anchor };
enum class StallKind { SellGems, SellArtifacts, UpgradeInventory };
enum class TreeKind { Round, Pine, Palm };

Mesh HeroMesh();                       // about 1.1 tall, cap peak and eyes toward +z
Mesh GemMesh();                        // white cut gem about 0.36 across, centred
Mesh CoinMesh();                       // gold coin standing upright, face toward +z
Mesh ChestMesh(ChestKind kind);        // about 0.8 x 0.7 x 0.6, lock at the front
Mesh ArtifactMesh(ArtifactKind kind);  // one cell; the anchor spans three
Mesh StallMesh(StallKind kind);        // 2.4 wide booth, counter at the front, sign on top
Mesh BridgeMesh(float length);         // planks with rails from z = 0 to z = length, 1.6 wide
Mesh TreeMesh(TreeKind kind);          // 2 to 3 tall
Mesh StoneMesh(int variant);           // a rock of about one cell, sunk a little; variants differ in shape
Mesh ShovelMesh(int level);            // level 0..3: plain, drill, double, super; blade at -y
Mesh DetectorMesh(int level);          // level 0..2; the search coil at -y
Mesh FinishFlagMesh();                 // a flag on a pole over a round pad
Mesh WaterTileMesh();                  // a 1 x 1 plane centred on the origin, finely divided for waves

}  // namespace platform::shapes
