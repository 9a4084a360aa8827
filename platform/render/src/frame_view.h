#pragma once
// What every pass of one frame draws through: the camera's matrices, the light and the
// clock.
#include "platform/math/types.h"

#include <cstdint>

namespace platform::render {

struct FrameView {
    Vector2Int size{0, 0};              // pixels
    bool hasCamera = false;
    Matrix4 view{1.0f};
    Matrix4 projection{1.0f};
    Matrix4 viewProjection{1.0f};
    Vector3 cameraPosition{0.0f};
    Vector3 cameraRight{1.0f, 0.0f, 0.0f};
    Vector3 cameraUp{0.0f, 1.0f, 0.0f};
    Vector3 toLight{0.0f, 1.0f, 0.0f};  // unit vector toward the sun
    float time = 0.0f;                  // seconds, for water and particles
    std::uint64_t frame = 0;
};

// Look of the world around the island: sky, fog and sun.
struct Atmosphere {
    Color skyTop{0.42f, 0.70f, 0.95f, 1.0f};
    Color skyHorizon{0.80f, 0.92f, 0.99f, 1.0f};
    float fogStart = 45.0f;
    float fogEnd = 140.0f;
    Vector3 toLight{0.42f, 0.84f, -0.34f};
};

}  // namespace platform::render
