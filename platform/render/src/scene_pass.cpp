/*
 * Draws the sky and then the world's meshes in a fixed order: sun shadows, opaque surfaces,
 * projected decals on the ground, water, and finally other see-through objects. Collect turns the
 * scenes into one culled, sorted item list, and the later steps walk that list instead of
 * searching for meshes again. The lit program is shared by opaque and transparent items, with the
 * last uploaded material remembered to save uniform changes. Init must succeed before anything is
 * drawn, and DrawSky must come before Draw because it would paint over the scene.
 */
#include "scene_pass.h"

#include "platform/effects/projector.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/scene.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"
#include "shader_sources.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::render {
namespace {

using shapes::ShaderNames::Ground;
using shapes::ShaderNames::Unlit;
using shapes::ShaderNames::Water;

constexpr float CullMargin = 0.5f;
const Color DefaultHighlight{1.0f, 1.0f, 1.0f, 1.0f};
const Color DefaultShadow{0.62f, 0.62f, 0.75f, 1.0f};

// Planes of the view volume (inside: dot(plane.xyz, p) + plane.w >= 0).
std::array<Vector4, 6> frustumPlanes(const Matrix4& m) {
    // GLM indexes by column first, so these gather the matrix's rows.
    const Vector4 r0{m[0][0], m[1][0], m[2][0], m[3][0]};
    const Vector4 r1{m[0][1], m[1][1], m[2][1], m[3][1]};
    const Vector4 r2{m[0][2], m[1][2], m[2][2], m[3][2]};
    const Vector4 r3{m[0][3], m[1][3], m[2][3], m[3][3]};
    // A point is in view when each clip coordinate lies between -w and w. So w + x >= 0 gives the
    // plane r3 + r0, w - x >= 0 gives r3 - r0, and likewise for y and z.
    std::array<Vector4, 6> planes{r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    // Dividing by the normal's length turns plane values into world distances, which sphereVisible
    // compares with a radius.
    for (Vector4& p : planes) p /= glm::length(Vector3(p));
    return planes;
}

// Rejects a sphere that lies wholly behind one plane. One near a corner of the volume may pass
// while out of sight, which costs a draw but loses nothing visible.
bool sphereVisible(const std::array<Vector4, 6>& planes, const Vector3& center, float radius) {
    for (const Vector4& p : planes)
        if (glm::dot(Vector3(p), center) + p.w < -radius) return false;
    return true;
}

bool sameName(std::string_view a, std::string_view b) {
    // The casts matter: tolower is undefined for negative char values other than EOF.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

using Look = MaterialLook;

// Shader names are matched without regard to case, and a material that carries colour
// layers is ground whatever its shader says.
Look lookOf(const MeshRenderer& r) {
    static const std::string firstLayerColor = shapes::GroundColorProperty(1);
    const MaterialPtr& m = r.SharedMaterial();
    if (!m) return Look::Toon;
    // Water and Unlit are tested first, so those shader names win even when the material carries
    // colour layers.
    if (sameName(m->Shader(), Water)) return Look::Water;
    if (sameName(m->Shader(), Unlit)) return Look::Unlit;
    if (sameName(m->Shader(), Ground) || m->HasColor(firstLayerColor)) return Look::Ground;
    return Look::Toon;
}

// The field order and sizes must agree with the attribute list in Init: position at 0, colour at
// 1, uv at 2.
struct SkyVertex {
    float position[3];
    float color[4];
    float uv[2];
};

}  // namespace

bool ScenePass::Init() {
    if (!_lit.Build("lit", shaders::LitVertex, shaders::LitFragment)) return false;
    if (!_water.Build("water", shaders::WaterVertex, shaders::WaterFragment)) return false;
    if (!_sky.Build("sky", shaders::ColorVertex, shaders::ColorFragment)) return false;
    if (!_projected.Build("projector", shaders::ProjectedVertex, shaders::ProjectedFragment)) return false;
    // Shadows are optional: if their program or map cannot be set up, Init still succeeds and Draw
    // skips the shadow step.
    _shadows = _depth.Build("sun depth", shaders::ShadowVertex, shaders::ShadowFragment) && _shadowMap.Init();
    _seaPlane = std::make_shared<const Mesh>(shapes::WaterTileMesh());
    _skyBuffer = std::make_unique<gl::StreamBuffer>(
        std::initializer_list<gl::VertexAttribute>{{0, 3, offsetof(SkyVertex, position)},
                                                   {1, 4, offsetof(SkyVertex, color)},
                                                   {2, 2, offsetof(SkyVertex, uv)}},
        sizeof(SkyVertex));
    return true;
}

void ScenePass::DrawSky(const Atmosphere& atmosphere) {
    const Color& top = atmosphere.skyTop;
    const Color& low = atmosphere.skyHorizon;
    // Two triangles covering clip space, coloured from the horizon up.
    const SkyVertex v[6] = {
        {{-1, -1, 0}, {low.r, low.g, low.b, 1}, {0, 0}}, {{-1, 1, 0}, {top.r, top.g, top.b, 1}, {0, 1}},
        {{1, 1, 0}, {top.r, top.g, top.b, 1}, {1, 1}},   {{-1, -1, 0}, {low.r, low.g, low.b, 1}, {0, 0}},
        {{1, 1, 0}, {top.r, top.g, top.b, 1}, {1, 1}},   {{1, -1, 0}, {low.r, low.g, low.b, 1}, {1, 0}},
    };
    // With the depth test off OpenGL writes no depth either, so the sky leaves the cleared depth
    // buffer untouched and later geometry covers it.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    _sky.Use();
    // An identity matrix passes the corner positions through as clip coordinates.
    _sky.Set("uViewProjection", Matrix4(1.0f));
    _sky.Set("uRound", 0);
    _skyBuffer->DrawTriangles(v, 6);
}

// Rebuilds the item list and the drawn and culled counts for this frame. Inactive renderers and
// those without a mesh enter neither count.
void ScenePass::collect(const std::vector<Scene*>& scenes, const FrameView& view) {
    _items.clear();
    _stats = {};
    const auto planes = frustumPlanes(view.viewProjection);
    for (Scene* scene : scenes) {
        for (MeshRenderer* renderer : scene->FindObjectsOfType<MeshRenderer>()) {
            if (!renderer->IsActiveAndEnabled()) continue;
            const MeshFilter* filter = renderer->GetComponent<MeshFilter>();
            if (!filter || !filter->SharedMesh()) continue;
            const Mesh& mesh = *filter->SharedMesh();
            const Matrix4 model = renderer->GetTransform().LocalToWorld();
            const Bounds& b = mesh.GetBounds();
            const Vector3 center = Vector3(model * Vector4(b.center, 1.0f));
            // The longest transformed axis gives the sphere's scale, so an uneven scale of (1, 3,
            // 2) uses 3 and the sphere still encloses the mesh.
            const float scale = std::max({glm::length(Vector3(model[0])), glm::length(Vector3(model[1])), glm::length(Vector3(model[2]))});
            // Bounds a consumer never set are zero: keep such meshes rather than guess. The
            // margin covers bounds a little behind a mesh being dug.
            const bool hasBounds = b.extents != Vector3(0.0f);
            // Half extents of (1, 2, 2) have length 3; at scale 2 the tested radius is 6, plus the
            // margin of 0.5.
            if (hasBounds && !sphereVisible(planes, center, glm::length(b.extents) * scale + CullMargin)) {
                ++_stats.culled;
                continue;
            }
            // Asked for after the cull, so a mesh that is out of view causes no upload here.
            const gl::GpuMesh* gpu = _meshes.Get(filter->SharedMesh(), view.frame);
            if (!gpu) continue;
            const Look look = lookOf(*renderer);
            Item item{renderer, gpu, model, glm::distance(center, view.cameraPosition), look, Item::Kind::Opaque};
            // Water is decided before alpha, so translucent water does not land among the ordinary
            // transparent items.
            if (look == Look::Water)
                item.kind = Item::Kind::Water;
            else if (renderer->GetColor("_Color").a < 0.999f)
                item.kind = Item::Kind::Transparent;
            _items.push_back(item);
        }
    }
    // Opaque front to back (cheap early depth rejection in software GL), see-through
    // back to front.
    std::stable_sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        // Draw walks the sorted list once, expecting opaque, then water, then transparent items.
        // The order of the Kind enumerators therefore has to match that sequence.
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.kind == Item::Kind::Opaque ? a.distance < b.distance : a.distance > b.distance;
    });
    _stats.drawn = static_cast<int>(_items.size());
}

void ScenePass::setFrameUniforms(gl::ShaderProgram& program, const FrameView& view, const Atmosphere& atmosphere) {
    program.Use();
    // Forgetting the material makes the next drawLit upload its uniforms afresh. A material may
    // have changed since the last frame while keeping the same address, so the pointer alone is no
    // proof that the uniforms are current.
    _boundMaterial = nullptr;
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uLightDir", view.toLight);
    program.Set("uCameraPos", view.cameraPosition);
    program.Set("uFogColor", Vector3(atmosphere.skyHorizon.r, atmosphere.skyHorizon.g, atmosphere.skyHorizon.b));
    program.Set("uFogRange", Vector2(atmosphere.fogStart, atmosphere.fogEnd));
    program.Set("uTime", view.time);
    program.Set("uShadows", _shadows ? 1 : 0);
    // This matrix comes from the map's latest Fit, so drawShadows has to run before the frame
    // uniforms are set.
    program.Set("uShadowMatrix", _shadowMap.ShadowMatrix());
    program.Set("uShadowTexel", _shadowMap.Texel());
    // The sampler reads texture unit 1, the unit Draw binds the shadow map to; the two numbers
    // must change together.
    program.Set("uShadowMap", 1);
}

// Renders opaque items other than ground into the sun's depth map. The casters come from the
// camera-culled list, so an object outside the view throws no shadow into it. Drawing is
// redirected to the shadow map here, which is why Draw binds its own target again afterwards.
void ScenePass::drawShadows(const FrameView& view) {
    // The sun sees what the camera sees within this distance; farther away the map's
    // texels would grow too coarse to be worth it.
    constexpr float ShadowReach = 40.0f;
    _shadowMap.Fit(view, ShadowReach);
    _shadowMap.Begin();
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);   // open meshes (ground tops) cast shadows too
    glEnable(GL_POLYGON_OFFSET_FILL);
    // A positive offset pushes the stored depths away from the light, which keeps lit surfaces
    // from shadowing themselves through rounding.
    glPolygonOffset(2.0f, 4.0f);
    _depth.Use();
    _depth.Set("uViewProjection", _shadowMap.LightViewProjection());
    for (const Item& item : _items) {
        // Ground only receives: its gentle relief casts next to nothing, and its vertices
        // are most of the frame's.
        if (item.kind != Item::Kind::Opaque || item.look == Look::Ground) continue;
        _depth.Set("uModel", item.model);
        glBindVertexArray(item.mesh->vertexArray);
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
}

// Uploads what depends on the material and its look, but nothing that depends on the object's
// transform. That split is what lets drawLit skip this call for consecutive items with the same
// material.
void ScenePass::setMaterialUniforms(const MeshRenderer& r, MaterialLook look) {
    _lit.Set("uColor", r.GetColor("_Color"));
    _lit.Set("uHColor", r.GetColor("_HColor", DefaultHighlight));
    _lit.Set("uSColor", r.GetColor("_SColor", DefaultShadow));
    _lit.Set("uSmoothness", r.GetFloat("_SpecularToonSmoothness", 0.0f));
    // Values outside 0 to 1 are clamped before they reach the shader.
    _lit.Set("uDissolve", std::clamp(r.GetFloat("_DissolveValue", 0.0f), 0.0f, 1.0f));
    _lit.Set("uUnlit", look == Look::Unlit ? 1 : 0);
    const bool layered = look == Look::Ground;
    _lit.Set("uLayered", layered ? 1 : 0);
    if (!layered) return;
    // List order is layer 5 first, layer 1 last, the order the thrown earth reads.
    static const auto thresholdNames = [] {
        std::array<std::string, shapes::GroundLayerCount> names;
        // The index runs against the layer number: with five layers, i = 0 names layer 5 and i = 4
        // names layer 1. The names are built once, which spares string work on each draw.
        for (int i = 0; i < shapes::GroundLayerCount; ++i) names[static_cast<size_t>(i)] = shapes::GroundThresholdProperty(shapes::GroundLayerCount - i);
        return names;
    }();
    static const auto colorNames = [] {
        std::array<std::string, shapes::GroundLayerCount> names;
        for (int i = 0; i < shapes::GroundLayerCount; ++i) names[static_cast<size_t>(i)] = shapes::GroundColorProperty(shapes::GroundLayerCount - i);
        return names;
    }();
    std::array<float, shapes::GroundLayerCount> positions{};
    std::array<Vector4, shapes::GroundLayerCount> colors{};
    for (size_t i = 0; i < positions.size(); ++i) {
        // A layer without a threshold of its own falls back to 5.
        positions[i] = r.GetFloat(thresholdNames[i], 5.0f);
        const Color c = r.GetColor(colorNames[i]);
        colors[i] = Vector4(c.r, c.g, c.b, c.a);
    }
    _lit.SetArray("uLayerPos", positions.data(), shapes::GroundLayerCount);
    _lit.SetArray("uLayerColor", colors.data(), shapes::GroundLayerCount);
}

void ScenePass::drawLit(const Item& item) {
    const MeshRenderer& r = *item.renderer;
    _lit.Set("uModel", item.model);
    // The inverse transpose keeps normals perpendicular to the surface when the model is scaled
    // unevenly.
    _lit.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
    // Renderers that share a material without overrides share its uniforms: set them
    // only when the material changes (software GL pays for every uniform change).
    const Material* shared = r.PropertyBlock().Empty() ? r.SharedMaterial().get() : nullptr;
    // Null stands for a renderer with overrides or no material, and forces an upload. Storing that
    // null also forces the next item to upload: for material A drawn plain, plain, with overrides,
    // then plain, the uploads happen on the first, third and fourth draws.
    if (!shared || shared != _boundMaterial) setMaterialUniforms(r, item.look);
    _boundMaterial = shared;
    glBindVertexArray(item.mesh->vertexArray);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

// Expects the water program in use with its frame uniforms set and blending on, and hands both
// back that way. Depth writes are off at this point, so the sea cannot hide the tiles blended over
// it afterwards.
void ScenePass::drawSea(const Item& firstTile, const FrameView& view) {
    // The water tiles end a few tiles past the island; an opaque sea of the same look,
    // a little below them and following the camera, carries the water to the horizon.
    constexpr float SeaSize = 4000.0f;
    const gl::GpuMesh* plane = _meshes.Get(_seaPlane, view.frame);
    if (!plane) return;
    // Copying the tile keeps its renderer, from which drawWater takes the colours, so the sea
    // matches the tiles.
    Item sea = firstTile;
    sea.mesh = plane;
    const float height = firstTile.model[3].y - 0.1f;
    // Only x and z follow the camera; the height stays tied to the tile, so the sea does not rise
    // with the view.
    sea.model = glm::translate(Matrix4(1.0f), Vector3(view.cameraPosition.x, height, view.cameraPosition.z)) *
                glm::scale(Matrix4(1.0f), Vector3(SeaSize, 1.0f, SeaSize));
    glDisable(GL_BLEND);
    _water.Set("uOpaque", 1);
    drawWater(sea);
    _water.Set("uOpaque", 0);
    glEnable(GL_BLEND);
}

// Sets the per-item uniforms, with fallback colours for properties the renderer lacks. The opaque
// switch is left to the caller, which lets drawSea reuse this method.
void ScenePass::drawWater(const Item& item) {
    const MeshRenderer& r = *item.renderer;
    _water.Set("uModel", item.model);
    _water.Set("uColor", r.GetColor("_Color", Color{0.25f, 0.78f, 0.9f, 0.82f}));
    _water.Set("uDeepColor", r.GetColor("_DeepColor", Color{0.1f, 0.43f, 0.75f, 0.92f}));
    _water.Set("uFoamColor", r.GetColor("_FoamColor", Color{0.92f, 0.98f, 1.0f, 1.0f}));
    glBindVertexArray(item.mesh->vertexArray);
    glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
}

// Draws the visible ground meshes again for each active projector that has a material, blending
// its image on top. Overlapping projections therefore accumulate in the order the projectors are
// found.
void ScenePass::drawProjections(const std::vector<Scene*>& scenes, const FrameView& frame) {
    bool any = false;
    for (Scene* scene : scenes)
        for (const Projector* projector : scene->FindObjectsOfType<Projector>()) {
            if (!projector->IsActiveAndEnabled() || !projector->GetMaterial()) continue;
            // The state is switched at the first usable projector, so frames without one pay
            // nothing, and the end of the method undoes it just when it was set.
            if (!any) {
                // Over the ground already drawn, at its very depth.
                glEnable(GL_BLEND);
                glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
                glDepthMask(GL_FALSE);
                glEnable(GL_POLYGON_OFFSET_FILL);
                // The negative offset pulls the repeated ground slightly towards the viewer, so
                // rounding differences between the two programs do not make it fail the depth test
                // in patches.
                glPolygonOffset(-1.0f, -2.0f);
                _projected.Use();
                _projected.Set("uViewProjection", frame.viewProjection);
                any = true;
            }
            const Transform& t = projector->GetTransform();
            // Built from position and rotation alone, so the projector object's scale does not
            // alter its projection.
            const Matrix4 view = glm::inverse(glm::translate(Matrix4(1.0f), t.Position()) * glm::mat4_cast(t.Rotation()));
            // The size is half the height: 2 with an aspect ratio of 1.5 gives a volume 6 wide and
            // 4 high.
            const float h = projector->OrthographicSize(), w = h * projector->AspectRatio();
            const Matrix4 projection =
                projector->Orthographic()
                    ? glm::orthoLH_NO(-w, w, -h, h, projector->NearClipPlane(), projector->FarClipPlane())
                    : glm::perspectiveLH_NO(projector->FieldOfView() * math::Deg2Rad, projector->AspectRatio(),
                                            std::max(projector->NearClipPlane(), 0.01f), projector->FarClipPlane());
            const Material& m = *projector->GetMaterial();
            _projected.Set("uProjector", projection * view);
            _projected.Set("uProjectorForward", t.Forward());
            _projected.Set("uColor", m.GetColor("_Color"));
            _projected.Set("uRingWidth", m.GetFloat("_RingWidth", 0.12f));
            _projected.Set("uFillAlpha", m.GetFloat("_FillAlpha", 0.12f));
            // Only the ground near the projector's reach receives it.
            const float reach = std::sqrt(w * w + h * h) + projector->FarClipPlane();
            for (const Item& item : _items) {
                if (item.kind != Item::Kind::Opaque || item.look != Look::Ground) continue;
                const Vector3 center(item.model[3]);
                if (glm::distance(center, t.Position()) > reach + 2.0f) continue;
                _projected.Set("uModel", item.model);
                _projected.Set("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(item.model))));
                glBindVertexArray(item.mesh->vertexArray);
                glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_INT, nullptr);
            }
        }
    if (!any) return;
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

// Without a camera nothing is collected, so the item list and statistics keep the values of the
// last frame that had one.
void ScenePass::Draw(const std::vector<Scene*>& scenes, const FrameView& view, const Atmosphere& atmosphere,
                     const gl::RenderTarget& target) {
    if (!view.hasCamera) return;
    collect(scenes, view);
    if (_shadows) {
        drawShadows(view);
        target.Bind();
        _shadowMap.BindTexture(1);
    }
    glEnable(GL_DEPTH_TEST);
    // Less-or-equal lets the projections pass over ground drawn at the same depth.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // Front faces wind clockwise in the engine's left-handed space.
    glFrontFace(GL_CW);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);

    auto it = _items.begin();
    setFrameUniforms(_lit, view, atmosphere);
    // The iterator is shared by the loops that follow; each one stops at the first item of another
    // kind and the next resumes there.
    for (; it != _items.end() && it->kind == Item::Kind::Opaque; ++it) drawLit(*it);
    drawProjections(scenes, view);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through surfaces are tested against solid depth but write none, so one does not block
    // another drawn later behind or through it.
    glDepthMask(GL_FALSE);
    setFrameUniforms(_water, view, atmosphere);
    _water.Set("uOpaque", 0);
    // The sea goes under the tiles, so it is drawn before them; without a visible water tile there
    // is no sea.
    if (it != _items.end() && it->kind == Item::Kind::Water) drawSea(*it, view);
    for (; it != _items.end() && it->kind == Item::Kind::Water; ++it) drawWater(*it);

    // The water program is current now, so the lit one has to be selected again before the
    // transparent items.
    setFrameUniforms(_lit, view, atmosphere);
    for (; it != _items.end(); ++it) drawLit(*it);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
    // The items hold pointers to meshes owned by this cache, so eviction waits until the last draw
    // of the frame is done.
    _meshes.Collect(view.frame);
}

}  // namespace platform::render
