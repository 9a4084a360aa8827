/*
 * Turns doubles, floats and integers into decimal digits with a scale, and rounds in that form.
 * Floating-point values are first printed in scientific notation and read back by fromScientific,
 * so rounding sees decimal digits and not binary fractions. Each finite result is kept without
 * outer zeros, which lets an empty digit string mean zero.
 */
#include "decimal_number.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <fmt/format.h>

namespace Wexmoorly::Utils::detail {

namespace {

void trimZeros(DecimalNumber& n) {
    size_t lead = 0;
    while (lead < n.digits.size() && n.digits[lead] == '0') ++lead;
    n.digits.erase(0, lead);
    // Each leading zero dropped moves the point: digits "05" at scale 1 become "5" at scale 0,
    // still 0.5.
    n.scale -= static_cast<int>(lead);
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

// Reads "d.ddde+XX" (any digit count) into digits and scale.
DecimalNumber fromScientific(std::string_view text, bool negative) {
    DecimalNumber n;
    n.negative = negative;
    const size_t e = text.find_first_of("eE");
    for (size_t i = 0; i < e; ++i)
        if (text[i] >= '0' && text[i] <= '9') n.digits += text[i];
    int exponent = 0;
    // from_chars does not accept a leading '+', so it is skipped; a '-' is read as part of the
    // number.
    std::from_chars(text.data() + e + 1 + (text[e + 1] == '+' ? 1 : 0), text.data() + text.size(), exponent);
    // The digits are read as 0.ddd, one place right of "d.ddd": "1.25e+03" gives "125" with scale
    // 4.
    n.scale = exponent + 1;
    trimZeros(n);
    return n;
}

DecimalNumber notFinite(double v) {
    DecimalNumber n;
    n.finite = false;
    // The sign is part of this text and `negative` stays false, so callers must not add another.
    n.digits = std::isnan(v) ? "NaN" : (v < 0 ? "-Infinity" : "Infinity");
    return n;
}

template <typename F>
DecimalNumber shortestOf(F v) {
    if (!std::isfinite(v)) return notFinite(static_cast<double>(v));
    char buf[64];
    const auto result = std::to_chars(buf, buf + sizeof buf, std::abs(v), std::chars_format::scientific);
    return fromScientific(std::string_view(buf, static_cast<size_t>(result.ptr - buf)), std::signbit(v));
}

}  // namespace

void DecimalNumber::RoundToDecimals(int decimals) {
    if (!finite) return;
    // For 2.675 at two decimals, scale 1 gives keep 3; the digit at index 3 is '5', so "267"
    // becomes "268".
    const int keep = scale + decimals;   // digits that stay
    // With keep below 0 the first digit lies past the rounding place, so the value is zero: 0.006
    // at one decimal. With keep 0 it can still round up, as 0.06 does to 0.1.
    if (keep < 0 || digits.empty()) {
        digits.clear();
        scale = 0;
        return;
    }
    if (static_cast<size_t>(keep) >= digits.size()) return;
    const bool up = digits[static_cast<size_t>(keep)] >= '5';
    digits.resize(static_cast<size_t>(keep));
    if (up) {
        int i = keep - 1;
        while (i >= 0 && digits[static_cast<size_t>(i)] == '9') digits[static_cast<size_t>(i--)] = '0';
        if (i >= 0) {
            ++digits[static_cast<size_t>(i)];
        } else {
            // The carry ran through every kept digit: 9.96 at one decimal goes from "99" to "100"
            // with scale 2, which is 10.
            digits.insert(digits.begin(), '1');
            ++scale;
        }
    }
    trimZeros(*this);
}

DecimalNumber DecimalNumber::FromDouble(double v, int significantDigits) {
    if (!std::isfinite(v)) return notFinite(v);
    if (v == 0.0) return DecimalNumber{};
    // The precision counts digits after the first one, hence one less than the significant digits.
    const std::string text = fmt::format("{:.{}e}", std::abs(v), significantDigits - 1);
    return fromScientific(text, v < 0.0);
}

DecimalNumber DecimalNumber::FromInteger(std::int64_t v) {
    DecimalNumber n;
    n.negative = v < 0;
    // Through the unsigned magnitude, so the most negative value has digits too.
    const std::uint64_t magnitude = n.negative ? 0u - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    n.digits = std::to_string(magnitude);
    n.scale = static_cast<int>(n.digits.size());
    trimZeros(n);
    return n;
}

DecimalNumber DecimalNumber::Shortest(double v) { return shortestOf(v); }
DecimalNumber DecimalNumber::Shortest(float v) { return shortestOf(v); }

}  // namespace Wexmoorly::Utils::detail
