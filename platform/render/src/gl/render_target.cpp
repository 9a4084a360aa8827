/*
 * Manages one framebuffer to draw into and, when multisampling is on, a second one with a single
 * sample per pixel. SetSamples() only records a wish; Ensure() builds the buffers and must succeed
 * before the rest is used. A frame then runs Bind(), drawing, Resolve(), and finally
 * BlitToWindow() or Read(), which both take the picture from whichever framebuffer holds the plain
 * version.
 */
#include "gl/render_target.h"

#include "platform/runtime/log.h"

#include <algorithm>

namespace platform::render::gl {

RenderTarget::~RenderTarget() {
    release(_drawn);
    release(_resolved);
}

void RenderTarget::release(Buffers& b) {
    if (b.framebuffer) glDeleteFramebuffers(1, &b.framebuffer);
    if (b.color) glDeleteRenderbuffers(1, &b.color);
    if (b.depth) glDeleteRenderbuffers(1, &b.depth);
    b = Buffers{};
}

// Leaves the new framebuffer bound, and on failure leaves the partly built objects in `b` for the
// caller to release. A sample count of 0 gives ordinary single-sample storage.
bool RenderTarget::make(Buffers& b, Vector2Int size, int samples, bool withDepth) {
    glGenFramebuffers(1, &b.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, b.framebuffer);
    glGenRenderbuffers(1, &b.color);
    glBindRenderbuffer(GL_RENDERBUFFER, b.color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, b.color);
    if (withDepth) {
        glGenRenderbuffers(1, &b.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, b.depth);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, b.depth);
    }
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void RenderTarget::SetSamples(int samples) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    _wantedSamples = std::clamp(samples, 0, static_cast<int>(most));
    // A zero size never matches a valid request, so Ensure() rebuilds even if the window size
    // stayed the same.
    if (_wantedSamples != _samples) _size = {0, 0};   // rebuilt by the next Ensure
}

bool RenderTarget::Ensure(Vector2Int size) {
    if (size == _size && _drawn.framebuffer) return true;
    release(_drawn);
    release(_resolved);
    // The size stays zero until everything is complete, so a failed attempt is tried again on the
    // next call.
    _size = {0, 0};
    if (size.x <= 0 || size.y <= 0) return false;
    // One sample is the same as none and is stored as 0, which keeps the second framebuffer out of
    // use.
    _samples = _wantedSamples > 1 ? _wantedSamples : 0;
    bool ok = make(_drawn, size, _samples, true);
    if (ok && _samples > 1) ok = make(_resolved, size, 0, false);
    if (!ok) {
        Log::Error("ERROR#render: the driver refuses a {}x{} frame buffer", size.x, size.y);
        release(_drawn);
        release(_resolved);
        return false;
    }
    _size = size;
    return true;
}

void RenderTarget::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _drawn.framebuffer);
    glViewport(0, 0, _size.x, _size.y);
}

void RenderTarget::Resolve() const {
    if (_samples <= 1) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _drawn.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, _resolved.framebuffer);
    // A multisampled source must be copied at equal size, so scaling to the window is left to
    // BlitToWindow(). Depth is not copied, as the resolved framebuffer has none.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    Bind();
}

void RenderTarget::BlitToWindow(Vector2Int windowSize) const {
    // With samples this reads the resolved copy, so Resolve() has to run first or an older picture
    // is shown.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFramebuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, windowSize.x, windowSize.y, GL_COLOR_BUFFER_BIT, GL_LINEAR);
    Bind();
}

Image RenderTarget::Read() const {
    Image image;
    image.width = _size.x;
    image.height = _size.y;
    image.rgba.resize(static_cast<size_t>(_size.x) * _size.y * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, pictureFramebuffer());
    // Rows are packed without padding, matching the width * 4 bytes per row assumed below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, image.rgba.data());
    // GL's rows start at the bottom.
    const size_t row = static_cast<size_t>(_size.x) * 4;
    // Swapping stops at half the height: with 5 rows, 0 and 4 then 1 and 3 change places, and the
    // middle row stays.
    for (int y = 0; y < _size.y / 2; ++y)
        std::swap_ranges(image.rgba.begin() + static_cast<std::ptrdiff_t>(y * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((y + 1) * row),
                         image.rgba.begin() + static_cast<std::ptrdiff_t>((_size.y - 1 - y) * row));
    // The picture is opaque whatever blending left in the alpha channel.
    for (size_t i = 3; i < image.rgba.size(); i += 4) image.rgba[i] = 255;
    return image;
}

}  // namespace platform::render::gl
