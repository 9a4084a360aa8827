#pragma once
// The ground shader's colour layers: layer n (1..5) has a depth threshold and a colour,
// "_PositionThreshold_layer0n" and "_Color_layer0n". The thresholds are on the scale of
// GroundColorPicker's depth k: 0 at the surface, 5 at 1.2 units down.
#include <string>

namespace Ostrivale::Game::GroundLayers {

inline constexpr int First = 1;
inline constexpr int Last = 5;

inline std::string ThresholdProperty(int layer) { return "_PositionThreshold_layer0" + std::to_string(layer); }
inline std::string ColorProperty(int layer) { return "_Color_layer0" + std::to_string(layer); }

}  // namespace Ostrivale::Game::GroundLayers
