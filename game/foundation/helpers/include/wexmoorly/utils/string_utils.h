#pragma once
// Short texts for big numbers: 1500 as "1.5K", 1234567 as "1.2M".
#include <string>

namespace Wexmoorly::Utils {

class StringUtils {
public:
    StringUtils() = delete;

    // `n` rounded to a whole number (halves to even), sign dropped, cut (never rounded)
    // to a few leading digits with a thousands suffix. `small` keeps at most one group
    // with a "." and up to one decimal (two with `doublePrecision`); otherwise up to two
    // groups with a ",". Infinity and NaN give "inf" and "nan".
    static std::string MakeShortFormatFromDouble(double n, bool small, bool doublePrecision);

    // "" for 0 cut groups, then "K", "M", "B", "T", then two letters from "aa" (5) up to
    // "zz" (680); "" for counts outside that range.
    static std::string getSuffixForK(int nThousends);
};

}  // namespace Wexmoorly::Utils
