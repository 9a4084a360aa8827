#include "platform/camera/camera.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cmath>

namespace platform {

void Camera::SetFieldOfView(float degrees) {
    if (!(degrees > 0.0f && degrees < 180.0f)) {
        Log::Error("ERROR#Camera: field of view {} is outside (0, 180) degrees", degrees);
        return;
    }
    _fieldOfView = degrees;
}

void Camera::SetClipPlanes(float nearPlane, float farPlane) {
    if (!(nearPlane > 0.0f && farPlane > nearPlane)) {
        Log::Error("ERROR#Camera: clip planes near {} far {} need 0 < near < far", nearPlane, farPlane);
        return;
    }
    _near = nearPlane;
    _far = farPlane;
}

Vector3 Camera::Position() const { return GetTransform().Position(); }
Vector3 Camera::Forward() const { return GetTransform().Forward(); }

Matrix4 Camera::ViewMatrix() const {
    // The inverse of the camera's placement without its scale: a scaled camera object
    // still sees the world at its true size.
    const Transform& t = GetTransform();
    return glm::inverse(glm::translate(Matrix4(1.0f), t.Position()) * glm::toMat4(t.Rotation()));
}

Matrix4 Camera::ProjectionMatrix(float aspect) const {
    return glm::perspectiveLH_NO(_fieldOfView * math::Deg2Rad, aspect, _near, _far);
}

float Camera::AspectOf(Vector2 screenSize) {
    return screenSize.y > 0.0f ? screenSize.x / screenSize.y : 1.0f;
}

void Camera::OnEnable() { GetEngine().EnabledCameras().push_back(this); }

void Camera::OnDisable() { std::erase(GetEngine().EnabledCameras(), this); }

namespace {
// Camera-facing props ask for the main camera every frame, and often there is none (a
// headless run, the time before the hero exists): the enabled cameras answer that without
// a walk of the tree. Only where two could be the main one does the tree decide which is first.
Camera* firstMainCamera(const Engine& engine, const Scene* scene) {
    if (!scene) return nullptr;
    Camera* found = nullptr;
    for (Camera* camera : engine.EnabledCameras()) {
        if (camera->Object().GetScene() != scene || !camera->IsMain() || !camera->IsActiveAndEnabled()) continue;
        if (found) {
            for (Camera* inOrder : scene->FindObjectsOfType<Camera>())
                if (inOrder->IsMain() && inOrder->IsActiveAndEnabled()) return inOrder;
            return nullptr;
        }
        found = camera;
    }
    return found;
}
}  // namespace

Camera* Camera::Main(const Engine& engine) {
    if (Camera* camera = firstMainCamera(engine, engine.ActiveScene())) return camera;
    return firstMainCamera(engine, &engine.PersistentScene());
}

void Camera::CopyFrom(const Camera& other) {
    if (&other == this) return;
    _fieldOfView = other._fieldOfView;
    _near = other._near;
    _far = other._far;
    _depth = other._depth;
    _depthTextureMode = other._depthTextureMode;
    _targetTexture = other._targetTexture;
    _replacementShader = other._replacementShader;
    _replacementTag = other._replacementTag;
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world, Vector2 screenSize) const {
    const Vector4 view = ViewMatrix() * Vector4(world, 1.0f);
    const Vector4 clip = ProjectionMatrix(AspectOf(screenSize)) * view;
    // Behind the eye w is negative; dividing by |w| keeps x and y pointing the right way
    // for callers that only look at the depth to reject such points.
    const float w = std::abs(clip.w) > 1e-12f ? std::abs(clip.w) : 1e-12f;
    const float ndcX = clip.x / w;
    const float ndcY = clip.y / w;
    return Vector3{(ndcX + 1.0f) * 0.5f * screenSize.x, (1.0f - ndcY) * 0.5f * screenSize.y, view.z};
}

Ray Camera::ScreenPointToRay(Vector2 screenPoint, Vector2 screenSize) const {
    const float aspect = AspectOf(screenSize);
    const float ndcX = screenSize.x > 0.0f ? screenPoint.x / screenSize.x * 2.0f - 1.0f : 0.0f;
    const float ndcY = screenSize.y > 0.0f ? 1.0f - screenPoint.y / screenSize.y * 2.0f : 0.0f;
    const float tanHalf = std::tan(_fieldOfView * math::Deg2Rad * 0.5f);
    const Vector3 viewDir{ndcX * tanHalf * aspect, ndcY * tanHalf, 1.0f};
    const Transform& t = GetTransform();
    const Vector3 direction = glm::normalize(t.Rotation() * viewDir);
    const Vector3 origin = t.Position() + t.Rotation() * (viewDir * _near);
    return Ray{origin, direction};
}

}  // namespace platform
