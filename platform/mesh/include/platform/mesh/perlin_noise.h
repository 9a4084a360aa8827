#pragma once
// Smooth 2D gradient noise for ground relief and dig roughness.

namespace platform {

// Values in 0..1 (about 0.5 on average, exactly 0.5 on whole-number coordinates).
// The same coordinates always give the same value, on every run and machine, so
// neighbouring ground cells that sample shared border points in world space agree.
// The pattern repeats every 256 units.
float PerlinNoise(float x, float y);

}  // namespace platform
