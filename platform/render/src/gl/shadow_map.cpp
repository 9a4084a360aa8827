/*
 * Renders depth from the light's side into a square texture and works out the matrices for it.
 * Init() creates the texture and framebuffer and must return true before Begin() is used. For each
 * view, Fit() computes the light matrix, Begin() prepares the target for drawing casters with
 * LightViewProjection(), and the lit pass then uses BindTexture() with ShadowMatrix(). Both
 * matrices come from the last Fit().
 */
#include "gl/shadow_map.h"

#include "platform/runtime/log.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>

namespace platform::render::gl {

ShadowMap::~ShadowMap() {
    if (_framebuffer) glDeleteFramebuffers(1, &_framebuffer);
    if (_depth) glDeleteTextures(1, &_depth);
}

bool ShadowMap::Init() {
    glGenTextures(1, &_depth);
    glBindTexture(GL_TEXTURE_2D, _depth);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, Size, Size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Sampling through a shadow sampler returns the result of comparing a reference depth with the
    // stored one, not the depth itself. LEQUAL means lit when the reference is no farther than the
    // map.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glGenFramebuffers(1, &_framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth, 0);
    // There is no colour attachment, so drawing and reading colour must be turned off for the
    // framebuffer to count as complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!complete) Log::Error("ERROR#render: no depth map for shadows; the scene is drawn without them");
    return complete;
}

void ShadowMap::Fit(const FrameView& view, float reach) {
    // The camera's view volume cut at `reach`, wrapped in a sphere the sun looks at.
    const Matrix4 inverse = glm::inverse(view.viewProjection);
    Vector3 corners[8];
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the sides: i = 5 gives x = 1, y = -1, z = 1. Corners 0 to 3 lie on
        // the near plane and i + 4 is the far end of the same edge, which the loop below relies
        // on.
        const Vector4 ndc{i & 1 ? 1.0f : -1.0f, i & 2 ? 1.0f : -1.0f, i & 4 ? 1.0f : -1.0f, 1.0f};
        const Vector4 world = inverse * ndc;
        corners[i] = Vector3(world) / world.w;
    }
    Vector3 center(0.0f);
    for (int i = 0; i < 4; ++i) {
        const Vector3 nearPoint = corners[i], farPoint = corners[i + 4];
        const float length = glm::distance(nearPoint, farPoint);
        // With a reach of 60, an edge 1000 long is cut to 0.06 of its length; a shorter edge than
        // the reach stays whole. The lower limit on length avoids dividing by zero.
        corners[i + 4] = nearPoint + (farPoint - nearPoint) * std::min(1.0f, reach / std::max(length, 1e-3f));
    }
    for (const Vector3& c : corners) center += c / 8.0f;
    float radius = 0.0f;
    for (const Vector3& c : corners) radius = std::max(radius, glm::distance(c, center));
    radius = std::max(radius, 1.0f);

    const Vector3 toLight = glm::normalize(view.toLight);
    // A light almost straight overhead is parallel to the usual up axis, and lookAt could not
    // build its sideways axis from the two.
    const Vector3 up = std::abs(toLight.y) > 0.99f ? math::Forward : math::Up;
    Matrix4 lightView = glm::lookAtLH(center + toLight * radius * 2.0f, center, up);
    // Moving the view in whole texels keeps shadow edges from crawling as the camera moves.
    const float texelWorld = 2.0f * radius / static_cast<float>(Size);
    const Vector4 origin = lightView * Vector4(0.0f, 0.0f, 0.0f, 1.0f);
    const Vector2 snapped = glm::floor(Vector2(origin) / texelWorld) * texelWorld;
    // The shift is applied in light space, after the view, and puts the world origin on a texel
    // boundary: an origin at x = 0.05 moves to 0.03125 with that texel size.
    lightView = glm::translate(Matrix4(1.0f), Vector3(snapped - Vector2(origin), 0.0f)) * lightView;
    // The light sits two radii from the centre, so the sphere fills depths of one to three radii,
    // and the spare radius in front takes in casters outside the sphere.
    const Matrix4 lightProjection = glm::orthoLH_NO(-radius, radius, -radius, radius, 0.0f, radius * 4.0f);
    _lightViewProjection = lightProjection * lightView;
}

Matrix4 ShadowMap::ShadowMatrix() const {
    // Scaling comes first, then the shift: -1 becomes -0.5 and then 0, while 1 becomes 1.
    const Matrix4 toTexture = glm::translate(Matrix4(1.0f), Vector3(0.5f)) * glm::scale(Matrix4(1.0f), Vector3(0.5f));
    return toTexture * _lightViewProjection;
}

void ShadowMap::Begin() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glViewport(0, 0, Size, Size);
    // glClear obeys the depth mask, so a mask left off by earlier drawing would keep the old
    // depths.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, _depth);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace platform::render::gl
