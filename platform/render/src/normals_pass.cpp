/*
 * Renders view-space normals into textures for cameras that request them, keeping one GPU target
 * per texture. Draw first drops targets whose texture has expired, then picks the qualifying
 * cameras and hands each to drawCamera, which creates or resizes the target and fills it. Read
 * later copies out what the last drawing left there. Init has to succeed first, since the drawing
 * depends on its program.
 */
#include "normals_pass.h"

#include "platform/camera/camera.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "shader_sources.h"

#include <string_view>

namespace platform::render {

bool NormalsPass::Init() { return _program.Build("normals", shaders::NormalsVertex, shaders::NormalsFragment); }

void NormalsPass::Draw(const std::vector<Scene*>& scenes, gl::MeshCache& meshes, std::uint64_t frame) {
    // Targets of textures nobody holds any more go with them.
    std::erase_if(_targets, [](const auto& entry) { return entry.second.texture.expired(); });
    for (Scene* scene : scenes)
        for (Camera* camera : scene->FindObjectsOfType<Camera>())
            if (camera->IsActiveAndEnabled() && camera->TargetTexture() &&
                std::string_view(camera->ReplacementShader()) == NormalsShaderName)
                drawCamera(*camera, scenes, meshes, frame);
}

void NormalsPass::drawCamera(const Camera& camera, const std::vector<Scene*>& scenes, gl::MeshCache& meshes,
                             std::uint64_t frame) {
    const std::shared_ptr<RenderTexture>& texture = camera.TargetTexture();
    Target& entry = _targets[texture.get()];
    if (!entry.target) entry.target = std::make_unique<gl::RenderTarget>();
    // The map key is a bare address that a later texture may reuse; this weak pointer tells Draw
    // and Read whether the entry still belongs to a living texture.
    entry.texture = texture;
    const Vector2Int size{texture->Width(), texture->Height()};
    if (!entry.target->Ensure(size)) return;
    entry.target->Bind();
    // glClear obeys the depth mask, so depth writes must be on before the clear or old depths
    // would survive.
    glDepthMask(GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    const Matrix4 view = camera.ViewMatrix();
    const Matrix4 viewProjection = camera.ProjectionMatrix(Camera::AspectOf(Vector2(size))) * view;
    _program.Use();
    _program.Set("uViewProjection", viewProjection);
    for (Scene* scene : scenes) {
        for (MeshRenderer* renderer : scene->FindObjectsOfType<MeshRenderer>()) {
            // Anything visibly see-through is left out: an alpha of 0.99 is skipped, 1.0 is drawn.
            if (!renderer->IsActiveAndEnabled() || renderer->GetColor("_Color").a < 0.999f) continue;
            const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
            if (!filter || !filter->SharedMesh()) continue;
            const gl::GpuMesh* gpu = meshes.Get(filter->SharedMesh(), frame);
            if (!gpu) continue;
            const Matrix4 model = renderer->GetTransform().LocalToWorld();
            _program.Set("uModel", model);
            // The inverse transpose keeps normals perpendicular to their surface under uneven
            // scale: stretching x by 2 scales a normal's x by 0.5. The view's 3x3 part then turns
            // the result into view space.
            _program.Set("uViewNormalMatrix", glm::mat3(view) * glm::transpose(glm::inverse(glm::mat3(model))));
            glBindVertexArray(gpu->vertexArray);
            glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
        }
    }
    entry.target->Resolve();
}

std::optional<Image> NormalsPass::Read(const RenderTexture& texture) const {
    auto it = _targets.find(&texture);
    if (it == _targets.end() || !it->second.target || it->second.texture.expired()) return std::nullopt;
    return it->second.target->Read();
}

}  // namespace platform::render
