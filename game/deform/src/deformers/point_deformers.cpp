/*
 * Deforms vertices one at a time from their own position, normal, colour or base position, with no
 * deformer axis involved. The transform, spherify and colour mask settings are taken over in
 * PreModify, which has to run before Modify for changes to count. The colour mask blends the
 * incoming position with the base one, so its effect depends on what has already moved the
 * vertices.
 */
#include "game/deform/deformers/point_deformers.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace Ostrivale::Game::Deform {

namespace {
Vector3 NormalizedOrZero(const Vector3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : Vector3{0.0f};
}

// Choosing the member once lets the blend loops read the channel without a switch per vertex. A
// value outside the enum falls back to alpha.
float Color::*ChannelOf(ColorChannel channel) {
    switch (channel) {
        case ColorChannel::R: return &Color::r;
        case ColorChannel::G: return &Color::g;
        case ColorChannel::B: return &Color::b;
        default: return &Color::a;
    }
}

// The blend of one channel over the first `count` vertices, all of which have a colour and a
// base position.
template <bool Invert>
void blendByChannel(MeshData& data, std::size_t count, float Color::*channel) {
    Vector3* const vertices = data.vertices.data();
    const Vector3* const bases = data.baseVertices.data();
    const Color* const colors = data.colors.data();
    for (std::size_t i = 0; i < count; ++i) {
        const float c = colors[i].*channel;
        const Vector3 base = bases[i], current = vertices[i];
        // A channel of 1 keeps the current position and 0 restores the base; Invert swaps the two.
        // With c 0.25, base 0 and current 4 the result is 1, or 3 when inverted.
        vertices[i] = Invert ? current * (1.0f - c) + base * c : base * (1.0f - c) + current * c;
    }
}
}  // namespace

MeshData ScaleAlongNormalDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    const float amount = _amount;
    // The split keeps the first loop from indexing past a short normal array; the remaining
    // vertices count as having a zero normal.
    const std::size_t count = data.Size(), withNormal = std::min(count, data.normals.size());
    for (std::size_t i = 0; i < withNormal; ++i) data.vertices[i] += data.normals[i] * amount;
    for (std::size_t i = withNormal; i < count; ++i) data.vertices[i] += Vector3{0.0f} * amount;
    return data;
}

void TransformDeformer::PreModify() {
    // The rightmost factor acts first: scale, then rotation, then translation. With scale 2, a
    // quarter turn about z and position (0, 0, 3), the point (1, 0, 0) goes to (0, 2, 3).
    _matrix = glm::translate(Matrix4{1.0f}, position) * glm::mat4_cast(platform::math::FromEuler(rotation)) *
              glm::scale(Matrix4{1.0f}, scale);
}

MeshData TransformDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    const Matrix4 matrix = _matrix;
    // The w of 1 is what lets the translation column take effect.
    for (Vector3& v : data.vertices) v = Vector3(matrix * Vector4(v, 1.0f));
    return data;
}

void SpherifyDeformer::PreModify() {
    _radius = radius;
    _strength = strength;
    _keep = 1.0f - strength;
    _offset = offset;
}

MeshData SpherifyDeformer::Modify(MeshData data, const TransformData&, const Bounds& bounds) {
    const float halfDiagonal = 0.5f * glm::length(bounds.Size());
    const Vector3 boundsCentre = bounds.center;
    const Vector3 centre = boundsCentre + _offset;
    const float radius = _radius, keep = _keep, strength = _strength;
    for (Vector3& v : data.vertices) {
        // The direction is taken from the unshifted centre, so _offset moves the sphere without
        // changing where on it a vertex lands. Bounds of size (2, 2, 1) have a half diagonal of
        // 1.5, which a radius of 1 keeps as the sphere's radius. A vertex at the bounds centre
        // targets the sphere's centre.
        const Vector3 target = centre + NormalizedOrZero(v - boundsCentre) * halfDiagonal * radius;
        v = v * keep + target * strength;
    }
    return data;
}

void ColorMaskDeformer::PreModify() {
    _channel = channel;
    _invert = invert;
}

MeshData ColorMaskDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    float Color::*const channel = ChannelOf(_channel);
    const bool invert = _invert;
    // Most meshes have every channel: the blend runs over plain arrays, and only the vertices
    // past a short colour or base array take the careful path.
    const std::size_t count = data.Size();
    // blendByChannel indexes raw arrays without checks, so its count must not exceed the shortest
    // of the three.
    const std::size_t complete = std::min({count, data.colors.size(), data.baseVertices.size()});
    if (invert)
        blendByChannel<true>(data, complete, channel);
    else
        blendByChannel<false>(data, complete, channel);
    // This must stay the same blend as in blendByChannel, or the mesh would show a step where the
    // short array ends.
    for (std::size_t i = complete; i < count; ++i) {
        const float c = data.ColorAt(i).*channel;
        const Vector3 base = data.BaseAt(i), current = data.vertices[i];
        data.vertices[i] = invert ? current * (1.0f - c) + base * c : base * (1.0f - c) + current * c;
    }
    return data;
}

}  // namespace Ostrivale::Game::Deform
