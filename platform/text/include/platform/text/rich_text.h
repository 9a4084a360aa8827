#pragma once
// The rich-text tags the game's texts carry: "<color=yellow>", "<color=#ffcc00>",
// "<size=38>", "<size=150%>", "<b>", "<i>" and their closing tags, and "<sprite=N>"
// (an inline icon). A tag the parser does not know stays in the text as written; a
// closing tag without its opening one is dropped.
#include "platform/math/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

struct TextStyle {
    Color color{};
    float size = 14.0f;
    bool bold = false;
    bool italic = false;
};

// A stretch of text in one style, or one inline sprite (sprite >= 0, text empty).
struct TextRun {
    std::string text;   // UTF-8
    TextStyle style;
    int sprite = -1;
};

// Without `rich` the whole text is one run, tags included.
std::vector<TextRun> ParseRichText(std::string_view text, const TextStyle& base, bool rich = true);

// "red", "yellow" ... (the names rich text knows), "#rgb", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view value);

}  // namespace platform::text
