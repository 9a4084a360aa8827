#include "platform/mesh/perlin_noise.h"

#include <stb_perlin.h>

#include <algorithm>

namespace platform {

float PerlinNoise(float x, float y) {
    // The z = 0 slice of 3D gradient noise; its -1..1 range mapped onto 0..1.
    const float n = stb_perlin_noise3(x, y, 0.0f, 0, 0, 0);
    return std::clamp(0.5f + 0.5f * n, 0.0f, 1.0f);
}

}  // namespace platform
