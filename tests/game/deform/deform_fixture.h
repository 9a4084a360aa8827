#pragma once
// A running engine with one object that carries a deformer manager, for the deformer tests.
#include "ov_test/module_container.h"
#include "game/deform/deformer_component_manager.h"

#include "platform/mesh/mesh.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace Ostrivale::Game::Deform::test {

inline ::testing::Matcher<Vector3> Near(const Vector3& expected, float tolerance = 1e-5f) {
    using ::testing::AllOf;
    using ::testing::FloatNear;
    using ::testing::Field;
    return AllOf(Field(&Vector3::x, FloatNear(expected.x, tolerance)), Field(&Vector3::y, FloatNear(expected.y, tolerance)),
                 Field(&Vector3::z, FloatNear(expected.z, tolerance)));
}

inline ::testing::Matcher<const std::vector<Vector3>&> AllNear(const std::vector<Vector3>& expected, float tolerance = 1e-5f) {
    std::vector<::testing::Matcher<Vector3>> each;
    for (const Vector3& v : expected) each.push_back(Near(v, tolerance));
    return ::testing::ElementsAreArray(each);
}

inline MeshData WorkingSet(std::vector<Vector3> vertices) {
    MeshData data;
    data.vertices = vertices;
    data.baseVertices = std::move(vertices);
    return data;
}

// A triangle list over the given positions, taken three at a time.
inline platform::Mesh MeshOf(std::vector<Vector3> vertices) {
    platform::Mesh mesh;
    mesh.SetVertices(vertices);
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t i = 0; i + 2 < vertices.size(); i += 3) triangles.insert(triangles.end(), {i, i + 1, i + 2});
    mesh.SetTriangles(triangles);
    mesh.RecalculateNormals();
    return mesh;
}

// One PreModify and Modify, as a pass runs them.
template <typename T>
std::vector<Vector3> RunOnce(T& deformer, const MeshData& in, const TransformData& transform = {}) {
    deformer.PreModify();
    return deformer.Modify(in, transform, VertexBounds(in)).vertices;
}

struct EngineFixture : ::testing::Test {
    platform::Engine engine;

    void SetUp() override {
        engine.AddModule<platform::PhysicsWorld>();   // for the mesh colliders
        engine.SetProjectContainer(ov_test::ModuleContainer<platform::PhysicsWorld>(engine));
        engine.RegisterScene("Main", [](platform::Scene&) {});
        engine.StartWithScene("Main");
    }
    platform::Scene& scene() { return *engine.ActiveScene(); }
    void step(int frames = 1) { engine.RunFrames(frames, 1.0f / 60.0f); }
};

// An object with a manager, before its first frame.
struct ManagerFixture : EngineFixture {
    platform::SceneObject* object = nullptr;
    DeformerComponentManager* manager = nullptr;

    void SetUp() override {
        EngineFixture::SetUp();
        object = &scene().CreateObject("Deformed");
        manager = &object->AddComponent<DeformerComponentManager>();
    }
    // The filter the manager takes its mesh from at Start.
    platform::MeshFilter& giveMesh(std::vector<Vector3> vertices) {
        return object->AddComponent<platform::MeshFilter>(std::make_shared<platform::Mesh>(MeshOf(std::move(vertices))));
    }
    // A deformer on the object, its axis (when it has one) set to the identity so that
    // axis space equals local space.
    template <typename T>
    T& add() {
        T& deformer = object->AddComponent<T>();
        if constexpr (requires { deformer.axis; }) deformer.axis = &object->CreateChild("IdentityAxis");
        return deformer;
    }
};

}  // namespace Ostrivale::Game::Deform::test
