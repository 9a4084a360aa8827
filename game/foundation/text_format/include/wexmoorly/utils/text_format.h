#pragma once
// The formats every displayed number goes through, in the invariant style ("." decimal
// point, "," group separator):
//
//   TextFormat::Number(1234.6, "0")        -> "1235"      whole number
//   TextFormat::Number(1.05, " 0.0")       -> " 1.1"      a literal blank, one decimal
//   TextFormat::Number(2.675, "0.00")      -> "2.68"
//   TextFormat::Number(1234567, "n0")      -> "1,234,567"
//   TextFormat::Format("{0} / <color=yellow>{1}", 9, 10)  -> "9 / <color=yellow>10"
//   TextFormat::Format("<sprite=0>{0:0}", 12.5)           -> "<sprite=0>13"
//
// Rounding to the shown digits takes halves away from zero, the usual display rule (the
// money rounding of NumberRounder keeps halves to even; display does not). Doubles are
// first taken to 15 significant digits and floats to 7, so 2.675 shows as 2.68 although
// its binary value lies just below. A value that rounds to zero shows no minus sign.
//
// Custom formats: `0` (digit or zero), `#` (digit if significant), `.` (decimal point,
// shown only with decimals), `,` between digit placeholders (group the whole part by
// three), `\x` and quoted text ('...' or "...") as literals, any other character as
// itself; a minus sign goes in front of everything. Standard formats: N/n and F/f with
// an optional decimal count (default 2), D/d for integers, G/g/R/r (and an empty format)
// for the shortest text that reads back the same value. Unsupported formats log an
// "ERROR#TextFormat" line and fall back to the shortest text.
//
// Composite texts take items "{index[,alignment][:format]}"; "{{" and "}}" are braces.
// A malformed item or an index without an argument logs an error and is kept as written.
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <variant>

namespace Wexmoorly::Utils {

// One argument of a composite text.
class FormatArg {
public:
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, char>)
    FormatArg(T v) : _value(static_cast<std::int64_t>(v)) {}
    FormatArg(double v) : _value(v) {}
    FormatArg(float v) : _value(v) {}
    FormatArg(bool v) : _value(std::string(v ? "True" : "False")) {}
    FormatArg(const char* s) : _value(std::string(s)) {}
    FormatArg(std::string_view s) : _value(std::string(s)) {}
    FormatArg(const std::string& s) : _value(s) {}

    std::string ToString(std::string_view format) const;

private:
    std::variant<std::int64_t, double, float, std::string> _value;
};

class TextFormat {
public:
    TextFormat() = delete;

    static std::string Number(double value, std::string_view format);
    static std::string Number(float value, std::string_view format);
    static std::string Number(std::int64_t value, std::string_view format);
    template <std::integral T>
        requires(!std::same_as<T, bool> && !std::same_as<T, std::int64_t>)
    static std::string Number(T value, std::string_view format) {
        return Number(static_cast<std::int64_t>(value), format);
    }

    static std::string Format(std::string_view composite, std::initializer_list<FormatArg> args);
    template <typename... Args>
    static std::string Format(std::string_view composite, const Args&... args) {
        return Format(composite, {FormatArg(args)...});
    }
};

}  // namespace Wexmoorly::Utils
