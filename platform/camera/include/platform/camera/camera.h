#pragma once
// A perspective camera on a scene object. It looks along its transform's forward (+z)
// with the transform's up; the renderer draws through it and the interface hit-tests
// world-space canvases through it.
//
// Screen points are pixels with the origin at the top-left corner and y growing
// downwards, the way the window system reports the mouse. The screen size is passed
// in, so the same camera serves a window, an off-screen target or a headless run.
#include "platform/camera/ray.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"

namespace platform {

class Camera : public Component {
public:
    float FieldOfView() const { return _fieldOfView; }   // vertical, degrees
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return _near; }
    float FarClipPlane() const { return _far; }
    // Keeps 0 < near < far; a bad pair is refused with an error log.
    void SetClipPlanes(float nearPlane, float farPlane);

    Vector3 Position() const;
    Vector3 Forward() const;

    // World to view space (left-handed: +z in front of the camera).
    Matrix4 ViewMatrix() const;
    // View to clip space for OpenGL (depth -1..1); aspect is width / height.
    Matrix4 ProjectionMatrix(float aspect) const;
    static float AspectOf(Vector2 screenSize);

    // x, y: the screen point; z: the distance in front of the camera along its forward
    // axis (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world, Vector2 screenSize) const;
    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(Vector2 screenPoint, Vector2 screenSize) const;

private:
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
};

}  // namespace platform
