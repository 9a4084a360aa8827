/*
 * Builds the coloured low-detail meshes for a game's hero, pickups, chests, stalls, bridges,
 * plants and tools. Apart from the water tile, which fills its vertex, normal and triangle arrays
 * directly, a function makes a local MeshBuilder, adds simple shapes to it and returns the named
 * result, so no state carries over between meshes. A colour or placement applies to the shapes
 * added after it until it is changed, so the order of calls matters. Kind, level, variant and
 * length arguments select colours, shapes or counts along the way.
 */
#include "platform/shapes/stand_in_models.h"

#include "platform/shapes/mesh_builder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::shapes {
namespace {

Color rgb(int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }

const Color White = rgb(255, 255, 255);
const Color Gold = rgb(250, 196, 40);
const Color DarkGold = rgb(205, 150, 30);
const Color Wood = rgb(150, 96, 52);
const Color DarkWood = rgb(104, 64, 36);
const Color Iron = rgb(110, 114, 124);
const Color DarkIron = rgb(62, 64, 72);
const Color Leaf = rgb(70, 168, 66);
const Color DarkLeaf = rgb(38, 118, 58);
const Color Bark = rgb(118, 78, 46);
const Color Skin = rgb(246, 196, 150);

}  // namespace

// The origin is on the ground between the feet: boots centred at y 0.05 and 0.1 high put the soles
// at y 0. The figure faces +z, where the eyes are. Parts overlap a little so that no gaps show.
Mesh HeroMesh() {
    MeshBuilder b;
    const Color trousers = rgb(52, 82, 160), shirt = rgb(240, 126, 40), cap = rgb(220, 44, 52), boots = rgb(70, 48, 32);
    b.SetColor(boots);
    b.AddBox({-0.11f, 0.05f, 0.02f}, {0.15f, 0.1f, 0.24f});
    b.AddBox({0.11f, 0.05f, 0.02f}, {0.15f, 0.1f, 0.24f});
    b.SetColor(trousers);
    b.AddBox({-0.11f, 0.27f, 0.0f}, {0.14f, 0.36f, 0.16f});
    b.AddBox({0.11f, 0.27f, 0.0f}, {0.14f, 0.36f, 0.16f});
    b.SetColor(shirt);
    b.AddBox({0.0f, 0.62f, 0.0f}, {0.42f, 0.38f, 0.24f});
    // The arm is centred on its own origin, so the 8 degree tilt turns it about its middle. The
    // lower end, 0.17 down, moves out by 0.17 * sin 8 = 0.024 to about x -0.294, where the hand at
    // x -0.29 meets it. Change them together.
    b.SetPlacement(Placement({-0.27f, 0.64f, 0.0f}, {0.0f, 0.0f, -8.0f}));
    b.AddBox({0.0f, 0.0f, 0.0f}, {0.11f, 0.34f, 0.12f});
    b.SetPlacement(Placement({0.27f, 0.64f, 0.0f}, {0.0f, 0.0f, 8.0f}));
    b.AddBox({0.0f, 0.0f, 0.0f}, {0.11f, 0.34f, 0.12f});
    b.ResetPlacement();
    b.SetColor(Skin);
    b.AddBox({-0.29f, 0.43f, 0.0f}, {0.09f, 0.09f, 0.09f});
    b.AddBox({0.29f, 0.43f, 0.0f}, {0.09f, 0.09f, 0.09f});
    b.AddSphere({0.0f, 0.94f, 0.0f}, 0.17f, 5, 8);
    b.SetColor(rgb(30, 30, 40));
    b.AddBox({-0.06f, 0.97f, 0.155f}, {0.04f, 0.05f, 0.03f});
    b.AddBox({0.06f, 0.97f, 0.155f}, {0.04f, 0.05f, 0.03f});
    b.SetColor(cap);
    b.AddFrustum({0.0f, 1.02f, 0.0f}, 0.18f, 0.15f, 0.1f, 10);
    b.AddBox({0.0f, 1.04f, 0.17f}, {0.26f, 0.025f, 0.16f});
    b.SetColor(rgb(130, 86, 50));
    b.AddBox({0.0f, 0.62f, -0.19f}, {0.32f, 0.34f, 0.14f});
    return b.Build("Hero");
}

Mesh GemMesh() {
    MeshBuilder b;
    b.SetColor(White);
    b.AddCutGem({0.0f, 0.0f, 0.0f}, 0.18f, 0.08f, 0.2f, 8);
    return b.Build("Gem");
}

Mesh CoinMesh() {
    MeshBuilder b;
    // The quarter turn about x points the coin's axis along z, so it stands on its rim. The shapes
    // below are written as if it lay flat, with y as thickness.
    b.SetPlacement(Placement({0.0f, 0.0f, 0.0f}, {90.0f, 0.0f, 0.0f}));
    b.SetColor(Gold);
    b.AddCylinder({0.0f, -0.025f, 0.0f}, 0.2f, 0.05f, 14);
    b.SetColor(DarkGold);
    b.AddRing({0.0f, 0.0f, 0.0f}, 0.15f, 0.065f, 14);
    b.AddBox({0.0f, 0.0f, 0.0f}, {0.05f, 0.065f, 0.16f});
    return b.Build("Coin");
}

// The shape is the same for all kinds; branches replace the wooden colours. Iron keeps the gold
// lock because its branch leaves lock alone, and a kind matching neither branch comes out as wood.
Mesh ChestMesh(ChestKind kind) {
    Color body = Wood, lid = DarkWood, band = DarkIron, lock = Gold;
    if (kind == ChestKind::Iron) {
        body = Iron;
        lid = rgb(90, 94, 104);
        band = DarkIron;
    } else if (kind == ChestKind::Gold) {
        body = Gold;
        lid = DarkGold;
        band = rgb(170, 40, 40);
        lock = rgb(250, 240, 200);
    }
    MeshBuilder b;
    b.SetColor(body);
    b.AddBox({0.0f, 0.23f, 0.0f}, {0.8f, 0.46f, 0.56f});
    b.SetColor(lid);
    // Frusta grow along y, so the turn about z lays this one along x, from -0.41 to 0.41. Its axis
    // is at y 0.46, the top of the body, so the lower half is hidden and the upper half forms the
    // rounded lid.
    b.SetPlacement(Placement({0.0f, 0.46f, 0.0f}, {0.0f, 0.0f, 90.0f}, {1.0f, 1.0f, 1.0f}));
    b.AddFrustum({0.0f, -0.41f, 0.0f}, 0.29f, 0.29f, 0.82f, 8);
    b.ResetPlacement();
    b.SetColor(band);
    // A band is a box around the body and a short drum around the lid. Both are slightly larger
    // than what they wrap, 0.58 against 0.56 deep and 0.305 against 0.29 in radius, or the band
    // would not show.
    for (float x : {-0.26f, 0.26f}) {
        b.AddBox({x, 0.23f, 0.0f}, {0.07f, 0.47f, 0.58f});
        b.SetPlacement(Placement({x, 0.46f, 0.0f}, {0.0f, 0.0f, 90.0f}));
        b.AddFrustum({0.0f, -0.035f, 0.0f}, 0.305f, 0.305f, 0.07f, 8);
        b.ResetPlacement();
    }
    b.SetColor(lock);
    b.AddBox({0.0f, 0.44f, 0.29f}, {0.12f, 0.16f, 0.05f});
    return b.Build("Chest");
}

// The cases return meshes with names of their own. A kind that matches no case reaches the last
// return with nothing added, under the plain name Artifact.
Mesh ArtifactMesh(ArtifactKind kind) {
    MeshBuilder b;
    switch (kind) {
        case ArtifactKind::Vase: {
            const Color clay = rgb(200, 104, 60);
            b.SetColor(clay);
            b.AddFrustum({0.0f, 0.0f, 0.0f}, 0.11f, 0.2f, 0.22f, 10);
            b.AddFrustum({0.0f, 0.22f, 0.0f}, 0.2f, 0.08f, 0.2f, 10);
            b.SetColor(rgb(60, 40, 30));
            b.AddFrustum({0.0f, 0.17f, 0.0f}, 0.205f, 0.205f, 0.05f, 10);
            b.SetColor(clay);
            b.AddFrustum({0.0f, 0.42f, 0.0f}, 0.07f, 0.12f, 0.1f, 10);
            return b.Build("ArtifactVase");
        }
        case ArtifactKind::Compass: {
            b.SetColor(rgb(196, 150, 70));
            b.AddCylinder({0.0f, 0.0f, 0.0f}, 0.24f, 0.07f, 14);
            b.SetColor(rgb(236, 230, 210));
            b.AddCylinder({0.0f, 0.07f, 0.0f}, 0.19f, 0.01f, 14);
            b.SetColor(rgb(210, 40, 40));
            // The needle is at y 0.085, just above the dial's top at 0.07 + 0.01 = 0.08, so the
            // surfaces do not coincide. The second triangle is the first turned half round, not
            // mirrored, which keeps both clockwise seen from above; swapping two corners would
            // make one face down.
            b.AddPolygon({{-0.04f, 0.085f, 0.0f}, {0.0f, 0.085f, 0.17f}, {0.04f, 0.085f, 0.0f}});
            b.SetColor(rgb(40, 40, 60));
            b.AddPolygon({{0.04f, 0.085f, 0.0f}, {0.0f, 0.085f, -0.17f}, {-0.04f, 0.085f, 0.0f}});
            b.SetColor(rgb(196, 150, 70));
            b.AddRing({0.0f, 0.07f, 0.27f}, 0.05f, 0.025f, 8);
            return b.Build("ArtifactCompass");
        }
        case ArtifactKind::Helmet: {
            const Color rust = rgb(150, 90, 60);
            b.SetColor(rust);
            b.AddEllipsoid({0.0f, 0.1f, 0.0f}, {0.22f, 0.26f, 0.26f}, 6, 10);
            b.SetColor(rgb(120, 70, 48));
            b.AddRing({0.0f, 0.1f, 0.0f}, 0.27f, 0.07f, 12);
            b.SetColor(rgb(200, 50, 40));
            b.AddBox({0.0f, 0.38f, 0.0f}, {0.05f, 0.1f, 0.36f});
            return b.Build("ArtifactHelmet");
        }
        case ArtifactKind::Idol: {
            const Color stone = rgb(134, 150, 120);
            b.SetColor(stone);
            b.AddBox({0.0f, 0.16f, 0.0f}, {0.3f, 0.32f, 0.24f});
            b.AddBox({0.0f, 0.44f, 0.0f}, {0.26f, 0.24f, 0.22f});
            b.SetColor(rgb(230, 200, 60));
            b.AddBox({-0.06f, 0.47f, 0.115f}, {0.06f, 0.04f, 0.02f});
            b.AddBox({0.06f, 0.47f, 0.115f}, {0.06f, 0.04f, 0.02f});
            b.SetColor(rgb(90, 100, 80));
            b.AddBox({0.0f, 0.38f, 0.115f}, {0.12f, 0.03f, 0.02f});
            b.AddBox({0.0f, 0.6f, 0.0f}, {0.32f, 0.06f, 0.26f});
            return b.Build("ArtifactIdol");
        }
        case ArtifactKind::Crown: {
            b.SetColor(Gold);
            b.AddRing({0.0f, 0.07f, 0.0f}, 0.19f, 0.05f, 12);
            b.AddFrustum({0.0f, 0.0f, 0.0f}, 0.215f, 0.215f, 0.14f, 12);
            for (int i = 0; i < 6; ++i) {
                const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 6.0f;
                const Vector3 at{std::sin(a) * 0.19f, 0.14f, std::cos(a) * 0.19f};
                b.SetColor(Gold);
                b.AddFrustum(at, 0.045f, 0.0f, 0.14f, 5);
                b.SetColor(i % 2 == 0 ? rgb(220, 30, 60) : rgb(40, 120, 230));
                // The jewel sits 0.03 outward from the spike's foot and 0.07 below it: radius
                // 0.22, y 0.07, halfway up the band. The band's radius is 0.215, so roughly half
                // the ball shows.
                b.AddSphere(at + Vector3{std::sin(a) * 0.03f, -0.07f, std::cos(a) * 0.03f}, 0.03f, 3, 5);
            }
            return b.Build("ArtifactCrown");
        }
        case ArtifactKind::Anchor: {
            const Color metal = rgb(84, 90, 104);
            b.SetColor(metal);
            b.AddBox({0.0f, 0.12f, 0.0f}, {0.18f, 0.18f, 2.2f});
            b.AddBox({0.0f, 0.12f, 0.85f}, {1.1f, 0.16f, 0.14f});
            b.AddRing({0.0f, 0.12f, 1.25f}, 0.18f, 0.07f, 10);
            // Turned 40 degrees about y, the arm's outer end lies near x -0.55 - 0.4 * sin 40 =
            // -0.81 and z -0.85 + 0.4 * cos 40 = -0.54. The cones below are placed at x -0.82 and
            // 0.82, z -0.55 to cap these ends, so they must follow any change here.
            b.SetPlacement(Placement({-0.55f, 0.12f, -0.85f}, {0.0f, -40.0f, 0.0f}));
            b.AddBox({0.0f, 0.0f, 0.0f}, {0.14f, 0.16f, 0.8f});
            b.SetPlacement(Placement({0.55f, 0.12f, -0.85f}, {0.0f, 40.0f, 0.0f}));
            b.AddBox({0.0f, 0.0f, 0.0f}, {0.14f, 0.16f, 0.8f});
            b.ResetPlacement();
            b.SetColor(rgb(64, 68, 80));
            for (float x : {-0.82f, 0.82f}) {
                b.SetPlacement(Placement({x, 0.12f, -0.55f}, {90.0f, 0.0f, 0.0f}));
                b.AddFrustum({0.0f, 0.0f, 0.0f}, 0.14f, 0.0f, 0.32f, 4);
            }
            return b.Build("ArtifactAnchor");
        }
    }
    return b.Build("Artifact");
}

Mesh StallMesh(StallKind kind) {
    Color signColor = rgb(60, 180, 90), awningA = rgb(240, 240, 235), awningB = rgb(60, 180, 90);
    if (kind == StallKind::SellArtifacts) signColor = awningB = rgb(150, 80, 200);
    if (kind == StallKind::UpgradeInventory) signColor = awningB = rgb(60, 120, 230);
    MeshBuilder b;
    b.SetColor(Wood);
    b.AddBox({0.0f, 0.45f, 0.6f}, {2.4f, 0.9f, 0.6f});
    b.SetColor(DarkWood);
    b.AddBox({0.0f, 0.93f, 0.65f}, {2.5f, 0.08f, 0.74f});
    for (float x : {-1.1f, 1.1f})
        for (float z : {-0.7f, 0.85f}) b.AddBox({x, 1.1f, z}, {0.12f, 2.2f, 0.12f});
    b.AddBox({0.0f, 0.6f, -0.75f}, {2.3f, 1.2f, 0.1f});
    // A striped awning sloping down toward the front.
    const int stripes = 8;
    for (int i = 0; i < stripes; ++i) {
        b.SetColor(i % 2 == 0 ? awningA : awningB);
        const float width = 2.6f / static_cast<float>(stripes);
        // The 0.5 gives the stripe's middle, since boxes are placed by their centre. With a width
        // of 0.325 the centres run from -1.1375 to 1.1375, and the outer edges land on -1.3 and
        // 1.3.
        const float x = -1.3f + width * (static_cast<float>(i) + 0.5f);
        b.SetPlacement(Placement({x, 2.3f, 0.1f}, {-18.0f, 0.0f, 0.0f}));
        b.AddBox({0.0f, 0.0f, 0.0f}, {width, 0.08f, 2.0f});
    }
    b.ResetPlacement();
    b.SetColor(signColor);
    b.AddBox({0.0f, 2.75f, -0.3f}, {1.4f, 0.5f, 0.1f});
    b.SetColor(White);
    // The goods are fitted to two heights: the sign ends at y 2.75 + 0.25 = 3.0 and the counter at
    // 0.93 + 0.04 = 0.97. Moving either means moving what stands on it.
    switch (kind) {
        case StallKind::SellGems:
            b.SetColor(rgb(80, 240, 130));
            b.AddCutGem({0.0f, 3.3f, -0.3f}, 0.3f, 0.12f, 0.3f, 8);
            b.SetColor(rgb(60, 150, 255));
            b.AddCutGem({-0.5f, 1.08f, 0.6f}, 0.15f, 0.06f, 0.14f, 6);
            b.SetColor(rgb(240, 70, 90));
            b.AddCutGem({0.4f, 1.08f, 0.6f}, 0.15f, 0.06f, 0.14f, 6);
            break;
        case StallKind::SellArtifacts:
            b.SetColor(rgb(200, 104, 60));
            b.AddFrustum({0.0f, 3.0f, -0.3f}, 0.15f, 0.28f, 0.3f, 8);
            b.AddFrustum({0.0f, 3.3f, -0.3f}, 0.28f, 0.1f, 0.3f, 8);
            b.SetColor(Gold);
            b.AddBox({0.5f, 1.05f, 0.6f}, {0.3f, 0.15f, 0.3f});
            break;
        case StallKind::UpgradeInventory:
            b.SetColor(rgb(200, 200, 210));
            b.SetPlacement(Placement({0.0f, 3.35f, -0.3f}, {0.0f, 0.0f, 40.0f}));
            b.AddBox({0.0f, 0.0f, 0.0f}, {0.12f, 0.8f, 0.12f});
            b.SetPlacement(Placement({0.0f, 3.35f, -0.3f}, {0.0f, 0.0f, -40.0f}));
            b.AddBox({0.0f, 0.0f, 0.0f}, {0.12f, 0.8f, 0.12f});
            b.ResetPlacement();
            b.SetColor(Gold);
            b.AddBox({-0.5f, 1.05f, 0.6f}, {0.3f, 0.15f, 0.3f});
            break;
    }
    return b.Build("Stall");
}

Mesh BridgeMesh(float length) {
    // The bridge runs from z 0 along +z. This limit also catches zero and negative lengths, and
    // 0.5 still yields two planks and two posts per side.
    length = std::max(length, 0.5f);
    MeshBuilder b;
    // The count is rounded, then step stretches or shrinks to fill the length exactly: 3.1 gives
    // lround(12.4) = 12 planks with a step of about 0.258. Boxes take 0.9 of a step, leaving gaps.
    const int planks = std::max(2, static_cast<int>(std::lround(length / 0.25f)));
    const float step = length / static_cast<float>(planks);
    for (int i = 0; i < planks; ++i) {
        b.SetColor(i % 2 == 0 ? Wood : rgb(170, 112, 64));
        b.AddBox({0.0f, -0.05f, step * (static_cast<float>(i) + 0.5f)}, {1.6f, 0.1f, step * 0.9f});
    }
    b.SetColor(DarkWood);
    b.AddBox({-0.65f, -0.14f, length * 0.5f}, {0.12f, 0.1f, length});
    b.AddBox({0.65f, -0.14f, length * 0.5f}, {0.12f, 0.1f, length});
    // Posts stand at both ends and about one unit apart: 3.1 gives lround(3.1) + 1 = 4, at z 0,
    // 1.03, 2.07 and 3.1. Fewer than two would make the division by posts - 1 fail.
    const int posts = std::max(2, static_cast<int>(std::lround(length / 1.0f)) + 1);
    for (int i = 0; i < posts; ++i) {
        const float z = length * static_cast<float>(i) / static_cast<float>(posts - 1);
        b.AddBox({-0.78f, 0.3f, z}, {0.1f, 0.7f, 0.1f});
        b.AddBox({0.78f, 0.3f, z}, {0.1f, 0.7f, 0.1f});
    }
    b.SetColor(rgb(214, 186, 130));
    b.AddBox({-0.78f, 0.6f, length * 0.5f}, {0.05f, 0.05f, length});
    b.AddBox({0.78f, 0.6f, length * 0.5f}, {0.05f, 0.05f, length});
    return b.Build("Bridge");
}

Mesh TreeMesh(TreeKind kind) {
    MeshBuilder b;
    switch (kind) {
        case TreeKind::Round:
            b.SetColor(Bark);
            b.AddFrustum({0.0f, 0.0f, 0.0f}, 0.14f, 0.1f, 1.1f, 6);
            b.SetColor(Leaf);
            b.AddSphere({0.0f, 1.55f, 0.0f}, 0.72f, 4, 7);
            b.SetColor(rgb(90, 186, 76));
            b.AddSphere({0.3f, 1.95f, 0.15f}, 0.42f, 3, 6);
            return b.Build("TreeRound");
        case TreeKind::Pine:
            b.SetColor(Bark);
            b.AddFrustum({0.0f, 0.0f, 0.0f}, 0.13f, 0.1f, 0.7f, 6);
            b.SetColor(DarkLeaf);
            // The cones span y 0.5 to 1.6, 1.1 to 2.1 and 1.7 to 2.6, so a lower tip is hidden
            // inside the cone above.
            b.AddFrustum({0.0f, 0.5f, 0.0f}, 0.75f, 0.0f, 1.1f, 7);
            b.SetColor(rgb(44, 132, 64));
            b.AddFrustum({0.0f, 1.1f, 0.0f}, 0.58f, 0.0f, 1.0f, 7);
            b.SetColor(rgb(52, 148, 70));
            b.AddFrustum({0.0f, 1.7f, 0.0f}, 0.4f, 0.0f, 0.9f, 7);
            return b.Build("TreePine");
        case TreeKind::Palm: {
            b.SetColor(rgb(168, 128, 80));
            Vector3 base{0.0f, 0.0f, 0.0f};
            const int segments = 6;
            for (int i = 0; i < segments; ++i) {
                const float lean = 4.0f * static_cast<float>(i);
                b.SetPlacement(Placement(base, {lean, 0.0f, 0.0f}));
                b.AddFrustum({0.0f, 0.0f, 0.0f}, 0.13f - 0.01f * static_cast<float>(i), 0.12f - 0.01f * static_cast<float>(i), 0.42f, 6);
                // The next segment starts 0.4 along this one's tilted axis, while the segment is
                // 0.42 long, so the two overlap and the bend shows no gap. After leans of 0 to 20
                // degrees, base ends near (0, 2.35, 0.41), where the nuts and leaves are attached.
                base += Vector3(math::FromEuler({lean, 0.0f, 0.0f}) * Vector3{0.0f, 0.4f, 0.0f});
            }
            b.ResetPlacement();
            b.SetColor(rgb(120, 80, 40));
            b.AddSphere(base + Vector3{0.08f, -0.08f, 0.06f}, 0.08f, 3, 5);
            b.AddSphere(base + Vector3{-0.08f, -0.08f, 0.0f}, 0.08f, 3, 5);
            for (int i = 0; i < 7; ++i) {
                const float yaw = 360.0f * static_cast<float>(i) / 7.0f;
                b.SetColor(i % 2 == 0 ? Leaf : rgb(96, 184, 70));
                b.SetPlacement(Placement(base, {25.0f, yaw, 0.0f}));
                // Centring the box half its length out puts its inner end on the trunk's tip, so
                // the rotation swings the leaf around that point.
                b.AddBox({0.0f, 0.0f, 0.5f}, {0.28f, 0.04f, 1.0f});
            }
            return b.Build("TreePalm");
        }
    }
    return b.Build("Tree");
}

Mesh StoneMesh(int variant) {
    MeshBuilder b;
    // The C++ remainder keeps the sign of its left operand, hence the second step: -1 gives -1,
    // then 2. Any int maps to 0, 1 or 2, and equal variants give equal stones.
    const int v = ((variant % 3) + 3) % 3;
    b.SetColor(rgb(140, 140, 150));
    b.SetPlacement(Placement({0.0f, 0.0f, 0.0f}, {0.0f, 30.0f * static_cast<float>(v), 0.0f}));
    b.AddEllipsoid({0.0f, 0.15f, 0.0f}, {0.45f, 0.32f, 0.38f}, 3, 6);
    b.SetColor(rgb(120, 122, 132));
    if (v == 0) b.AddEllipsoid({0.28f, 0.1f, 0.2f}, {0.22f, 0.18f, 0.2f}, 3, 5);
    if (v == 1) b.AddEllipsoid({-0.25f, 0.32f, -0.1f}, {0.2f, 0.2f, 0.22f}, 3, 5);
    if (v == 2) {
        b.AddEllipsoid({0.3f, 0.08f, -0.25f}, {0.18f, 0.14f, 0.16f}, 3, 5);
        b.AddEllipsoid({-0.3f, 0.06f, 0.25f}, {0.15f, 0.12f, 0.14f}, 3, 5);
    }
    return b.Build("Stone");
}

Mesh ShovelMesh(int level) {
    // Levels out of range take the nearest end, which keeps blade[l] inside its four entries.
    // Change the limit and the array together.
    const int l = std::clamp(level, 0, 3);
    const Color blade[] = {rgb(170, 174, 184), rgb(230, 160, 40), rgb(90, 200, 230), rgb(220, 60, 200)};
    MeshBuilder b;
    b.SetColor(Bark);
    b.AddCylinder({0.0f, -0.3f, 0.0f}, 0.025f, 0.9f, 6);
    b.SetColor(DarkWood);
    b.AddBox({0.0f, 0.6f, 0.0f}, {0.18f, 0.04f, 0.04f});
    b.SetColor(blade[l]);
    if (l == 1) {
        // The half turn flips the cone, so it narrows from the shaft's lower end at y -0.3 to a
        // tip at -0.65.
        b.SetPlacement(Placement({0.0f, -0.3f, 0.0f}, {180.0f, 0.0f, 0.0f}));
        b.AddFrustum({0.0f, 0.0f, 0.0f}, 0.1f, 0.0f, 0.35f, 6);
        b.ResetPlacement();
    } else {
        const float width = l == 2 ? 0.38f : 0.24f;
        b.AddBox({0.0f, -0.45f, 0.0f}, {width, 0.3f, 0.03f});
        if (l == 3) {
            b.SetColor(Gold);
            b.AddBox({0.0f, -0.3f, 0.0f}, {0.3f, 0.05f, 0.05f});
        }
    }
    return b.Build("Shovel");
}

Mesh DetectorMesh(int level) {
    const int l = std::clamp(level, 0, 2);
    const Color coil[] = {rgb(60, 170, 230), rgb(240, 170, 40), rgb(220, 60, 200)};
    MeshBuilder b;
    b.SetColor(DarkIron);
    b.AddCylinder({0.0f, -0.45f, 0.0f}, 0.02f, 0.9f, 6);
    b.SetColor(rgb(40, 40, 48));
    b.AddBox({0.0f, 0.3f, 0.05f}, {0.1f, 0.14f, 0.1f});
    b.SetColor(coil[l]);
    b.AddRing({0.0f, -0.47f, 0.08f}, 0.16f + 0.03f * static_cast<float>(l), 0.04f, 12);
    return b.Build("Detector");
}

Mesh FinishFlagMesh() {
    MeshBuilder b;
    b.SetColor(rgb(240, 240, 240));
    b.AddCylinder({0.0f, 0.0f, 0.0f}, 0.6f, 0.08f, 16);
    b.SetColor(rgb(250, 200, 40));
    b.AddRing({0.0f, 0.06f, 0.0f}, 0.55f, 0.08f, 16);
    b.SetColor(rgb(120, 120, 130));
    b.AddCylinder({0.0f, 0.08f, 0.0f}, 0.04f, 2.0f, 6);
    b.SetColor(rgb(230, 50, 60));
    b.AddBox({0.35f, 1.8f, 0.0f}, {0.66f, 0.4f, 0.03f});
    return b.Build("FinishFlag");
}

Mesh WaterTileMesh() {
    constexpr int cells = 8;
    std::vector<Vector3> positions, normals;
    std::vector<std::uint32_t> triangles;
    for (int z = 0; z <= cells; ++z)
        for (int x = 0; x <= cells; ++x) {
            positions.push_back({static_cast<float>(x) / cells - 0.5f, 0.0f, static_cast<float>(z) / cells - 0.5f});
            normals.push_back(math::Up);
        }
    // Must match the loops above: x runs fastest, with cells + 1 vertices to a row, 81 in all.
    // Cells share corners, so the first one uses vertices 0, 1, 9 and 10 and makes triangles 0, 9,
    // 10 and 0, 10, 1.
    auto index = [](int x, int z) { return static_cast<std::uint32_t>(z * (cells + 1) + x); };
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            // Clockwise seen from above: (x,z) -> (x,z+1) -> (x+1,z+1).
            triangles.insert(triangles.end(), {index(x, z), index(x, z + 1), index(x + 1, z + 1)});
            triangles.insert(triangles.end(), {index(x, z), index(x + 1, z + 1), index(x + 1, z)});
        }
    Mesh mesh;
    mesh.SetName("WaterTile");
    mesh.SetVertices(positions);
    mesh.SetNormals(normals);
    mesh.SetTriangles(triangles);
    return mesh;
}

}  // namespace platform::shapes
