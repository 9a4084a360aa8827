#pragma once
// Basic math types of the engine layer. Coordinates: y up, left-handed;
// a positive yaw about y turns +z toward +x.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Vector2Int = glm::ivec2;
using Vector3Int = glm::ivec3;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    friend bool operator==(const Color&, const Color&) = default;
};

// Axis-aligned bounds given by centre and half size.
struct Bounds {
    Vector3 center{0.0f};
    Vector3 extents{0.0f};
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    Vector3 Size() const { return extents * 2.0f; }
    static Bounds FromMinMax(const Vector3& min, const Vector3& max) {
        return Bounds{(min + max) * 0.5f, (max - min) * 0.5f};
    }
    bool Contains(const Vector3& p) const {
        const Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    friend bool operator==(const Bounds&, const Bounds&) = default;
};

namespace math {

inline constexpr Vector3 Up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Right{1.0f, 0.0f, 0.0f};
inline constexpr float Deg2Rad = 0.017453292519943295f;
inline constexpr float Rad2Deg = 57.29577951308232f;

// Rotation from Euler angles in degrees, applied roll (z), then pitch (x), then yaw (y).
inline Quaternion FromEuler(const Vector3& degrees) {
    const Quaternion yaw = glm::angleAxis(degrees.y * Deg2Rad, Vector3{0, 1, 0});
    const Quaternion pitch = glm::angleAxis(degrees.x * Deg2Rad, Vector3{1, 0, 0});
    const Quaternion roll = glm::angleAxis(degrees.z * Deg2Rad, Vector3{0, 0, 1});
    return yaw * pitch * roll;
}

// Rotation that turns +z toward `forward` with +y kept as close to `up` as possible.
inline Quaternion LookRotation(const Vector3& forward, const Vector3& up = Up) {
    const float len = glm::length(forward);
    if (len < 1e-7f) return Quaternion{1, 0, 0, 0};
    const Vector3 f = forward / len;
    Vector3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-7f) r = glm::cross(Vector3{0, 0, -1}, f);  // looking straight up or down
    r = glm::normalize(r);
    const Vector3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

inline float HorizontalDistance(Vector3 a, Vector3 b) {
    a.y = 0.0f;
    b.y = 0.0f;
    return glm::length(a - b);
}

}  // namespace math
}  // namespace platform
