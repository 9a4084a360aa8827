#pragma once
// A number as decimal digits: value = 0.d1 d2 d3... x 10^scale, with its sign. This is
// the form the display formats round and lay out.
#include <cstdint>
#include <string>

namespace Wexmoorly::Utils::detail {

struct DecimalNumber {
    std::string digits;   // no leading or trailing zeros; empty for zero
    int scale = 0;
    bool negative = false;
    bool finite = true;   // false: `digits` holds "Infinity", "-Infinity" or "NaN"

    bool IsZero() const { return finite && digits.empty(); }
    // Keeps `decimals` digits after the point; halves go away from zero.
    void RoundToDecimals(int decimals);

    // Doubles at 15 significant digits, floats at 7, integers exact.
    static DecimalNumber FromDouble(double v, int significantDigits);
    static DecimalNumber FromInteger(std::int64_t v);
    // The shortest digits that read back as the same value.
    static DecimalNumber Shortest(double v);
    static DecimalNumber Shortest(float v);
};

}  // namespace Wexmoorly::Utils::detail
