#include "wexmoorly/utils/number_rounder.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>

namespace Wexmoorly::Utils {
namespace {

// Below this every whole double converts to uint64 exactly.
constexpr double kExactIntegerLimit = 9.0e18;

// Digits of a whole, finite, non-negative number. log10 is not used: near powers of ten
// it rounds up (log10(999999999999999) gives exactly 15).
int wholeDigits(double whole) {
    if (whole < kExactIntegerLimit) {
        auto value = static_cast<std::uint64_t>(whole);
        int digits = 1;
        for (; value >= 10; value /= 10) ++digits;
        return digits;
    }
    return static_cast<int>(fmt::format("{:.0f}", whole).size());  // exact decimal expansion
}

}  // namespace

double NumberRounder::Round(double number, RoundType roundType) {
    switch (roundType) {
        case RoundType::Ceil: return std::ceil(number);
        case RoundType::Floor: return std::floor(number);
        case RoundType::Round: break;
    }
    return std::nearbyint(number);
}

int NumberRounder::GetDigitsNumber(double n, RoundType roundType) {
    const double rounded = Round(n, roundType);
    if (!std::isfinite(rounded)) return 0;
    return wholeDigits(std::fabs(rounded));
}

double NumberRounder::Round(double number, int numberOfSavingRanks, RoundType roundType) {
    if (!std::isfinite(number)) return number;
    const double rounded = Round(number, roundType);
    const int digits = GetDigitsNumber(rounded, roundType);
    if (numberOfSavingRanks >= digits) return rounded;
    // In 64 bits: a very negative count must not overflow the subtraction.
    const auto cutDigits = static_cast<std::int64_t>(digits) - numberOfSavingRanks;
    const double scale = std::pow(10.0, static_cast<double>(cutDigits));
    return scale * Round(number / scale, roundType);
}

}  // namespace Wexmoorly::Utils
