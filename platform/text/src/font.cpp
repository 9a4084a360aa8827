/*
 * Loads a font file and turns code points into distance-field pictures packed into a single atlas.
 * Load validates the data before a Font exists, so the constructor can read the metrics straight
 * away. GetGlyph answers from a cache and rasterises on a miss, which writes pixels, moves the
 * packing position and raises the changed flag that TakeAtlasChanged clears. Glyphs are not
 * evicted, so atlas space is only ever used up.
 */
#include "platform/text/font.h"

#include "platform/runtime/log.h"

#include <stb_truetype.h>

#include <fstream>
#include <iterator>
#include <string_view>

namespace platform::text {
namespace {

constexpr int Padding = 5;                      // pixels of distance field around each glyph
constexpr unsigned char OnEdge = 128;
// Field values change by 128 / 5 = 25.6 per pixel, so they fall from 128 on the outline to 0 just
// where the padding ends.
constexpr float PixelDistScale = 128.0f / Padding;

}  // namespace

// `info` keeps a pointer into `data`, so the bytes must stay unchanged for as long as the font is
// used.
struct Font::Impl {
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    float scale = 1.0f;
};

std::filesystem::path Font::DefaultPath(bool bold) {
    return bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf" : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::unique_ptr<Font> Font::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        Log::Error("ERROR#font: cannot read {}", file.string());
        return nullptr;
    }
    auto impl = std::make_unique<Impl>();
    impl->data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An empty file gets -1 here, so stb_truetype is not handed a buffer without bytes.
    const int offset = impl->data.empty() ? -1 : stbtt_GetFontOffsetForIndex(impl->data.data(), 0);
    if (offset < 0 || stbtt_InitFont(&impl->info, impl->data.data(), offset) == 0) {
        Log::Error("ERROR#font: {} is not a TrueType font", file.string());
        return nullptr;
    }
    impl->scale = stbtt_ScaleForPixelHeight(&impl->info, BaseSize);
    return std::unique_ptr<Font>(new Font(std::move(impl)));
}

Font::Font(std::unique_ptr<Impl> impl) : _impl(std::move(impl)), _atlas(static_cast<size_t>(AtlasSize) * AtlasSize, 0) {
    int ascent = 0, descent = 0, lineGap = 0;
    stbtt_GetFontVMetrics(&_impl->info, &ascent, &descent, &lineGap);
    _ascent = static_cast<float>(ascent) * _impl->scale;
    // The font stores the descent as a negative number below the baseline; the sign is turned so
    // that LineHeight can add it.
    _descent = static_cast<float>(-descent) * _impl->scale;
    _lineGap = static_cast<float>(lineGap) * _impl->scale;
}

Font::~Font() = default;

// Reading clears the flag, so one consumer should own this call. The flag starts out true, which
// makes the first call report the still blank atlas as well.
bool Font::TakeAtlasChanged() {
    const bool changed = _atlasChanged;
    _atlasChanged = false;
    return changed;
}

// The returned reference stays valid while more glyphs are added, because an unordered_map does
// not move its elements when it grows.
const Glyph& Font::GetGlyph(char32_t codepoint) {
    auto it = _glyphs.find(codepoint);
    if (it != _glyphs.end()) return it->second;
    // '?' is exempt because falling back to itself would recurse without end, and a space is
    // exempt so that it keeps its own advance. Other missing code points cache a copy of the '?'
    // glyph, which shares its atlas area.
    if (codepoint != U'?' && stbtt_FindGlyphIndex(&_impl->info, static_cast<int>(codepoint)) == 0 && codepoint != U' ')
        return _glyphs.emplace(codepoint, GetGlyph(U'?')).first->second;
    return _glyphs.emplace(codepoint, rasterise(codepoint)).first->second;
}

Glyph Font::rasterise(char32_t codepoint) {
    Glyph glyph;
    int advance = 0, bearing = 0;
    stbtt_GetCodepointHMetrics(&_impl->info, static_cast<int>(codepoint), &advance, &bearing);
    // Set before the early returns, so a space or a glyph that does not fit still moves the pen.
    glyph.advance = static_cast<float>(advance) * _impl->scale;
    int w = 0, h = 0, xoff = 0, yoff = 0;
    unsigned char* sdf = stbtt_GetCodepointSDF(&_impl->info, _impl->scale, static_cast<int>(codepoint), Padding, OnEdge,
                                               PixelDistScale, &w, &h, &xoff, &yoff);
    if (!sdf) return glyph;   // nothing to draw (a space)
    // Shelf packing: left to right, a new shelf when the row is full.
    if (_shelf.x + w + 1 > AtlasSize) {
        _shelf = {1, _shelf.y + _shelfHeight + 1};
        _shelfHeight = 0;
    }
    if (_shelf.y + h + 1 > AtlasSize) {
        // Logged once per font. The invisible glyph is cached and not tried again, but a lower one
        // asked for later may still fit.
        if (!_atlasFullReported) Log::Error("ERROR#font: the glyph atlas is full; further glyphs are left out");
        _atlasFullReported = true;
        stbtt_FreeSDF(sdf, nullptr);
        return glyph;
    }
    for (int y = 0; y < h; ++y)
        std::copy(sdf + static_cast<ptrdiff_t>(y) * w, sdf + static_cast<ptrdiff_t>(y + 1) * w,
                  _atlas.begin() + static_cast<ptrdiff_t>((_shelf.y + y) * AtlasSize + _shelf.x));
    stbtt_FreeSDF(sdf, nullptr);
    const float size = static_cast<float>(AtlasSize);
    glyph.offset = {static_cast<float>(xoff), static_cast<float>(yoff)};
    glyph.size = {static_cast<float>(w), static_cast<float>(h)};
    glyph.uvMin = {static_cast<float>(_shelf.x) / size, static_cast<float>(_shelf.y) / size};
    glyph.uvMax = {static_cast<float>(_shelf.x + w) / size, static_cast<float>(_shelf.y + h) / size};
    glyph.visible = true;
    _shelf.x += w + 1;
    // The tallest glyph so far decides where the next shelf starts.
    _shelfHeight = std::max(_shelfHeight, h);
    _atlasChanged = true;
    return glyph;
}

float Font::Kerning(char32_t left, char32_t right) const {
    return static_cast<float>(stbtt_GetCodepointKernAdvance(&_impl->info, static_cast<int>(left), static_cast<int>(right))) *
           _impl->scale;
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xe ? 2 : (c >> 3) == 0x1e ? 3 : -1;
        // `i + extra` is the index of the sequence's last byte, so this also catches text that
        // ends in mid-sequence.
        if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
            out.push_back(0xfffd);
            ++i;
            continue;
        }
        char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto d = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((d >> 6) != 0x2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (d & 0x3f);
        }
        if (!ok) {
            out.push_back(0xfffd);
            // Steps over one byte only, so a valid character right after a broken sequence
            // survives: E2 82 41 gives U+FFFD twice and then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

}  // namespace platform::text
