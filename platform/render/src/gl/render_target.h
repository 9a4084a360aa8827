#pragma once
// The frame's own colour and depth buffers. Drawing into them rather than straight into
// the window gives one fixed pixel format for screenshots and the golden-image test,
// whatever the window system hands out.
#include "gl/gl.h"
#include "platform/math/types.h"
#include "platform/render/image.h"

namespace platform::render::gl {

class RenderTarget {
public:
    RenderTarget() = default;
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // (Re)creates the buffers when the size changed; false when the driver refuses.
    bool Ensure(Vector2Int size);
    Vector2Int Size() const { return _size; }
    void Bind() const;
    // Copies the picture into the window's framebuffer.
    void BlitToWindow(Vector2Int windowSize) const;
    // The picture, top row first.
    Image Read() const;

private:
    void release();

    Vector2Int _size{0, 0};
    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
};

}  // namespace platform::render::gl
