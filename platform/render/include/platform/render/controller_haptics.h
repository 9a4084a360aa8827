#pragma once
// Haptic patterns as game-controller rumble: a short rumble per pattern on every attached
// controller (SDL's game-controller subsystem). With no controller attached a pattern
// plays nowhere. Controllers plugged in later are picked up at the next pattern.
#include "platform/haptics/haptics.h"

#include <memory>

namespace platform::render {

class ControllerHaptics final : public IHaptics {
public:
    // Rumble strength (0..1 of each motor) and length of one pattern.
    struct Rumble {
        float lowFrequency;
        float highFrequency;
        unsigned milliseconds;
    };
    static Rumble RumbleOf(HapticPattern pattern);

    // Starts SDL's game-controller subsystem for its life; when that fails every pattern
    // is silence (logged once).
    ControllerHaptics();
    ~ControllerHaptics() override;
    ControllerHaptics(const ControllerHaptics&) = delete;
    ControllerHaptics& operator=(const ControllerHaptics&) = delete;

    void Play(HapticPattern pattern, const HapticOptions& options) override;
    // Controllers open now (after the last pattern's refresh).
    int AttachedControllers() const;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace platform::render
