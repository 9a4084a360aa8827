/*
 * Gives sculptor tests a started engine, a flat grid mesh and a helper that waits for work on
 * another thread. SetUp binds the physics module, the deformation preferences and the random
 * source before the scene starts; a test then calls make() to create the ground and step one
 * frame. The random source has a fixed seed, so its sequence repeats from run to run.
 */
#pragma once
// A running engine with a flat ground grid that carries a sculptor.
#include "ov_test/module_container.h"
#include "game/ground/sculptor/ground_deformable.h"

#include "platform/mesh/deformation_preferences.h"
#include "platform/physics/physics_world.h"
#include "platform/runtime/random.h"
#include "platform/runtime/engine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace Ostrivale::Game::test {

using platform::Vector3;

// An n x n grid in the xz plane at y = 0, one unit apart (index z * n + x), faces up.
inline std::shared_ptr<platform::Mesh> GridMesh(std::uint32_t n) {
    std::vector<Vector3> vertices;
    std::vector<std::uint32_t> triangles;
    for (std::uint32_t z = 0; z < n; ++z)
        for (std::uint32_t x = 0; x < n; ++x) vertices.emplace_back(float(x), 0.0f, float(z));
    for (std::uint32_t z = 0; z + 1 < n; ++z)
        for (std::uint32_t x = 0; x + 1 < n; ++x) {
            // For n = 5 the first square has a = 0, b = 1, c = 6, d = 5 and gives triangles 0, 5,
            // 6 and 0, 6, 1. This winding makes the normals point up; swapping two corners would
            // turn a face down.
            const std::uint32_t a = z * n + x, b = a + 1, c = a + n + 1, d = a + n;
            triangles.insert(triangles.end(), {a, d, c, a, c, b});
        }
    auto mesh = std::make_shared<platform::Mesh>();
    mesh->SetVertices(vertices);
    mesh->SetTriangles(triangles);
    mesh->RecalculateNormals();
    return mesh;
}

// Polls `done` for up to five seconds (a worker thread is involved).
inline bool Eventually(const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // One last look after the deadline catches a condition that came true during the final sleep.
    return done();
}

struct SculptorFixture : ::testing::Test {
    // 25 vertices, spanning 0 to 4 in x and z.
    static constexpr std::uint32_t N = 5;
    platform::Engine engine;
    platform::MeshDeformationPreferences preferences;
    platform::RandomSource random{2024};
    platform::SceneObject* ground = nullptr;
    // Takes effect only if changed before make(), which creates the camera at most once.
    bool withCamera = true;
    platform::Camera* camera = nullptr;
    GroundDeformable* sculptor = nullptr;

    void SetUp() override {
        engine.AddModule<platform::PhysicsWorld>();
        engine.SetProjectContainer(ov_test::ModuleContainer<platform::PhysicsWorld>(engine));
        engine.ProjectContainer()->Bind<platform::MeshDeformationPreferences>().FromInstance(preferences);
        engine.ProjectContainer()->Bind<platform::RandomSource>().FromInstance(random);
        engine.RegisterScene("Main", [](platform::Scene&) {});
        engine.StartWithScene("Main");
    }
    // The ground object, its settings adjusted before it wakes up.
    GroundDeformable& make(const std::function<void(GroundDeformable&)>& tune = {}) {
        if (withCamera && !camera) camera = &engine.ActiveScene()->CreateObject("Camera").AddComponent<platform::Camera>();
        ground = &engine.ActiveScene()->CreateObject("Ground");
        // Kept inactive while components are added, so that `tune` can change the settings before
        // the sculptor wakes.
        ground->SetActive(false);
        ground->AddComponent<platform::MeshFilter>(GridMesh(N));
        sculptor = &ground->AddComponent<GroundDeformable>();
        if (tune) tune(*sculptor);
        ground->SetActive(true);
        step();
        return *sculptor;
    }
    void step(int frames = 1) { engine.RunFrames(frames, 1.0f / 60.0f); }
    // Refers into the mesh itself; copy it to compare heights before and after a change.
    const std::vector<Vector3>& shown() const { return ground->GetComponent<platform::MeshFilter>()->SharedMesh()->Vertices(); }
    // Same layout as GridMesh: at(2, 1) is 7.
    static std::size_t at(std::uint32_t x, std::uint32_t z) { return z * N + x; }
};

}  // namespace Ostrivale::Game::test
