#pragma once
// Places the glyphs of rich-text runs in a box: words wrap at the box's width, explicit
// line breaks are kept, lines align as the text's anchor says. Units are the text's own
// (a font size of 38 is 38 units tall), y up, so the result maps onto any canvas.
#include "platform/text/font.h"
#include "platform/text/rich_text.h"
#include "platform/ui/rect.h"
#include "platform/ui/text.h"

#include <vector>

namespace platform::text {

struct PlacedGlyph {
    ui::Rect rect;            // y up
    Vector2 uvMin{0.0f};      // atlas corner at the rect's top-left
    Vector2 uvMax{0.0f};      // atlas corner at the rect's bottom-right
    Color color{};
    bool bold = false;
    float shear = 0.0f;       // italic: how far the top edge leans right
    int sprite = -1;          // an inline sprite in place of a glyph
};

struct TextBlock {
    std::vector<PlacedGlyph> glyphs;
    Vector2 size{0.0f};       // of the laid-out lines
    int lineCount = 0;
};

TextBlock LayoutText(Font& font, const std::vector<TextRun>& runs, const ui::Rect& box, ui::TextAnchor alignment,
                     bool wrap = true);

// An interface text laid out in `box` as the renderer draws it: its string (rich or not),
// its font size and its alignment, in `color` where no tag says otherwise. Headless code
// measures a label with it: LayoutText(font, label, box).size.
TextBlock LayoutText(Font& font, const ui::Text& text, const ui::Rect& box, Color color = Color{1.0f, 1.0f, 1.0f, 1.0f});

}  // namespace platform::text
