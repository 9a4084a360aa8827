/*
 * Splits tagged text into runs of one style each. ParseRichText scans for '<' and '>' and feeds a
 * Parser, which keeps a stack of styles and appends finished runs. When the Parser refuses a tag
 * it has changed nothing, so the scanner can emit the '<' as text and go on behind it. Colour
 * values go through ParseColor, which callers can also use alone.
 */
#include "platform/text/rich_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace platform::text {
namespace {

struct NamedColor {
    std::string_view name;
    std::uint32_t rgba;
};

// Names must be in lower case, since ParseColor lowers its input before comparing. Values are
// 0xRRGGBBAA.
constexpr NamedColor namedColors[] = {
    {"aqua", 0x00ffffff},      {"black", 0x000000ff},   {"blue", 0x0000ffff},     {"brown", 0xa52a2aff},
    {"cyan", 0x00ffffff},      {"darkblue", 0x0000a0ff}, {"fuchsia", 0xff00ffff},  {"green", 0x008000ff},
    {"grey", 0x808080ff},      {"gray", 0x808080ff},    {"lightblue", 0xadd8e6ff}, {"lime", 0x00ff00ff},
    {"magenta", 0xff00ffff},   {"maroon", 0x800000ff},  {"navy", 0x000080ff},     {"olive", 0x808000ff},
    {"orange", 0xffa500ff},    {"purple", 0x800080ff},  {"red", 0xff0000ff},      {"silver", 0xc0c0c0ff},
    {"teal", 0x008080ff},      {"white", 0xffffffff},   {"yellow", 0xffff00ff},
};

// Red sits in the top byte: 0xffa500ff gives 1.0, 165 / 255 = 0.647, 0.0 and an alpha of 1.0.
Color fromRgba(std::uint32_t v) {
    return Color{static_cast<float>((v >> 24) & 0xff) / 255.0f, static_cast<float>((v >> 16) & 0xff) / 255.0f,
                 static_cast<float>((v >> 8) & 0xff) / 255.0f, static_cast<float>(v & 0xff) / 255.0f};
}

std::string lower(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Strips one pair of matching quotes. The size test keeps a lone quote from counting as both ends.
std::string_view unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) return v.substr(1, v.size() - 2);
    return v;
}

// The whole text has to be a number: "12px" is refused because parsing stops before the end, and
// an empty text is refused too.
std::optional<float> parseNumber(std::string_view v) {
    float out = 0.0f;
    auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), out);
    if (ec != std::errc{} || ptr != v.data() + v.size()) return std::nullopt;
    return out;
}

// "<size=...>" relative to the size outside it: absolute, percent, or a +/- step.
std::optional<float> parseSize(std::string_view v, float outer) {
    if (v.empty()) return std::nullopt;
    if (v.back() == '%') {
        auto p = parseNumber(v.substr(0, v.size() - 1));
        return p && *p > 0.0f ? std::optional<float>(outer * *p / 100.0f) : std::nullopt;
    }
    // The sign is handled here because from_chars takes no leading '+'. With 14 outside, "+4"
    // gives 18, while "-20" would give -6 and is refused, which leaves the tag in the text.
    if (v.front() == '+' || v.front() == '-') {
        auto d = parseNumber(v.substr(1));
        if (!d) return std::nullopt;
        const float size = v.front() == '+' ? outer + *d : outer - *d;
        return size > 0.0f ? std::optional<float>(size) : std::nullopt;
    }
    auto p = parseNumber(v);
    return p && *p > 0.0f ? p : std::nullopt;
}

// `_styles` holds one entry more than `_open`: the base style lies at the bottom and is not
// removed, and `_styles[i + 1]` is the style that the tag `_open[i]` brought in.
class Parser {
public:
    Parser(const TextStyle& base) { _styles.push_back(base); }

    void Text(std::string_view s) {
        if (s.empty()) return;
        // Text in an unchanged style joins the last run, so a refused tag, which arrives in
        // pieces, does not split it. A sprite run takes no text, so what follows it starts a new
        // run.
        if (_runs.empty() || _runs.back().sprite >= 0 || !sameStyle(_runs.back().style, current()))
            _runs.push_back(TextRun{std::string(s), current(), -1});
        else
            _runs.back().text.append(s);
    }

    // Applies a tag (the part between < and >); false when it is not one we know.
    bool Tag(std::string_view tag) {
        const bool closing = !tag.empty() && tag.front() == '/';
        std::string_view body = closing ? tag.substr(1) : tag;
        const size_t eq = body.find('=');
        const std::string name = lower(eq == std::string_view::npos ? body : body.substr(0, eq));
        const std::string_view value = eq == std::string_view::npos ? std::string_view{} : unquote(body.substr(eq + 1));
        if (closing) return close(name, !value.empty());
        // Starts from a copy of the current style, so nested tags add up: "<b><i>" is both bold
        // and italic.
        TextStyle next = current();
        if (name == "color" || name == "colour") {
            auto c = ParseColor(value);
            if (!c) return false;
            next.color = *c;
        } else if (name == "size") {
            auto s = parseSize(value, current().size);
            if (!s) return false;
            next.size = *s;
        } else if (name == "b" && value.empty()) {
            next.bold = true;
        } else if (name == "i" && value.empty()) {
            next.italic = true;
        } else if (name == "sprite") {
            auto n = parseNumber(value);
            // An index an int holds (2^31 itself does not); NaN fails both tests.
            if (!n || !(*n >= 0.0f && *n < 2147483648.0f)) return false;
            // A sprite stands alone: it opens nothing on the stacks and needs no closing tag. A
            // fraction is cut off, so 2.7 selects 2.
            _runs.push_back(TextRun{{}, current(), static_cast<int>(*n)});
            return true;
        } else {
            return false;
        }
        // Both stacks grow together, and only after the value has been accepted.
        _styles.push_back(next);
        _open.push_back(name);
        return true;
    }

    // Moves the runs out, so it should be the last call on the parser.
    std::vector<TextRun> Take() { return std::move(_runs); }

private:
    const TextStyle& current() const { return _styles.back(); }

    static bool sameStyle(const TextStyle& a, const TextStyle& b) {
        return a.color == b.color && a.size == b.size && a.bold == b.bold && a.italic == b.italic;
    }

    bool close(const std::string& name, bool hasValue) {
        if (hasValue) return false;
        // A closing tag of another name, "</sprite>" included, is refused and stays in the text.
        if (name != "color" && name != "colour" && name != "size" && name != "b" && name != "i") return false;
        // The innermost open tag of that name closes (with whatever was opened inside it).
        for (size_t i = _open.size(); i-- > 0;) {
            if (_open[i] == name) {
                // In "<b><i>x</b>y" the match is at 0, so `_open` becomes empty and `_styles`
                // keeps just the base: y is plain. A later "</i>" then finds nothing to close.
                _open.resize(i);
                _styles.resize(i + 1);
                return true;
            }
        }
        return true;   // nothing to close: the tag is dropped
    }

    std::vector<TextStyle> _styles;
    std::vector<std::string> _open;
    std::vector<TextRun> _runs;
};

}  // namespace

std::optional<Color> ParseColor(std::string_view value) {
    value = unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.front() == '#') {
        std::string_view hex = value.substr(1);
        // All digits are checked first because from_chars would stop quietly at the first bad one
        // and still return a value.
        if (hex.empty() || !std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); }))
            return std::nullopt;
        std::uint32_t v = 0;
        std::from_chars(hex.data(), hex.data() + hex.size(), v, 16);
        // The number of digits picks the format. Other lengths are refused, among them those too
        // long for 32 bits, where `v` is not used.
        switch (hex.size()) {
            case 3: {
                // Multiplying by 17 doubles a hex digit: "#fc0" gives 255, 204 and 0, the same as
                // "#ffcc00".
                const std::uint32_t r = (v >> 8) & 0xf, g = (v >> 4) & 0xf, b = v & 0xf;
                return fromRgba((r * 17) << 24 | (g * 17) << 16 | (b * 17) << 8 | 0xff);
            }
            case 6: return fromRgba(v << 8 | 0xff);
            case 8: return fromRgba(v);
            default: return std::nullopt;
        }
    }
    const std::string name = lower(value);
    for (const NamedColor& c : namedColors)
        if (c.name == name) return fromRgba(c.rgba);
    return std::nullopt;
}

std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool rich) {
    Parser parser(base);
    if (!rich) {
        parser.Text(text);
        return parser.Take();
    }
    size_t i = 0;
    while (i < text.size()) {
        const size_t open = text.find('<', i);
        if (open == std::string_view::npos) {
            parser.Text(text.substr(i));
            break;
        }
        parser.Text(text.substr(i, open - i));
        const size_t close = text.find('>', open + 1);
        // Without any '>' ahead no further tag can follow, so the rest is text, '<' included.
        if (close == std::string_view::npos) {
            parser.Text(text.substr(open));
            break;
        }
        const std::string_view tag = text.substr(open + 1, close - open - 1);
        if (parser.Tag(tag)) {
            i = close + 1;
        } else {
            // Not a tag: the '<' is text, and reading goes on right after it.
            parser.Text(text.substr(open, 1));
            // Moves on by one character and not past the '>', because a real tag may begin in
            // between: in "1 <2 <b>x" the first candidate "2 <b" is refused, and "<b>" is then
            // found.
            i = open + 1;
        }
    }
    return parser.Take();
}

}  // namespace platform::text
