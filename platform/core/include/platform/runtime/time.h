#pragma once
// Frame time as the loop hands it out. Nothing here reads the wall clock.
#include <cstdint>

namespace platform {

struct Time {
    float deltaTime = 0.0f;           // scaled time of this frame
    float unscaledDeltaTime = 0.0f;
    float fixedDeltaTime = 0.02f;     // the fixed physics step
    float maximumDeltaTime = 1.0f / 3.0f;
    float timeScale = 1.0f;
    double time = 0.0;                // scaled seconds since start
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    uint64_t frameCount = 0;
    int targetFrameRate = -1;         // frames per second the real-time driver aims for
    bool inFixedStep = false;
};

}  // namespace platform
