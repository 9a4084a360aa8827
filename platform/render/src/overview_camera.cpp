/*
 * Computes a stand-by camera from the scene's contents. It grows a world-space box around the
 * active, non-water meshes, takes the sphere around that box, and backs the eye off along a fixed
 * pitch until the sphere roughly fills the narrower side of the frame. The other fields of the
 * incoming view, such as its size, pass through unchanged.
 */
#include "overview_camera.h"

#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/scene.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

namespace platform::render {
namespace {

constexpr float FieldOfView = 45.0f;
constexpr float Pitch = 40.0f;   // degrees below the horizon: low enough to show the ground's sides

bool isWater(const MeshRenderer& r) {
    const MaterialPtr& m = r.SharedMaterial();
    if (!m) return false;
    std::string shader = m->Shader();
    std::transform(shader.begin(), shader.end(), shader.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return shader == "water";
}

}  // namespace

std::optional<FrameView> OverviewView(const std::vector<Scene*>& scenes, FrameView view) {
    // The box starts inside out, so the first corner sets both ends.
    Vector3 lo(1e30f), hi(-1e30f);
    bool any = false;
    for (Scene* scene : scenes)
        for (const MeshRenderer* r : scene->FindObjectsOfType<MeshRenderer>()) {
            // The water grid reaches far past the island; framing it would shrink the island.
            if (!r->IsActiveAndEnabled() || isWater(*r)) continue;
            const MeshFilter* f = r->GetComponent<MeshFilter>();
            if (!f || !f->SharedMesh() || f->SharedMesh()->VertexCount() == 0) continue;
            const Bounds& b = f->SharedMesh()->GetBounds();
            const Matrix4 m = r->GetTransform().LocalToWorld();
            for (int corner = 0; corner < 8; ++corner) {
                // The three bits of the corner number choose the signs: 5 is binary 101, giving
                // +x, -y, +z. Transforming all eight corners keeps the box correct for rotated
                // objects.
                const Vector3 local = b.center + b.extents * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                const Vector3 world(m * Vector4(local, 1.0f));
                lo = glm::min(lo, world);
                hi = glm::max(hi, world);
            }
            any = true;
        }
    if (!any) return std::nullopt;
    const Vector3 center = (lo + hi) * 0.5f;
    // Half the box's diagonal, held to at least 1 so that a single tiny object does not put the
    // eye on top of its target.
    const float radius = std::max(glm::length(hi - lo) * 0.5f, 1.0f);
    const float aspect = view.size.y > 0 ? static_cast<float>(view.size.x) / static_cast<float>(view.size.y) : 1.0f;
    const float halfFov = FieldOfView * 0.5f * math::Deg2Rad;
    // The narrower of the vertical and horizontal half angles decides: at aspect 0.5 the vertical
    // 22.5 degrees become about 11.7 across.
    const float fit = std::min(halfFov, std::atan(std::tan(halfFov) * aspect));
    // Dividing by the sine makes the sphere touch the view's edges; 0.85 then steps closer. A
    // radius of 10 at 22.5 degrees gives about 26.1, then 22.2.
    const float distance = radius / std::sin(fit) * 0.85f;
    const float pitch = Pitch * math::Deg2Rad;
    const Vector3 eye = center + Vector3(0.0f, std::sin(pitch), -std::cos(pitch)) * distance;
    view.hasCamera = true;
    view.view = glm::lookAtLH(eye, center, math::Up);
    view.projection = glm::perspectiveLH_NO(FieldOfView * math::Deg2Rad, aspect, 0.3f, distance * 4.0f + 100.0f);
    view.viewProjection = view.projection * view.view;
    view.cameraPosition = eye;
    const Vector3 forward = glm::normalize(center - eye);
    view.cameraRight = glm::normalize(glm::cross(math::Up, forward));
    // Both inputs are perpendicular unit vectors, so the product already has length 1.
    view.cameraUp = glm::cross(forward, view.cameraRight);
    return view;
}

}  // namespace platform::render
