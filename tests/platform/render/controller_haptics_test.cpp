// Haptic patterns as controller rumble: each pattern has its own short rumble, and where no
// controller is attached a pattern plays nowhere and harms nothing.
#include "platform/render/controller_haptics.h"
#include "platform/runtime/log.h"

#include <gtest/gtest.h>

namespace platform::render {
namespace {

TEST(ControllerHaptics, EachPatternIsAShortRumbleOfItsOwn) {
    const auto light = ControllerHaptics::RumbleOf(HapticPattern::Selection);
    const auto success = ControllerHaptics::RumbleOf(HapticPattern::Success);
    const auto warning = ControllerHaptics::RumbleOf(HapticPattern::Warning);
    for (const auto& r : {light, success, warning}) {
        EXPECT_GT(r.milliseconds, 0u);
        EXPECT_LE(r.milliseconds, 250u);
        EXPECT_GT(r.lowFrequency + r.highFrequency, 0.0f);
        EXPECT_LE(r.lowFrequency, 1.0f);
        EXPECT_LE(r.highFrequency, 1.0f);
    }
    EXPECT_LT(light.milliseconds, success.milliseconds);
    EXPECT_LT(success.milliseconds, warning.milliseconds);
}

TEST(ControllerHaptics, WithoutAControllerPatternsPlayNowhere) {
    platform::LogCapture log;
    ControllerHaptics haptics;
    for (HapticPattern p : {HapticPattern::Selection, HapticPattern::Success, HapticPattern::Warning}) haptics.Play(p, {});
    haptics.Play(HapticPattern::Warning, HapticOptions{false, false, true});
    EXPECT_EQ(haptics.AttachedControllers(), 0);   // no controller on a test machine
}

}  // namespace
}  // namespace platform::render
