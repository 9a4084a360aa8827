#pragma once
// Rounds money values to whole numbers with a given count of leading digits kept:
// 12345 kept to three digits is 12300. Fractions are never kept.
namespace Wexmoorly::Utils {

class NumberRounder {
public:
    enum class RoundType {
        Round = 0,  // to nearest, halves to the even neighbour
        Ceil = 1,   // towards positive infinity
        Floor = 2,  // towards negative infinity
    };

    NumberRounder() = delete;

    // `number` rounded to a whole number by the mode (Round assumes the default
    // floating-point rounding mode, which the game never changes).
    static double Round(double number, RoundType roundType);

    // Digits of the whole part of `n` after rounding it by the mode, sign not counted;
    // 1 for 0. Counted exactly, so 999999999999999 has 15 digits. 0 for infinity and NaN.
    static int GetDigitsNumber(double n, RoundType roundType);

    // `number` rounded to a whole number that keeps at most `numberOfSavingRanks`
    // leading digits; the cut follows the mode. A carry may add a digit (99.9 kept to one
    // digit is 100). Infinity and NaN come back unchanged.
    static double Round(double number, int numberOfSavingRanks, RoundType roundType);
};

}  // namespace Wexmoorly::Utils
