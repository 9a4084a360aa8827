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

}  // namespace Ostrivale::Game::Layers
