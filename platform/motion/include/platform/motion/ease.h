#pragma once
// Easing functions: progress 0..1 in, shaped progress out (0 at 0 and 1 at 1; the Back
// eases overshoot in between).
namespace platform {

enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    // A sharp back-and-forth: with n flashes the value runs 0 -> 1 -> 0 ... n times over the
    // progress, ending at 1 for an odd n and at 0 for an even one. One flash is linear.
    Flash,
};

// What a tween uses when it is not told otherwise.
inline constexpr Ease DefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t, int flashes = 1);

}  // namespace platform
