#pragma once
// The sun's depth map: the solid objects seen from the sun over the part of the world the
// camera looks at, so lit surfaces can tell whether something stands between them and
// the sun.
#include "frame_view.h"
#include "gl/gl.h"

namespace platform::render::gl {

class ShadowMap {
public:
    static constexpr int Size = 2048;

    ShadowMap() = default;
    ~ShadowMap();
    ShadowMap(const ShadowMap&) = delete;
    ShadowMap& operator=(const ShadowMap&) = delete;

    bool Init();
    // Aims the sun's view at what the camera sees up to `reach` units away.
    void Fit(const FrameView& view, float reach);
    // Binds the depth map for drawing into it and clears it; the caller binds its own
    // target again afterwards.
    void Begin() const;
    // Binds the map to a texture unit for the lit shader.
    void BindTexture(int unit) const;

    const Matrix4& LightViewProjection() const { return _lightViewProjection; }
    // World to the map's texture space (0..1 in x, y and depth).
    Matrix4 ShadowMatrix() const;
    float Texel() const { return 1.0f / static_cast<float>(Size); }

private:
    GLuint _framebuffer = 0;
    GLuint _depth = 0;
    Matrix4 _lightViewProjection{1.0f};
};

}  // namespace platform::render::gl
