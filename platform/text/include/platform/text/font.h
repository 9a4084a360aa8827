#pragma once
// A TrueType font read with stb_truetype, its glyphs kept as signed-distance fields in
// one atlas picture, so text stays sharp at every size from one rasterisation. Glyphs are
// made the first time they are asked for; the renderer uploads the atlas when it changed.
#include "platform/math/types.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace platform::text {

struct Glyph {
    // Where the glyph's picture sits, in pixels of the base size: left and top edge from
    // the pen on the baseline (y down), and its size.
    Vector2 offset{0.0f};
    Vector2 size{0.0f};
    Vector2 uvMin{0.0f};
    Vector2 uvMax{0.0f};
    float advance = 0.0f;   // pixels of the base size
    bool visible = false;   // spaces and glyphs that did not fit the atlas draw nothing
};

class Font {
public:
    static constexpr float BaseSize = 40.0f;   // pixel height the distance fields are made at
    static constexpr int AtlasSize = 1024;

    // nullptr with a logged error when the file is missing or not a font.
    static std::unique_ptr<Font> Load(const std::filesystem::path& file);
    // DejaVu Sans (or its bold face) where the fonts-dejavu-core package puts it.
    static std::filesystem::path DefaultPath(bool bold = false);

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Codepoints the font lacks draw as '?'.
    const Glyph& GetGlyph(char32_t codepoint);
    float Kerning(char32_t left, char32_t right) const;   // base-size pixels
    float Ascent() const { return _ascent; }               // base-size pixels above the baseline
    float Descent() const { return _descent; }             // base-size pixels below it (positive)
    float LineHeight() const { return _ascent + _descent + _lineGap; }

    // The atlas: one byte per pixel, distance 0.5 (128) on the glyph's outline.
    const std::vector<std::uint8_t>& Atlas() const { return _atlas; }
    // True once after every change of the atlas.
    bool TakeAtlasChanged();

private:
    struct Impl;

    explicit Font(std::unique_ptr<Impl> impl);
    Glyph rasterise(char32_t codepoint);

    std::unique_ptr<Impl> _impl;
    float _ascent = 0.0f, _descent = 0.0f, _lineGap = 0.0f;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::vector<std::uint8_t> _atlas;
    Vector2Int _shelf{1, 1};    // next free spot on the current shelf
    int _shelfHeight = 0;
    bool _atlasChanged = true;
    bool _atlasFullReported = false;
};

// Decodes UTF-8; invalid bytes become U+FFFD.
std::vector<char32_t> DecodeUtf8(std::string_view text);

}  // namespace platform::text
