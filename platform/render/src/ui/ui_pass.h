#pragma once
// Draws the interface model after the scene: world-space canvases in the scene (depth
// tested, so terrain can hide a bar behind it), then screen-space canvases over
// everything. Images use their sprite's picture and fill; texts are laid out from their
// rich-text runs with distance-field glyphs.
#include "frame_view.h"
#include "gl/shader_program.h"
#include "gl/stream_buffer.h"
#include "platform/text/font.h"
#include "platform/ui/rect.h"
#include "ui/sprite_atlas.h"

#include <array>
#include <memory>
#include <vector>

namespace platform::ui {
class UiModule;
class ImmediateGui;
struct DrawItem;
}  // namespace platform::ui
namespace platform::text {
struct PlacedGlyph;
}

namespace platform::render {

class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    // Builds the program and loads the default font; false when neither text nor sprites
    // can be drawn (logged).
    bool Init();
    void Draw(const ui::UiModule& ui, const FrameView& view);
    // The frame's immediate-mode labels, over the interface.
    void DrawGui(const ui::ImmediateGui& gui, const FrameView& view);

private:
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
    };
    enum class Mode { Sprite = 0, Text = 1 };
    // Maps the element's own rectangle onto its corners on screen or in the world.
    struct Mapping {
        Vector2 min{0.0f}, size{1.0f};
        std::array<Vector3, 4> corners{};   // bottom-left, top-left, top-right, bottom-right
        Vector3 At(Vector2 local) const;
    };

    // The GL state both overlays draw under, and its undoing (which flushes the batch).
    void beginOverlay();
    void endOverlay();
    static Mapping screenMapping(const ui::Rect& screenRect);
    static Matrix4 screenProjection(const FrameView& view);
    void glyphQuad(const Mapping& map, const text::PlacedGlyph& glyph, Vector2 offset, const Color& color);
    void drawItem(const ui::DrawItem& item, const FrameView& view);
    void drawImage(const ui::DrawItem& item, const Mapping& map, const ui::Rect& box);
    void drawText(const ui::DrawItem& item, const Mapping& map, const ui::Rect& box);
    void drawNineSlice(const Mapping& map, const ui::Rect& box, const SpriteRegion& region, const Color& color);
    void drawRadial(const ui::DrawItem& item, const Mapping& map, const ui::Rect& box, const SpriteRegion& region);
    void use(Mode mode, bool world, const Matrix4& transform);
    void quad(const Mapping& map, const std::array<Vector2, 4>& local, const std::array<Vector2, 4>& uv, const Color& color);
    void triangle(const Mapping& map, const std::array<Vector2, 3>& local, const std::array<Vector2, 3>& uv, const Color& color);
    void flush();
    void uploadTextures();

    gl::ShaderProgram _program;
    std::unique_ptr<gl::StreamBuffer> _buffer;
    GLuint _spriteTexture = 0;
    GLuint _fontTexture = 0;
    SpriteAtlas _sprites;
    std::unique_ptr<text::Font> _font;
    std::vector<Vertex> _batch;
    Mode _mode = Mode::Sprite;
    bool _world = false;
    Matrix4 _transform{1.0f};
};

}  // namespace platform::render
