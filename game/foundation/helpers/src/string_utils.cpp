/*
 * Shortens a large number to its leading digits plus a magnitude suffix. MakeShortFormatFromDouble
 * works on the decimal text of the rounded value: it cuts groups of three digits from the end,
 * separates what is left, and asks getSuffixForK for the suffix that matches the number of groups
 * cut. Digits are dropped rather than rounded, so 1999 in the small form gives "1.9K".
 */
#include "wexmoorly/utils/string_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace Wexmoorly::Utils {
namespace {

constexpr std::array<const char*, 5> kNamedSuffixes = {"", "K", "M", "B", "T"};
constexpr std::string_view kLetters = "abcdefghijklmnopqrstuvwxyz";
constexpr int kFirstLetterSuffix = 5;

int ceilDiv3(int n) { return (n + 2) / 3; }

// "1234567" with separator ',' gives "1,234,567".
std::string groupDigits(const std::string& digits, char separator) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text.push_back(separator);
        text.push_back(digits[i]);
    }
    return text;
}

// Shortens "<whole>.<three digits>" to one or two decimals, or none when the first is 0.
void shortenDecimals(std::string& text, bool doublePrecision) {
    const std::size_t dot = text.find('.');
    // A second decimal of 0 is not shown even in double precision: "1.204" becomes "1.2", and
    // "1.005" becomes "1".
    if (doublePrecision && text[dot + 2] != '0') {
        text.erase(dot + 3);
    } else if (text[dot + 1] == '0') {
        text.erase(dot);
    } else {
        text.erase(dot + 2);
    }
}

}  // namespace

std::string StringUtils::MakeShortFormatFromDouble(double n, bool small, bool doublePrecision) {
    const double rounded = std::nearbyint(n);
    if (!std::isfinite(rounded)) return std::isnan(rounded) ? "nan" : "inf";
    std::string digits = fmt::format("{:.0f}", std::fabs(rounded));  // exact digits, even beyond 2^53

    const int length = static_cast<int>(digits.size());
    // For 1234567 the small form counts 2 groups and keeps "1234"; the long form counts 3, also
    // cuts one, and ends as "1,234K".
    const int groups = small ? length / 3 : ceilDiv3(length);
    int cutGroups = std::max(0, groups - (small ? 1 : 2));
    digits.erase(digits.size() - static_cast<std::size_t>(3 * cutGroups));

    std::string text = groupDigits(digits, small ? '.' : ',');
    if (small && text.find('.') != std::string::npos) {
        shortenDecimals(text, doublePrecision);
        // The dot moves the unit up by one more group, so "1.234" left from 1234567 ends as
        // "1.2M", not "1.2K".
        ++cutGroups;
    }
    return text + getSuffixForK(cutGroups);
}

std::string StringUtils::getSuffixForK(int nThousends) {
    if (nThousends < 0) return "";
    if (nThousends < kFirstLetterSuffix) return kNamedSuffixes[static_cast<std::size_t>(nThousends)];
    // Two-letter suffixes start here: 5 gives "aa", 6 gives "ab" and 31 gives "ba".
    const int index = nThousends - kFirstLetterSuffix;
    const int letters = static_cast<int>(kLetters.size());
    if (index >= letters * letters) return "";
    return {kLetters[static_cast<std::size_t>(index / letters)], kLetters[static_cast<std::size_t>(index % letters)]};
}

}  // namespace Wexmoorly::Utils
