#pragma once

namespace Ostrivale::Game {

// What the hero is doing, as the mode panel holds it.
enum class HeroState { Unknow = 0, Digging = 1, Detector = 2, Nothing = 3, Carrying = 4 };

}  // namespace Ostrivale::Game
