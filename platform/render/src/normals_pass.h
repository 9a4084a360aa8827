#pragma once
// Draws the scene's normals for the cameras that ask for them: every active camera with a
// target texture and the normals replacement shader gets, each frame, the view-space
// normals of the opaque meshes it sees drawn into its texture (clear: no surface).
#include "gl/mesh_cache.h"
#include "gl/render_target.h"
#include "gl/shader_program.h"
#include "platform/render/image.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class Camera;
class RenderTexture;
class Scene;
}  // namespace platform

namespace platform::render {

class NormalsPass {
public:
    bool Init();
    // Leaves the framebuffer unbound: the caller binds its own target again.
    void Draw(const std::vector<Scene*>& scenes, gl::MeshCache& meshes, std::uint64_t frame);
    // What was last drawn into the texture; nullopt before its first frame.
    std::optional<Image> Read(const RenderTexture& texture) const;

private:
    struct Target {
        std::weak_ptr<RenderTexture> texture;
        std::unique_ptr<gl::RenderTarget> target;
    };
    void drawCamera(const Camera& camera, const std::vector<Scene*>& scenes, gl::MeshCache& meshes, std::uint64_t frame);

    gl::ShaderProgram _program;
    std::map<const RenderTexture*, Target> _targets;
};

}  // namespace platform::render
