#pragma once
// Physics layers of the game's objects. The designer masks of PhysicsSettings refer to
// these bits (GroundMask 256 is the ground layer).
namespace Ostrivale::Game::Layers {

inline constexpr int Default = 0;
inline constexpr int Hero = 3;
inline constexpr int Trigger = 4;
inline constexpr int Bounds = 6;
inline constexpr int Ground = 8;
inline constexpr int Gem = 9;
inline constexpr int Treasure = 10;
// Zones and pick-ups the hero's sensors look for, each on its own layer so that every
// sensor sees its own kind only.
inline constexpr int Decor = 11;
inline constexpr int TreasureZone = 12;
inline constexpr int StallZone = 13;
inline constexpr int UnlockZone = 14;
inline constexpr int Coin = 15;
inline constexpr int GemBox = 25;
// The thin mark just below the surface over a buried treasure: only the dig-start rays
// look for it, and the ground hides it from them until the ground over it is dug away.
inline constexpr int DigMark = 16;
// Coin bodies bounce on the ground but pass through one another and the hero; they keep
// off the dig mark's layer so that a coin lying over a buried treasure never answers its rays.
inline constexpr int CoinBody = 17;

namespace Detail {
inline constexpr int All[] = {Default,    Hero, Trigger, Bounds, Ground, Gem, Treasure, Decor, TreasureZone, StallZone,
                              UnlockZone, Coin, GemBox,  DigMark, CoinBody};
constexpr bool AllDistinct() {
    for (int a : All) {
        int seen = 0;
        for (int b : All) seen += a == b;
        if (seen != 1 || a < 0 || a > 31) return false;
    }
    return true;
}
}  // namespace Detail
// Layers are bits of masks: two kinds on one layer would answer each other's rays and sensors.
static_assert(Detail::AllDistinct(), "every kind of object needs a layer of its own");

}  // namespace Ostrivale::Game::Layers
