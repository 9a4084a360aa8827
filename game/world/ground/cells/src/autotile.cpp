#include "game/ground/autotile.h"

namespace Ostrivale::Game {
namespace {

using platform::Vector2Int;

constexpr Vector2Int kDown{0, -1}, kLeft{-1, 0}, kUp{0, 1}, kRight{1, 0};

struct Pair {
    Vector2Int a, b;
    int angle;
};
// Tried in this order; the first that matches decides.
constexpr Pair kPairs[] = {{kDown, kLeft, 0}, {kLeft, kUp, 90}, {kUp, kRight, 180}, {kRight, kDown, 270}};

TileChoice choice(TileMeshType type, int angle) {
    // Tiles turned by 0 or 180 take the second material, the others the first.
    return TileChoice{type, angle, !(angle == 0 || angle == 180)};
}

}  // namespace

TileChoice ChooseTile(Vector2Int cell, const std::function<bool(Vector2Int)>& hasGround) {
    auto n = [&](Vector2Int d) { return hasGround(cell + d); };
    for (const Pair& p : kPairs)
        if (n(p.a) && n(p.b) && !n(p.a + p.b)) return choice(TileMeshType::RevCornerCenter, p.angle);
    for (const Pair& p : kPairs)
        if (!n(p.a) && !n(p.b)) return choice(TileMeshType::Corner, p.angle);
    if (!n(kDown)) return choice(TileMeshType::Side, 0);
    if (!n(kLeft)) return choice(TileMeshType::Side, 90);
    if (!n(kUp)) return choice(TileMeshType::Side, 180);
    if (!n(kRight)) return choice(TileMeshType::Side, 270);
    return TileChoice{TileMeshType::Top, 0, true};
}

}  // namespace Ostrivale::Game
