#pragma once
// A running engine with one object, and vertex sets of a given size, for the deformer benchmarks.
#include "game/deform/mesh_data.h"

#include "platform/runtime/engine.h"

#include <cmath>
#include <memory>
#include <vector>

namespace Ostrivale::Game::Deform::bench {

// Vertices on a wavy sheet, with normals, tangents and colours.
inline MeshData SheetWorkingSet(int count) {
    MeshData data;
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
    for (int i = 0; i < count; ++i) {
        const float x = float(i % side) / side, z = float(i / side) / side;
        data.vertices.emplace_back(x, 0.1f * std::sin(6.0f * x), z);
        data.normals.emplace_back(0.0f, 1.0f, 0.0f);
        data.tangents.emplace_back(1.0f, 0.0f, 0.0f, 1.0f);
        data.colors.push_back({x, z, 0.5f, 1.0f});
    }
    data.baseVertices = data.vertices;
    return data;
}

struct BenchScene {
    platform::Engine engine;
    platform::SceneObject* object = nullptr;

    BenchScene() {
        engine.SetProjectContainer(std::make_unique<platform::di::Container>());
        engine.RegisterScene("Bench", [](platform::Scene&) {});
        engine.StartWithScene("Bench");
        object = &engine.ActiveScene()->CreateObject("Deformed");
    }
};

}  // namespace Ostrivale::Game::Deform::bench
