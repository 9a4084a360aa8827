#pragma once
// The frame's own colour and depth buffers. Drawing into them rather than straight into
// the window gives one fixed pixel format for screenshots and the golden-image test,
// whatever the window system hands out. With samples the edges are smoothed
// (multisampling); Resolve() then makes the plain picture that is read and shown.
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

    // Samples per pixel from the next Ensure on (0 or 1: none; capped by the driver).
    void SetSamples(int samples);
    // (Re)creates the buffers when the size changed; false when the driver refuses.
    bool Ensure(Vector2Int size);
    Vector2Int Size() const { return _size; }
    void Bind() const;
    // Makes the plain picture after drawing (nothing to do without samples).
    void Resolve() const;
    // Copies the resolved picture into the window's framebuffer.
    void BlitToWindow(Vector2Int windowSize) const;
    // The resolved picture, top row first.
    Image Read() const;

private:
    struct Buffers {
        GLuint framebuffer = 0, color = 0, depth = 0;
    };
    static bool make(Buffers& buffers, Vector2Int size, int samples, bool withDepth);
    static void release(Buffers& buffers);
    GLuint pictureFramebuffer() const { return _samples > 1 ? _resolved.framebuffer : _drawn.framebuffer; }

    Vector2Int _size{0, 0};
    int _samples = 0;
    int _wantedSamples = 0;
    Buffers _drawn;      // what is drawn into
    Buffers _resolved;   // the plain picture, with samples only
};

}  // namespace platform::render::gl
