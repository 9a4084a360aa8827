#pragma once
// A perspective camera on a scene object. It looks along its transform's forward (+z)
// with the transform's up; the renderer draws through it and the interface hit-tests
// world-space canvases through it.
//
// Screen points are pixels with the origin at the top-left corner and y growing
// downwards, the way the window system reports the mouse. The screen size is passed
// in, so the same camera serves a window, an off-screen target or a headless run.
#include "platform/camera/ray.h"
#include "platform/camera/render_texture.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"

#include <memory>
#include <string>

namespace platform {

class Engine;

// The renderer's built-in replacement shader: view-space normals, each axis from -1..1 to 0..1.
inline constexpr const char* NormalsShaderName = "normals";

// Extra pictures a camera's pass leaves for shaders to read; flags, combined with |.
enum class DepthTextureMode : unsigned { None = 0, Depth = 1, DepthNormals = 2, MotionVectors = 4 };
constexpr DepthTextureMode operator|(DepthTextureMode a, DepthTextureMode b) {
    return static_cast<DepthTextureMode>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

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

    // The main camera: the first active, enabled camera marked main in the active scene,
    // else in the persistent scene; nullptr when there is none. A camera counts from its
    // OnEnable (not while its object is still being configured by Instantiate).
    bool IsMain() const { return _main; }
    void SetMain(bool main) { _main = main; }
    static Camera* Main(const Engine& engine);

    // Cameras with a lower depth are drawn first.
    float Depth() const { return _depth; }
    void SetDepth(float depth) { _depth = depth; }
    DepthTextureMode GetDepthTextureMode() const { return _depthTextureMode; }
    void SetDepthTextureMode(DepthTextureMode mode) { _depthTextureMode = mode; }
    // Where the camera draws: its own texture, or the screen when none.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { _targetTexture = std::move(texture); }
    // Draws every object whose material carries `tag` with `shader` in place of its own
    // (an empty shader: the materials' own shaders).
    void SetReplacementShader(std::string shader, std::string tag) {
        _replacementShader = std::move(shader);
        _replacementTag = std::move(tag);
    }
    void ResetReplacementShader() { SetReplacementShader({}, {}); }
    const std::string& ReplacementShader() const { return _replacementShader; }
    const std::string& ReplacementTag() const { return _replacementTag; }
    // Takes over the other camera's settings (lens, depth, target, modes); not its place
    // and not whether it is the main one.
    void CopyFrom(const Camera& other);

    void OnEnable() override;
    void OnDisable() override;

    // x, y: the screen point; z: the distance in front of the camera along its forward
    // axis (negative behind it).
    Vector3 WorldToScreenPoint(const Vector3& world, Vector2 screenSize) const;
    // The ray from the near plane through a screen point.
    Ray ScreenPointToRay(Vector2 screenPoint, Vector2 screenSize) const;

private:
    float _fieldOfView = 60.0f;
    float _near = 0.3f;
    float _far = 1000.0f;
    bool _main = false;
    float _depth = 0.0f;
    DepthTextureMode _depthTextureMode = DepthTextureMode::None;
    std::shared_ptr<RenderTexture> _targetTexture;
    std::string _replacementShader;
    std::string _replacementTag;
};

}  // namespace platform
