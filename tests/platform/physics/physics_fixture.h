/*
 * Gives a test its own started engine, as GoogleTest builds a new fixture for each one. The
 * constructor brings the scene up, the helpers then put objects and colliders into the active
 * scene, and steps advances it by whole frames. The helpers return references, which end when the
 * object they belong to is destroyed.
 */
#pragma once
// An engine with a physics world and an empty scene, and the ground shapes the tests stand on.
#include "ov_test/module_container.h"
#include "platform/mesh/mesh.h"
#include "platform/physics/collider.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigid_body.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

#include <memory>

namespace physics_test {

using namespace platform;

inline constexpr float FixedStep = 0.02f;

// A flat grid of `cells` x `cells` squares over [-size/2, size/2] in x and z at height 0,
// wound so that its front faces look up.
inline std::shared_ptr<Mesh> GridMesh(int cells, float size) {
    auto mesh = std::make_shared<Mesh>();
    std::vector<Vector3> vertices;
    // A row of squares needs one more corner than it has squares: 4 cells give 5 x 5 = 25 vertices
    // and 32 triangles. At least one cell is needed, as the positions divide by the count.
    const int n = cells + 1;
    for (int z = 0; z < n; ++z)
        for (int x = 0; x < n; ++x)
            vertices.emplace_back(-size * 0.5f + size * x / cells, 0.0f, -size * 0.5f + size * z / cells);
    std::vector<std::uint32_t> triangles;
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const std::uint32_t i = static_cast<std::uint32_t>(z * n + x);
            // Vertices lie row by row in x, so one step in z is n further on. The order i, up,
            // right turns from +z to +x, which puts the normal along +y.
            const std::uint32_t right = i + 1, up = i + static_cast<std::uint32_t>(n), upRight = up + 1;
            triangles.insert(triangles.end(), {i, up, right, right, up, upRight});
        }
    mesh->SetIndexFormat(IndexFormat::UInt32);
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    return mesh;
}

struct PhysicsFixture : ::testing::Test {
    // Must stay declared before physics, whose initialiser adds the module to this engine.
    Engine engine;
    PhysicsWorld& physics = engine.AddModule<PhysicsWorld>();

    // The module is already added by the member initialiser when this body runs, so the scene
    // starts with the world in place.
    PhysicsFixture() {
        engine.SetFixedDeltaTime(FixedStep);
        engine.SetProjectContainer(ov_test::ModuleContainer<PhysicsWorld>(engine));
        engine.RegisterScene("Main", [](Scene&) {});
        engine.StartWithScene("Main");
    }
    Scene& scene() { return *engine.ActiveScene(); }

    SceneObject& object(const std::string& name, const Vector3& position = Vector3(0.0f)) {
        SceneObject& o = scene().CreateObject(name);
        o.GetTransform().SetPosition(position);
        return o;
    }
    MeshCollider& meshGround(const std::shared_ptr<Mesh>& mesh, const Vector3& position = Vector3(0.0f)) {
        auto& collider = object("ground", position).AddComponent<MeshCollider>();
        collider.SetMesh(mesh);
        return collider;
    }
    BoxCollider& box(const std::string& name, const Vector3& position, const Vector3& size, bool trigger = false) {
        auto& collider = object(name, position).AddComponent<BoxCollider>();
        collider.SetSize(size);
        collider.SetTrigger(trigger);
        return collider;
    }
    RigidBody& ball(const std::string& name, const Vector3& position, float radius = 0.25f) {
        SceneObject& o = object(name, position);
        // The collider is there before the body is added. The body is dynamic until a caller makes
        // it kinematic.
        o.AddComponent<SphereCollider>().SetRadius(radius);
        return o.AddComponent<RigidBody>();
    }
    // Engine frames of one fixed step each.
    void steps(int count) { engine.RunFrames(count, FixedStep); }
};

}  // namespace physics_test
