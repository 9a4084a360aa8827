#pragma once
// Drives the engine's frame loop: at a fixed step as fast as possible (headless runs), or
// in real time at the engine's target frame rate (a window).
#include "platform/runtime/engine.h"

#include <chrono>
#include <functional>
#include <thread>

namespace app {

// Called before each frame with the step that frame will run (the autoplay player).
using BeforeFrame = std::function<void(float)>;

inline void RunFixedStep(platform::Engine& engine, int frames, const BeforeFrame& before = {}, float dt = 1.0f / 60.0f) {
    for (int i = 0; (frames < 0 || i < frames) && !engine.QuitRequested(); ++i) {
        if (before) before(dt);
        engine.StepFrame(dt);
    }
}

inline void RunRealTime(platform::Engine& engine, int frames, const BeforeFrame& before = {}) {
    using clock = std::chrono::steady_clock;
    auto last = clock::now();
    for (int i = 0; (frames < 0 || i < frames) && !engine.QuitRequested(); ++i) {
        const int fps = engine.GetTime().targetFrameRate;
        const auto frameStart = clock::now();
        const float dt = std::chrono::duration<float>(frameStart - last).count();
        last = frameStart;
        const float step = i == 0 ? 1.0f / 60.0f : dt;
        if (before) before(step);
        engine.StepFrame(step);
        if (fps > 0) std::this_thread::sleep_until(frameStart + std::chrono::microseconds(1000000 / fps));
    }
}

}  // namespace app
