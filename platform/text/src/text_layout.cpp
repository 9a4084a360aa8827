#include "platform/text/text_layout.h"

#include <algorithm>

namespace platform::text {
namespace {

// One glyph or inline sprite with its style, before lines are known.
struct Token {
    char32_t codepoint = 0;
    int sprite = -1;
    const TextStyle* style = nullptr;
    float advance = 0.0f;   // text units, kerning with the previous token included
};

struct Line {
    size_t begin = 0, end = 0;   // tokens [begin, end)
    float width = 0.0f;
    float maxSize = 0.0f;
};

float scaleOf(const TextStyle& s) { return s.size / Font::BaseSize; }

// How much of the free room goes before the text: x from the left, y from the top.
Vector2 anchorShare(ui::TextAnchor a) {
    const int index = static_cast<int>(a);   // rows upper, middle, lower; columns left, centre, right
    return {static_cast<float>(index % 3) * 0.5f, static_cast<float>(index / 3) * 0.5f};
}

std::vector<Token> tokensOf(Font& font, const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    char32_t previous = 0;
    for (const TextRun& run : runs) {
        const float s = scaleOf(run.style);
        if (run.sprite >= 0) {
            tokens.push_back(Token{0, run.sprite, &run.style, run.style.size * 1.05f});
            previous = 0;
            continue;
        }
        for (char32_t cp : DecodeUtf8(run.text)) {
            if (cp == U'\r') continue;
            Token p{cp, -1, &run.style, 0.0f};
            if (cp != U'\n') {
                const float kern = previous ? font.Kerning(previous, cp) : 0.0f;
                p.advance = (font.GetGlyph(cp).advance + kern) * s;
                // Faux bold draws the glyph twice, a little apart.
                if (run.style.bold) p.advance += run.style.size * 0.04f;
            }
            tokens.push_back(p);
            previous = cp == U'\n' ? 0 : cp;
        }
    }
    return tokens;
}

std::vector<Line> breakLines(const std::vector<Token>& tokens, float maxWidth, bool wrap, float baseSize) {
    std::vector<Line> lines;
    Line line;
    size_t lastSpace = SIZE_MAX;
    auto finish = [&](size_t end, size_t next) {
        line.end = end;
        line.width = 0.0f;
        line.maxSize = 0.0f;
        for (size_t i = line.begin; i < line.end; ++i) {
            line.width += tokens[i].advance;
            line.maxSize = std::max(line.maxSize, tokens[i].style->size);
        }
        if (line.maxSize == 0.0f) line.maxSize = next < tokens.size() ? tokens[next].style->size : baseSize;
        lines.push_back(line);
        line = Line{next, next};
        lastSpace = SIZE_MAX;
    };
    float width = 0.0f;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& p = tokens[i];
        if (p.codepoint == U'\n') {
            finish(i, i + 1);
            width = 0.0f;
            continue;
        }
        if (p.codepoint == U' ') lastSpace = i;
        width += p.advance;
        if (wrap && width > maxWidth && p.codepoint != U' ' && i > line.begin) {
            // Break at the last space of the line (dropping it), else inside the word.
            const size_t breakAt = lastSpace != SIZE_MAX ? lastSpace : i;
            finish(breakAt, lastSpace != SIZE_MAX ? breakAt + 1 : breakAt);
            width = 0.0f;
            for (size_t k = line.begin; k <= i; ++k) width += tokens[k].advance;
        }
    }
    finish(tokens.size(), tokens.size());
    return lines;
}

}  // namespace

TextBlock LayoutText(Font& font, const std::vector<TextRun>& runs, const ui::Rect& box, ui::TextAnchor alignment, bool wrap) {
    TextBlock block;
    const std::vector<Token> tokens = tokensOf(font, runs);
    const float baseSize = runs.empty() ? 14.0f : runs.front().style.size;
    const std::vector<Line> lines = breakLines(tokens, box.Width(), wrap, baseSize);
    const float lineFactor = font.LineHeight() / Font::BaseSize;
    float height = 0.0f, widest = 0.0f;
    for (const Line& l : lines) {
        height += l.maxSize * lineFactor;
        widest = std::max(widest, l.width);
    }
    block.size = {widest, height};
    block.lineCount = static_cast<int>(lines.size());

    const Vector2 share = anchorShare(alignment);
    float top = box.Max().y - share.y * (box.Height() - height);
    for (const Line& l : lines) {
        const float baseline = top - font.Ascent() / Font::BaseSize * l.maxSize;
        float x = box.min.x + share.x * (box.Width() - l.width);
        for (size_t i = l.begin; i < l.end; ++i) {
            const Token& p = tokens[i];
            const TextStyle& style = *p.style;
            if (p.sprite >= 0) {
                const float size = style.size;
                block.glyphs.push_back(PlacedGlyph{ui::Rect{{x + size * 0.025f, baseline - size * 0.2f}, {size, size}}, {0, 0}, {1, 1},
                                                   style.color, false, 0.0f, p.sprite});
            } else if (const Glyph& g = font.GetGlyph(p.codepoint); g.visible) {
                const float s = scaleOf(style);
                const float left = x + g.offset.x * s;
                const float topEdge = baseline - g.offset.y * s;
                const ui::Rect rect{{left, topEdge - g.size.y * s}, {g.size.x * s, g.size.y * s}};
                block.glyphs.push_back(PlacedGlyph{rect, g.uvMin, g.uvMax, style.color, style.bold,
                                                   style.italic ? style.size * 0.2f : 0.0f, -1});
            }
            x += p.advance;
        }
        top -= l.maxSize * lineFactor;
    }
    return block;
}

TextBlock LayoutText(Font& font, const ui::Text& text, const ui::Rect& box, Color color) {
    TextStyle base;
    base.color = color;
    base.size = static_cast<float>(text.FontSize());
    return LayoutText(font, ParseRichText(text.GetText(), base, text.RichText()), box, text.Alignment());
}

}  // namespace platform::text
