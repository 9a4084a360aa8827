#pragma once
// Draws the 3D scene: the sky, every active mesh renderer (opaque ones front to back,
// then water, then see-through ones back to front) with frustum culling.
#include "frame_view.h"
#include "gl/mesh_cache.h"
#include "gl/render_target.h"
#include "gl/shadow_map.h"
#include "gl/shader_program.h"
#include "gl/stream_buffer.h"

#include <memory>
#include <vector>

namespace platform {
class Material;
class Mesh;
class Scene;
class MeshRenderer;
class MeshFilter;
}  // namespace platform

namespace platform::render {

// Which program and options draw a renderer (from its material's shader name).
enum class MaterialLook { Toon, Ground, Unlit, Water };

struct ScenePassStats {
    int drawn = 0;
    int culled = 0;
};

class ScenePass {
public:
    ScenePass() = default;
    // Builds the programs; false when a shader does not compile (logged).
    bool Init();

    void DrawSky(const Atmosphere& atmosphere);
    // Draws into `target` (bound again after the sun's depth map is made).
    void Draw(const std::vector<Scene*>& scenes, const FrameView& view, const Atmosphere& atmosphere, const gl::RenderTarget& target);

    gl::MeshCache& Meshes() { return _meshes; }
    const ScenePassStats& LastStats() const { return _stats; }

private:
    struct Item {
        const MeshRenderer* renderer;
        const gl::GpuMesh* mesh;
        Matrix4 model;
        float distance;
        MaterialLook look;
        enum class Kind { Opaque, Water, Transparent } kind;
    };

    void collect(const std::vector<Scene*>& scenes, const FrameView& view);
    void setFrameUniforms(gl::ShaderProgram& program, const FrameView& view, const Atmosphere& atmosphere);
    void drawShadows(const FrameView& view);
    void drawProjections(const std::vector<Scene*>& scenes, const FrameView& view);
    void drawLit(const Item& item);
    void setMaterialUniforms(const MeshRenderer& renderer, MaterialLook look);
    void drawWater(const Item& item);
    void drawSea(const Item& firstTile, const FrameView& view);

    gl::ShaderProgram _lit;
    gl::ShaderProgram _water;
    gl::ShaderProgram _depth;
    gl::ShaderProgram _projected;
    gl::ShadowMap _shadowMap;
    bool _shadows = false;
    gl::ShaderProgram _sky;
    std::unique_ptr<gl::StreamBuffer> _skyBuffer;
    gl::MeshCache _meshes;
    std::shared_ptr<const Mesh> _seaPlane;
    std::vector<Item> _items;
    const Material* _boundMaterial = nullptr;   // whose uniforms the lit program holds
    ScenePassStats _stats;
};

}  // namespace platform::render
