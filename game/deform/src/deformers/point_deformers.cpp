#include "game/deform/deformers/point_deformers.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Ostrivale::Game::Deform {

namespace {
Vector3 NormalizedOrZero(const Vector3& v) {
    const float length = glm::length(v);
    return length > 0.0f ? v / length : Vector3{0.0f};
}

float ChannelOf(const Color& c, ColorChannel channel) {
    switch (channel) {
        case ColorChannel::R: return c.r;
        case ColorChannel::G: return c.g;
        case ColorChannel::B: return c.b;
        default: return c.a;
    }
}
}  // namespace

MeshData ScaleAlongNormalDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    for (std::size_t i = 0; i < data.Size(); ++i) data.vertices[i] += data.NormalAt(i) * _amount;
    return data;
}

void TransformDeformer::PreModify() {
    _matrix = glm::translate(Matrix4{1.0f}, position) * glm::mat4_cast(platform::math::FromEuler(rotation)) *
              glm::scale(Matrix4{1.0f}, scale);
}

MeshData TransformDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    for (Vector3& v : data.vertices) v = Vector3(_matrix * Vector4(v, 1.0f));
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
    const Vector3 centre = bounds.center + _offset;
    for (Vector3& v : data.vertices) {
        const Vector3 target = centre + NormalizedOrZero(v - bounds.center) * halfDiagonal * _radius;
        v = v * _keep + target * _strength;
    }
    return data;
}

void ColorMaskDeformer::PreModify() {
    _channel = channel;
    _invert = invert;
}

MeshData ColorMaskDeformer::Modify(MeshData data, const TransformData&, const Bounds&) {
    for (std::size_t i = 0; i < data.Size(); ++i) {
        const float c = ChannelOf(data.ColorAt(i), _channel);
        const Vector3 base = data.BaseAt(i), current = data.vertices[i];
        data.vertices[i] = _invert ? current * (1.0f - c) + base * c : base * (1.0f - c) + current * c;
    }
    return data;
}

}  // namespace Ostrivale::Game::Deform
