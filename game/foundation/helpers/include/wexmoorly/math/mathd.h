#pragma once
// Interpolation and clamping in double precision (money counters count past float range).
namespace Wexmoorly::Math {

class Mathd {
public:
    Mathd() = delete;

    static double Clamp01(double value) {
        if (value > 1.0) return 1.0;
        if (value < 0.0) return 0.0;
        return value;
    }
    static double Clamp(double value, double min, double max) {
        if (value < min) return min;
        if (value > max) return max;
        return value;
    }
    // `t` is clamped to [0, 1]: the result stays between a and b.
    static double Lerp(double a, double b, double t) { return a + (b - a) * Clamp01(t); }
};

}  // namespace Wexmoorly::Math
