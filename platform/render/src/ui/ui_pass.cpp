/*
 * Turns interface items and immediate-mode labels into batches of coloured, textured triangles,
 * all drawn with one shader program. Draw and DrawGui set the blend and depth state, lay out their
 * items and push vertices through quad and triangle, which map local units onto screen or world
 * corners on the CPU. One batch has one mode, depth setting and transform, so use draws the
 * pending batch when any of these changes. Layout can add pictures to the CPU atlases, so flush
 * uploads changed atlases before drawing. Init has to succeed before anything is drawn.
 */
#include "ui/ui_pass.h"

#include "platform/runtime/log.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_module.h"
#include "shader_sources.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace platform::render {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// Leaves the new texture bound. Its storage is sized once here; uploadTextures later replaces only
// the pixels. GL_RED selects one byte per pixel, any other format RGBA8.
GLuint makeTexture(GLenum format, int size, const void* pixels) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    // GL expects rows padded to four bytes by default, which would skew a one-byte-per-pixel image
    // whose width is not a multiple of four.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format == GL_RED ? GL_R8 : GL_RGBA8, size, size, 0, format, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter needs mipmaps; without them the texture would be incomplete, so
    // a plain linear filter has to be set.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

// UV of a point of the box for a sprite region (region's top-left at the box's top-left).
Vector2 uvAt(const ui::Rect& box, const SpriteRegion& r, Vector2 p) {
    // A box without width or height yields 0 instead of a division by zero. v runs down from the
    // top although local y points up: in a box from y = 0 to 10, p.y = 10 gives v = 0 and p.y =
    // 2.5 gives 0.75.
    const float u = box.Width() > 0 ? (p.x - box.min.x) / box.Width() : 0.0f;
    const float v = box.Height() > 0 ? (box.Max().y - p.y) / box.Height() : 0.0f;
    return {r.uvMin.x + (r.uvMax.x - r.uvMin.x) * u, r.uvMin.y + (r.uvMax.y - r.uvMin.y) * v};
}

// Where the ray from `c` along `dir` leaves the box.
Vector2 exitPoint(const ui::Rect& box, Vector2 c, Vector2 dir) {
    // The nearest wall the ray heads for wins. From (50, 25) in a 100 by 50 box at the origin,
    // direction (0.6, 0.8) reaches the right wall at t = 83.3 and the top at 31.25, so the result
    // is (68.75, 50).
    float t = 1e9f;
    if (dir.x > 1e-6f) t = std::min(t, (box.Max().x - c.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, (box.min.x - c.x) / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (box.Max().y - c.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, (box.min.y - c.y) / dir.y);
    // If no wall was found, t still has its start value and the ray's origin is returned.
    return c + dir * (t < 1e8f ? t : 0.0f);
}

}  // namespace

// Starts at the bottom-left corner and adds shares of the bottom and left edges. The top-right
// corner is implied, so the corners must form a parallelogram. Points outside the rectangle
// continue past its edges, as slanted glyphs may.
Vector3 UiPass::Mapping::At(Vector2 local) const {
    const float u = size.x != 0.0f ? (local.x - min.x) / size.x : 0.0f;
    const float v = size.y != 0.0f ? (local.y - min.y) / size.y : 0.0f;
    return corners[0] + (corners[3] - corners[0]) * u + (corners[1] - corners[0]) * v;
}

// An id of zero means Init never made that texture. Deleting the others needs the GL context to be
// current.
UiPass::~UiPass() {
    if (_spriteTexture) glDeleteTextures(1, &_spriteTexture);
    if (_fontTexture) glDeleteTextures(1, &_fontTexture);
}

// Only a failed program build returns false. A missing font is logged and leaves _font null, which
// DrawGui, drawText and uploadTextures check, so images still work.
bool UiPass::Init() {
    if (!_program.Build("interface", shaders::ColorVertex, shaders::UiFragment)) return false;
    // Offsets come from the struct, where uv precedes colour although colour has the lower slot.
    // The aggregate built in triangle follows the struct's order, so reordering the fields means
    // changing it too.
    _buffer = std::make_unique<gl::StreamBuffer>(
        std::initializer_list<gl::VertexAttribute>{
            {0, 3, offsetof(Vertex, position)}, {1, 4, offsetof(Vertex, color)}, {2, 2, offsetof(Vertex, uv)}},
        sizeof(Vertex));
    _font = text::Font::Load(text::Font::DefaultPath());
    if (!_font) Log::Error("ERROR#render: without the DejaVu font (fonts-dejavu-core) texts are not drawn");
    _spriteTexture = makeTexture(GL_RGBA, SpriteAtlas::AtlasSize, _sprites.Pixels().data());
    // The texture was just made from these pixels, so taking the change flag here keeps the first
    // flush from sending them again.
    _sprites.TakeChanged();
    if (_font) {
        _fontTexture = makeTexture(GL_RED, text::Font::AtlasSize, _font->Atlas().data());
        _font->TakeAtlasChanged();
    }
    return true;
}

void UiPass::uploadTextures() {
    // Sprites and glyphs are made while items are laid out; send them before drawing.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (_sprites.TakeChanged()) {
        glBindTexture(GL_TEXTURE_2D, _spriteTexture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, SpriteAtlas::AtlasSize, SpriteAtlas::AtlasSize, GL_RGBA, GL_UNSIGNED_BYTE,
                        _sprites.Pixels().data());
    }
    if (_font && _font->TakeAtlasChanged()) {
        glBindTexture(GL_TEXTURE_2D, _fontTexture);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, text::Font::AtlasSize, text::Font::AtlasSize, GL_RED, GL_UNSIGNED_BYTE,
                        _font->Atlas().data());
    }
}

// Must be called before pushing vertices that need this state, since flush applies the stored
// state to the whole batch.
void UiPass::use(Mode mode, bool world, const Matrix4& transform) {
    // With an empty batch the state is simply stored, as flush then does nothing.
    if (!_batch.empty() && mode == _mode && world == _world && transform == _transform) return;
    flush();
    _mode = mode;
    _world = world;
    _transform = transform;
}

void UiPass::flush() {
    if (_batch.empty()) return;
    // Vertices in the batch may refer to pictures added since the last draw, so the upload has to
    // come first. It also binds textures itself, which is why the batch's texture is bound
    // afterwards.
    uploadTextures();
    _program.Use();
    _program.Set("uViewProjection", _transform);
    _program.Set("uMode", static_cast<int>(_mode));
    _program.Set("uTexture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _mode == Mode::Text ? _fontTexture : _spriteTexture);
    if (_world) {
        // World items are tested against the scene's depth; screen items ignore it and cover
        // whatever is there.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    _buffer->DrawTriangles(_batch.data(), _batch.size());
    _batch.clear();
}

// Positions are mapped here, so elements with different mappings can share a batch and only the
// projection is left to the shader.
void UiPass::triangle(const Mapping& map, const std::array<Vector2, 3>& local, const std::array<Vector2, 3>& uv, const Color& color) {
    for (int i = 0; i < 3; ++i) {
        const Vector3 p = map.At(local[static_cast<size_t>(i)]);
        const Vector2 t = uv[static_cast<size_t>(i)];
        _batch.push_back(Vertex{{p.x, p.y, p.z}, {t.x, t.y}, {color.r, color.g, color.b, color.a}});
    }
}

// Corners must go round the outline, as in Mapping::corners, because the split runs along the
// diagonal from corner 0 to corner 2.
void UiPass::quad(const Mapping& map, const std::array<Vector2, 4>& local, const std::array<Vector2, 4>& uv, const Color& color) {
    triangle(map, {local[0], local[1], local[2]}, {uv[0], uv[1], uv[2]}, color);
    triangle(map, {local[0], local[2], local[3]}, {uv[0], uv[2], uv[3]}, color);
}

void UiPass::beginOverlay() {
    // Winding varies: radial fills sweep either way and world canvases may be seen from behind, so
    // culling would drop some triangles.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha gets its own source factor so that blending keeps an opaque target opaque: source
    // alpha 0.5 over 1 gives 0.5 + 1 * 0.5 = 1, where the colour factors would give 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Items do not write depth, so among themselves the drawing order decides what is on top.
    glDepthMask(GL_FALSE);
}

void UiPass::endOverlay() {
    // The last batch still needs the blend and depth-mask state, so it is drawn before that state
    // is undone.
    flush();
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

// Screen y points down, so the bottom corners take Max().y. The local rectangle keeps its unit
// default; callers set min and size afterwards.
UiPass::Mapping UiPass::screenMapping(const ui::Rect& r) {
    Mapping map;
    map.corners = {Vector3(r.min.x, r.Max().y, 0.0f), Vector3(r.min.x, r.min.y, 0.0f), Vector3(r.Max().x, r.min.y, 0.0f),
                   Vector3(r.Max().x, r.Max().y, 0.0f)};
    return map;
}

// Top and bottom are swapped to make y point down: in an 800 by 600 view, pixel (0, 0) lands at
// the upper left and (800, 600) at the lower right.
Matrix4 UiPass::screenProjection(const FrameView& view) {
    return glm::ortho(0.0f, static_cast<float>(view.size.x), static_cast<float>(view.size.y), 0.0f, -1.0f, 1.0f);
}

// The shear moves only the top two corners, which slants the glyph. Texture v grows downwards, so
// the bottom corners take uvMax.y.
void UiPass::glyphQuad(const Mapping& map, const text::PlacedGlyph& g, Vector2 offset, const Color& color) {
    const ui::Rect& r = g.rect;
    quad(map,
         {r.min + offset, Vector2(r.min.x + g.shear, r.Max().y) + offset, r.Max() + Vector2(g.shear, 0.0f) + offset,
          Vector2(r.Max().x, r.min.y) + offset},
         {Vector2(g.uvMin.x, g.uvMax.y), g.uvMin, Vector2(g.uvMax.x, g.uvMin.y), g.uvMax}, color);
}

void UiPass::Draw(const ui::UiModule& ui, const FrameView& view) {
    if (!_program.Valid()) return;
    beginOverlay();
    ui.Walk([&](const ui::DrawItem& item) { drawItem(item, view); });
    endOverlay();
}

void UiPass::DrawGui(const ui::ImmediateGui& gui, const FrameView& view) {
    if (!_program.Valid() || !_font || gui.Labels().empty()) return;
    beginOverlay();
    use(Mode::Text, false, screenProjection(view));
    for (const ui::GuiLabel& label : gui.Labels()) {
        const Color color = label.FinalColor();
        if (color.a <= 0.0f) continue;
        // Labels come in screen pixels from the top left; the layout works y up in the
        // label's own box.
        Mapping map = screenMapping(label.rect);
        const ui::Rect box{Vector2{0.0f}, label.rect.size};
        map.min = box.min;
        map.size = box.size;
        text::TextStyle base;
        // The base colour is opaque because the label's alpha is multiplied into each glyph below:
        // a glyph colour with alpha 0.5 in a label at 0.5 is drawn at 0.25.
        base.color = Color{color.r, color.g, color.b, 1.0f};
        base.size = static_cast<float>(label.style.fontSize);
        const text::TextBlock block = text::LayoutText(*_font, text::ParseRichText(label.text, base, false), box, label.style.alignment);
        for (const text::PlacedGlyph& g : block.glyphs) {
            // The whole loop stays in text mode with the font texture, so inline sprites are left
            // out here, unlike in drawText.
            if (g.sprite >= 0) continue;
            Color c = g.color;
            c.a *= color.a;
            glyphQuad(map, g, Vector2{0.0f}, c);
        }
    }
    endOverlay();
}

// Items that are fully transparent, have no graphic, or live in the world while the view has no
// camera are skipped before any layout is done.
void UiPass::drawItem(const ui::DrawItem& item, const FrameView& view) {
    if (!item.graphic) return;
    const Color color = item.FinalColor();
    if (color.a <= 0.0f) return;
    if (item.worldSpace && !view.hasCamera) return;
    Mapping map = item.worldSpace ? Mapping{} : screenMapping(item.screenRect);
    if (item.worldSpace) map.corners = item.worldCorners;
    // Lay out in the element's own units, so scaled elements scale their text too.
    const auto* rect = item.object ? item.object->GetComponent<ui::RectTransform>() : nullptr;
    const ui::Rect box = rect ? rect->LocalRect() : item.canvasRect;
    map.min = box.min;
    map.size = box.size;
    const Matrix4 transform = item.worldSpace ? view.viewProjection : screenProjection(view);
    if (item.text) {
        use(Mode::Text, item.worldSpace, transform);
        drawText(item, map, box);
    } else {
        use(Mode::Sprite, item.worldSpace, transform);
        drawImage(item, map, box);
    }
}

void UiPass::drawImage(const ui::DrawItem& item, const Mapping& map, const ui::Rect& box) {
    const Color color = item.FinalColor();
    const ui::Image* image = item.image;
    const SpriteRegion region = _sprites.Get(image ? image->SpriteId() : "");
    ui::Rect shown = box;
    if (image && image->PreserveAspect() && !image->SpriteId().empty()) {
        // Generated sprites are square.
        const float side = std::min(box.Width(), box.Height());
        // A 200 by 100 box becomes a 100 by 100 square centred in it, from x = 50 to 150.
        shown = ui::Rect{box.Center() - Vector2(side * 0.5f), Vector2(side)};
    }
    if (image && image->Type() == ui::ImageType::Filled) {
        const std::optional<ui::Rect> visible = image->VisibleRect(shown);
        // No rectangle means the fill is radial. Filled images are handled before the panel test
        // below, so a filled panel is cut, not nine-sliced.
        if (!visible) return drawRadial(item, map, shown, region);
        if (visible->Width() <= 0.0f || visible->Height() <= 0.0f) return;
        const ui::Rect& v = *visible;
        // UVs are taken relative to the whole shown box, so a half-filled bar shows half of the
        // picture instead of squeezing all of it in.
        quad(map, {v.min, Vector2(v.min.x, v.Max().y), v.Max(), Vector2(v.Max().x, v.min.y)},
             {uvAt(shown, region, v.min), uvAt(shown, region, {v.min.x, v.Max().y}), uvAt(shown, region, v.Max()),
              uvAt(shown, region, {v.Max().x, v.min.y})},
             color);
        return;
    }
    if (region.panel) return drawNineSlice(map, shown, region, color);
    const ui::Rect& s = shown;
    quad(map, {s.min, Vector2(s.min.x, s.Max().y), s.Max(), Vector2(s.Max().x, s.min.y)},
         {Vector2(region.uvMin.x, region.uvMax.y), region.uvMin, Vector2(region.uvMax.x, region.uvMin.y), region.uvMax}, color);
}

void UiPass::drawNineSlice(const Mapping& map, const ui::Rect& box, const SpriteRegion& region, const Color& color) {
    // The panel's rounded corners take a quarter of its picture; on screen they keep 14
    // units (less on a small element).
    const float border = std::min({14.0f, box.Width() * 0.5f, box.Height() * 0.5f});
    // A box 100 wide gives 0, 14, 86, 100. One 20 wide has a border of 10, giving 0, 10, 10, 20,
    // and its empty middle column is skipped below.
    const float xs[4] = {box.min.x, box.min.x + border, box.Max().x - border, box.Max().x};
    const float ys[4] = {box.Max().y, box.Max().y - border, box.min.y + border, box.min.y};   // top down
    const Vector2 uvSpan = region.uvMax - region.uvMin;
    const float us[4] = {region.uvMin.x, region.uvMin.x + uvSpan.x * 0.25f, region.uvMax.x - uvSpan.x * 0.25f, region.uvMax.x};
    const float vs[4] = {region.uvMin.y, region.uvMin.y + uvSpan.y * 0.25f, region.uvMax.y - uvSpan.y * 0.25f, region.uvMax.y};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) {
            const size_t c = static_cast<size_t>(col), r = static_cast<size_t>(row);
            if (xs[c + 1] <= xs[c] || ys[r] <= ys[r + 1]) continue;
            quad(map, {Vector2(xs[c], ys[r + 1]), Vector2(xs[c], ys[r]), Vector2(xs[c + 1], ys[r]), Vector2(xs[c + 1], ys[r + 1])},
                 {Vector2(us[c], vs[r + 1]), Vector2(us[c], vs[r]), Vector2(us[c + 1], vs[r]), Vector2(us[c + 1], vs[r + 1])}, color);
        }
}

// Draws the fill as a fan of triangles from a pivot to the box's outline. item.image must not be
// null; drawImage calls this only after checking it.
void UiPass::drawRadial(const ui::DrawItem& item, const Mapping& map, const ui::Rect& box, const SpriteRegion& region) {
    const ui::Image& image = *item.image;
    const float fill = image.FillAmount();
    if (fill <= 0.0f) return;
    // Wraps any integer into 0..3, negatives included: -1 becomes 3.
    const int origin = ((image.GetFillOrigin() % 4) + 4) % 4;
    // Directions y up: bottom, right, top, left; a clockwise sweep turns the angle down.
    static constexpr float originAngle[4] = {-Pi / 2, 0.0f, Pi / 2, Pi};
    Vector2 center = box.Center();
    float start = originAngle[origin], sweep = 2.0f * Pi;
    const float sign = image.FillClockwise() ? -1.0f : 1.0f;
    if (image.GetFillMethod() == ui::FillMethod::Radial180) {
        // Pivots on the middle of the origin edge and sweeps over the half across from it.
        center = box.Center() + Vector2(std::cos(originAngle[origin]), std::sin(originAngle[origin])) * box.size * 0.5f;
        // For a clockwise fill from the bottom edge, sign is -1 and the start is -90 + 90 + 180 =
        // 180 degrees, so the sweep runs from left over the top to right.
        start = originAngle[origin] + Pi / 2 * -sign + Pi;
        sweep = Pi;
    } else if (image.GetFillMethod() == ui::FillMethod::Radial90) {
        // Pivots on a corner: bottom-left, top-left, top-right, bottom-right.
        const Vector2 corner[4] = {box.min, {box.min.x, box.Max().y}, box.Max(), {box.Max().x, box.min.y}};
        center = corner[origin];
        const float toInside[4] = {Pi / 4, -Pi / 4, -3 * Pi / 4, 3 * Pi / 4};
        // Starts on one of the corner's two edges. At the bottom-left, clockwise starts at 45 + 45
        // = 90 degrees and ends at 0; counter-clockwise goes from 0 to 90.
        start = toInside[origin] - sign * Pi / 4;
        sweep = Pi / 2;
    }
    const float total = sweep * std::clamp(fill, 0.0f, 1.0f);
    // A full turn takes 96 steps of 3.75 degrees and a quarter turn 24; tiny fills still get two.
    const int steps = std::max(2, static_cast<int>(std::ceil(total / (2.0f * Pi) * 96.0f)));
    Vector2 previous = exitPoint(box, center, {std::cos(start), std::sin(start)});
    for (int i = 1; i <= steps; ++i) {
        const float a = start + sign * total * static_cast<float>(i) / static_cast<float>(steps);
        const Vector2 next = exitPoint(box, center, {std::cos(a), std::sin(a)});
        triangle(map, {center, previous, next}, {uvAt(box, region, center), uvAt(box, region, previous), uvAt(box, region, next)},
                 item.FinalColor());
        previous = next;
    }
}

void UiPass::drawText(const ui::DrawItem& item, const Mapping& map, const ui::Rect& box) {
    if (!_font) return;
    const ui::Text& t = *item.text;
    const Color finalColor = item.FinalColor();
    // Laid out with an opaque colour for the same reason as in DrawGui: the item's alpha is
    // applied once per glyph.
    const text::TextBlock block = text::LayoutText(*_font, t, box, Color{finalColor.r, finalColor.g, finalColor.b, 1.0f});
    for (const text::PlacedGlyph& g : block.glyphs) {
        Color c = g.color;
        c.a *= finalColor.a;
        const ui::Rect& r = g.rect;
        if (g.sprite >= 0) {
            const SpriteRegion s = _sprites.Inline(g.sprite);
            // A sprite inside a text needs the other mode and texture, so the glyphs so far are
            // drawn first, and switching back draws the sprite. This keeps the order of the text
            // but costs extra draw calls.
            use(Mode::Sprite, _world, _transform);
            quad(map, {r.min, Vector2(r.min.x, r.Max().y), r.Max(), Vector2(r.Max().x, r.min.y)},
                 {Vector2(s.uvMin.x, s.uvMax.y), s.uvMin, Vector2(s.uvMax.x, s.uvMin.y), s.uvMax}, Color{1, 1, 1, c.a});
            use(Mode::Text, _world, _transform);
            continue;
        }
        // Faux bold: the glyph twice, a little apart.
        const int copies = g.bold ? 2 : 1;
        // The second copy moves right by 5% of the glyph's height, 2 units for a glyph 40 high.
        for (int k = 0; k < copies; ++k) glyphQuad(map, g, Vector2{static_cast<float>(k) * r.Height() * 0.05f, 0.0f}, c);
    }
}

}  // namespace platform::render
