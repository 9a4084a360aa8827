/*
 * Formats one number by a standard or a custom format. Each Number overload prepares two decimal
 * forms of its value, one limited to the digits worth showing and one that reads back exactly, and
 * render picks between them. Standard letters go to fixed, shortestText or the integer branch;
 * other formats are parsed into a Pattern, which applyPattern fills in. Rounding comes before the
 * digits are split into whole part and fraction, since a carry can lengthen the whole part.
 */
#include "decimal_number.h"
#include "platform/runtime/log.h"
#include "wexmoorly/utils/text_format.h"

#include <cctype>
#include <optional>
#include <vector>

namespace Wexmoorly::Utils {

using detail::DecimalNumber;

namespace {

enum class Source { Double, Float, Integer };

// Beyond this many whole digits the shortest text switches to E notation.
int scientificThreshold(Source source) {
    switch (source) {
        case Source::Double: return 15;
        case Source::Float: return 7;
        case Source::Integer: return 1000;
    }
    return 15;
}

// Digits before the point, with the zeros that DecimalNumber trims put back: "12" at scale 4 gives
// "1200". A value below 1 gives an empty string, and the caller decides whether to show a 0.
std::string wholeDigits(const DecimalNumber& n) {
    if (n.scale <= 0) return {};
    std::string out = n.digits.substr(0, std::min(n.digits.size(), static_cast<size_t>(n.scale)));
    out.append(static_cast<size_t>(n.scale) - out.size(), '0');
    return out;
}

// Digits after the point. A negative scale stands for zeros right after it: "5" at scale -1 is
// 0.05 and gives "05".
std::string fractionDigits(const DecimalNumber& n) {
    if (n.digits.empty()) return {};
    std::string out;
    if (n.scale < 0) out.append(static_cast<size_t>(-n.scale), '0');
    if (static_cast<int>(n.digits.size()) > n.scale) out += n.digits.substr(static_cast<size_t>(std::max(0, n.scale)));
    return out;
}

std::string grouped(const std::string& whole) {
    std::string out;
    for (size_t i = 0; i < whole.size(); ++i) {
        out += whole[i];
        // The comma depends on how many digits still follow, so groups are counted from the right:
        // "1234567" has commas after 1 and 4.
        const size_t left = whole.size() - 1 - i;
        if (left > 0 && left % 3 == 0) out += ',';
    }
    return out;
}

// Tested after rounding, so -0.04 shown with one decimal is "0.0" without a minus.
std::string sign(const DecimalNumber& n) { return n.negative && !n.IsZero() ? "-" : ""; }

std::string shortestText(const DecimalNumber& n, Source source) {
    if (!n.finite) return n.digits;
    if (n.IsZero()) return "0";
    const int exponent = n.scale - 1;
    // Plain text reaches down to 0.0001; 0.00001 has exponent -5 and becomes "1E-05". At the upper
    // end a double of 1e15 becomes "1E+15".
    if (exponent >= scientificThreshold(source) || exponent < -4) {
        std::string out = sign(n) + n.digits.substr(0, 1);
        if (n.digits.size() > 1) out += "." + n.digits.substr(1);
        const int magnitude = exponent < 0 ? -exponent : exponent;
        return out + (exponent < 0 ? "E-" : "E+") + (magnitude < 10 ? "0" : "") + std::to_string(magnitude);
    }
    std::string whole = wholeDigits(n);
    const std::string fraction = fractionDigits(n);
    return sign(n) + (whole.empty() ? "0" : whole) + (fraction.empty() ? "" : "." + fraction);
}

// --- custom formats

struct Token {
    enum Kind { Literal, WholeDigit, FractionDigit, Point } kind;
    char placeholder = '0';
    std::string text;
};

// A parsed custom format: the pieces in written order, plus the counts applyPattern needs before
// it can place the first digit.
struct Pattern {
    std::vector<Token> tokens;
    int wholePlaceholders = 0;
    int minWhole = 0;        // from the first '0' before the point
    int fractionPlaceholders = 0;
    int minFraction = 0;     // up to the last '0' after the point
    bool grouping = false;
    bool valid = true;
};

Pattern parse(std::string_view format) {
    Pattern p;
    bool afterPoint = false;
    int firstZero = -1;
    auto literal = [&](std::string text) {
        // Neighbouring literals are merged into one token, so plain text does not add a token per
        // character.
        if (!p.tokens.empty() && p.tokens.back().kind == Token::Literal)
            p.tokens.back().text += text;
        else
            p.tokens.push_back(Token{Token::Literal, 0, std::move(text)});
    };
    for (size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        switch (c) {
            case '0':
            case '#':
                if (afterPoint) {
                    ++p.fractionPlaceholders;
                    // A later '0' makes the '#' before it count as well: ".#0" demands two
                    // decimals, ".0#" only one.
                    if (c == '0') p.minFraction = p.fractionPlaceholders;
                    p.tokens.push_back(Token{Token::FractionDigit, c, {}});
                } else {
                    if (c == '0' && firstZero < 0) firstZero = p.wholePlaceholders;
                    ++p.wholePlaceholders;
                    p.tokens.push_back(Token{Token::WholeDigit, c, {}});
                }
                break;
            case '.':
                if (afterPoint) {
                    // Only the first point separates whole part and fraction; later ones are plain
                    // text.
                    literal(".");
                } else {
                    afterPoint = true;
                    p.tokens.push_back(Token{Token::Point, 0, {}});
                }
                break;
            case ',':
                // Groups only between digit placeholders of the whole part.
                if (!afterPoint && p.wholePlaceholders > 0 && i + 1 < format.size() && (format[i + 1] == '0' || format[i + 1] == '#'))
                    p.grouping = true;
                // The comma itself is never printed here, whether or not it switched grouping on.
                break;
            case '\\':
                if (i + 1 < format.size()) literal(std::string(1, format[++i]));
                break;
            case '\'':
            case '"': {
                const size_t end = format.find(c, i + 1);
                literal(std::string(format.substr(i + 1, (end == std::string_view::npos ? format.size() : end) - i - 1)));
                // Leaves i on the closing quote for the loop to step over. An unclosed quote takes
                // the rest of the format as literal text.
                i = end == std::string_view::npos ? format.size() : end;
                break;
            }
            case '%':
            case ';':
            case 'E':
            case 'e':
                // These count only when bare. In quotes or after a backslash they are literals, so
                // ordinary text with an "e" in it has to be quoted.
                p.valid = false;
                break;
            default:
                literal(std::string(1, c));
        }
    }
    // Every place from the first '0' on must show a digit: "#,##0" has its first zero at place 3
    // of 4, so at least 1 digit; "0##" needs 3.
    p.minWhole = firstZero < 0 ? 0 : p.wholePlaceholders - firstZero;
    return p;
}

std::string applyPattern(const Pattern& p, DecimalNumber n) {
    // n is a copy, so it can be rounded here. After this the fraction has no more digits than the
    // pattern has places for, and none is lost below.
    n.RoundToDecimals(p.fractionPlaceholders);
    std::string whole = wholeDigits(n);
    if (static_cast<int>(whole.size()) < p.minWhole) whole.insert(0, static_cast<size_t>(p.minWhole) - whole.size(), '0');
    std::string fraction = fractionDigits(n);
    if (static_cast<int>(fraction.size()) < p.minFraction) fraction.append(static_cast<size_t>(p.minFraction) - fraction.size(), '0');

    std::string out = sign(n);
    const int len = static_cast<int>(whole.size());
    int placeholder = 0;   // whole placeholders met so far
    int fractionAt = 0;
    auto emitWhole = [&](int index) {
        out += whole[static_cast<size_t>(index)];
        const int left = len - 1 - index;
        if (p.grouping && left > 0 && left % 3 == 0) out += ',';
    };
    for (const Token& t : p.tokens) {
        switch (t.kind) {
            case Token::Literal: out += t.text; break;
            case Token::WholeDigit: {
                // Digits beyond the placeholders all go where the first placeholder stands.
                const int index = placeholder + (len - p.wholePlaceholders);
                // With format "0" and 1235, index is 3 at the sole placeholder, so digits 0 to 2
                // are written first and the last one follows.
                if (placeholder == 0)
                    for (int extra = 0; extra < index; ++extra) emitWhole(extra);
                // A negative index is a '#' place with no digit to show: "#,##0" with 5 starts at
                // -3 and writes only at the last placeholder.
                if (index >= 0) emitWhole(index);
                ++placeholder;
                break;
            }
            case Token::Point:
                // A format without whole placeholders (".00") still shows the whole part.
                if (p.wholePlaceholders == 0) out += whole;
                // The fraction was already padded to minFraction, so an empty one means no
                // decimals are due: "0.##" shows 3 as "3".
                if (!fraction.empty()) out += '.';
                break;
            case Token::FractionDigit:
                // Optional places beyond the remaining digits write nothing: "0.0#" shows 1.5 as
                // "1.5".
                if (fractionAt < static_cast<int>(fraction.size())) out += fraction[static_cast<size_t>(fractionAt)];
                ++fractionAt;
                break;
        }
    }
    return out;
}

// --- standard formats

struct Standard {
    char letter;
    std::optional<int> precision;
};

// A standard format is one letter with up to two digits, such as "n0" or "D5". Anything else, the
// empty format included, gives nullopt and is left to the caller. A missing count stays distinct
// from 0: "N" shows two decimals, "N0" none.
std::optional<Standard> standardOf(std::string_view format) {
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) return std::nullopt;
    int precision = 0;
    for (size_t i = 1; i < format.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(format[i]))) return std::nullopt;
        precision = precision * 10 + (format[i] - '0');
    }
    return Standard{static_cast<char>(std::toupper(static_cast<unsigned char>(format[0]))),
                    format.size() > 1 ? std::optional<int>(precision) : std::nullopt};
}

std::string fixed(DecimalNumber n, int decimals, bool groups) {
    n.RoundToDecimals(decimals);
    std::string whole = wholeDigits(n);
    if (whole.empty()) whole = "0";
    std::string fraction = fractionDigits(n);
    // Sizes are unsigned, so the min keeps the subtraction from wrapping. 1234.5 with two decimals
    // is padded from "5" to "50".
    fraction.append(static_cast<size_t>(decimals) - std::min(fraction.size(), static_cast<size_t>(decimals)), '0');
    return sign(n) + (groups ? grouped(whole) : whole) + (decimals > 0 ? "." + fraction : "");
}

// `rounded` feeds the formats with a set number of places, `shortest` the plain text and the
// fallbacks. Both must come from the same value. Infinities and NaN return before the format is
// looked at.
std::string render(const DecimalNumber& rounded, const DecimalNumber& shortest, Source source, std::string_view format) {
    if (!rounded.finite) return rounded.digits;
    if (auto standard = standardOf(format)) {
        switch (standard->letter) {
            case 'N': return fixed(rounded, standard->precision.value_or(2), true);
            case 'F': return fixed(rounded, standard->precision.value_or(2), false);
            case 'G':
            case 'R': return shortestText(shortest, source);
            case 'D':
                if (source == Source::Integer) {
                    std::string digits = wholeDigits(rounded);
                    if (digits.empty()) digits = "0";
                    // The width counts digits without the sign: "D5" shows -42 as "-00042".
                    const size_t width = static_cast<size_t>(standard->precision.value_or(0));
                    if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
                    return sign(rounded) + digits;
                }
                // A double or float with 'D' leaves the switch here and takes the logged fallback
                // below.
                break;
            default: break;
        }
        platform::Log::Error("ERROR#TextFormat: format \"{}\" is not supported here; the value is shown plainly", format);
        return shortestText(shortest, source);
    }
    if (format.empty()) return shortestText(shortest, source);
    const Pattern pattern = parse(format);
    if (!pattern.valid) {
        platform::Log::Error("ERROR#TextFormat: format \"{}\" uses sections, percent or exponents, which are not supported", format);
        return shortestText(shortest, source);
    }
    return applyPattern(pattern, rounded);
}

}  // namespace

std::string TextFormat::Number(double value, std::string_view f) {
    return render(DecimalNumber::FromDouble(value, 15), DecimalNumber::Shortest(value), Source::Double, f);
}

std::string TextFormat::Number(float value, std::string_view f) {
    // Widening the float exposes its binary error, 0.1f being about 0.10000000149; seven digits
    // hide it again. The shortest form is taken from the float itself, as the widened value would
    // need more digits.
    return render(DecimalNumber::FromDouble(static_cast<double>(value), 7), DecimalNumber::Shortest(value), Source::Float, f);
}

std::string TextFormat::Number(std::int64_t value, std::string_view f) {
    const DecimalNumber n = DecimalNumber::FromInteger(value);
    // An integer has exact digits, so one form serves both purposes.
    return render(n, n, Source::Integer, f);
}

}  // namespace Wexmoorly::Utils
