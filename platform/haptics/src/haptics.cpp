/*
 * Names the haptic patterns and records requests under a mutex, so that playing and reading may
 * happen on different threads.
 */
#include "platform/haptics/haptics.h"

namespace platform {

std::string_view HapticPatternName(HapticPattern pattern) {
    switch (pattern) {
        case HapticPattern::Selection: return "selection";
        case HapticPattern::Success: return "success";
        case HapticPattern::Warning: return "warning";
    }
    // Reached only by a value outside the named patterns, such as one cast from an integer.
    return "unknown";
}

void RecordingHaptics::Play(HapticPattern pattern, const HapticOptions& options) {
    std::lock_guard lock(_mutex);
    _played.push_back({pattern, options});
}

// Returns a copy made under the lock, so the caller can go through it while further requests
// arrive.
std::vector<RecordingHaptics::Played> RecordingHaptics::Requests() const {
    std::lock_guard lock(_mutex);
    return _played;
}

std::vector<HapticPattern> RecordingHaptics::Patterns() const {
    std::lock_guard lock(_mutex);
    std::vector<HapticPattern> patterns;
    for (const Played& p : _played) patterns.push_back(p.pattern);
    return patterns;
}

void RecordingHaptics::Clear() {
    std::lock_guard lock(_mutex);
    _played.clear();
}

}  // namespace platform
