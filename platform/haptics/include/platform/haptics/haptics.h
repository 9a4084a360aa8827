#pragma once
// Haptic feedback as a game asks for it: one of three named patterns with a few options.
// How a device renders a pattern is the sink's business; a run without a device keeps
// silence, tests record.
#include <mutex>
#include <string_view>
#include <vector>

namespace platform {

enum class HapticPattern { Selection, Success, Warning };

std::string_view HapticPatternName(HapticPattern pattern);

struct HapticOptions {
    bool fallbackToVibration = false;   // a plain vibration where the device has no haptics
    bool rumbleGameControllers = true;  // game controllers rumble too
    bool anyController = true;          // every attached controller, not only the last used
};

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual void Play(HapticPattern pattern, const HapticOptions& options = {}) = 0;
};

// Headless runs and devices without haptics.
class SilentHaptics final : public IHaptics {
public:
    void Play(HapticPattern, const HapticOptions&) override {}
};

// Keeps every request in order (tests assert on them).
class RecordingHaptics final : public IHaptics {
public:
    struct Played {
        HapticPattern pattern;
        HapticOptions options;
    };

    void Play(HapticPattern pattern, const HapticOptions& options) override;
    std::vector<Played> Requests() const;
    std::vector<HapticPattern> Patterns() const;
    void Clear();

private:
    mutable std::mutex _mutex;
    std::vector<Played> _played;
};

}  // namespace platform
