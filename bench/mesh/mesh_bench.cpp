// Costs of the per-dig mesh work and of saving and loading the dug ground.
#include "game/ground/mesh_binary_serializer.h"
#include "platform/mesh/mesh.h"
#include "platform/mesh/mesh_smoothing.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

using platform::Mesh;
using platform::Vector2;
using platform::Vector3;

// A square grid of side x side vertices with a gentle relief, normals, one
// texture channel and one triangle list: the shape of a ground cell's mesh.
Mesh groundGrid(int side) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    const float step = 1.0f / float(side - 1);
    for (int z = 0; z < side; ++z) {
        for (int x = 0; x < side; ++x) {
            const float fx = x * step, fz = z * step;
            vertices.emplace_back(fx, 0.1f * std::sin(fx * 6.0f) * std::cos(fz * 5.0f), fz);
            uvs.emplace_back(fx, fz);
        }
    }
    std::vector<std::uint32_t> triangles;
    for (int z = 0; z + 1 < side; ++z) {
        for (int x = 0; x + 1 < side; ++x) {
            const auto a = std::uint32_t(z * side + x), b = a + 1, c = a + side + 1, d = a + side;
            triangles.insert(triangles.end(), {a, d, c, a, c, b});
        }
    }
    Mesh mesh;
    if (vertices.size() > 65535) mesh.SetIndexFormat(platform::IndexFormat::UInt32);
    mesh.SetVertices(std::move(vertices));
    mesh.SetUVs(0, uvs);
    mesh.SetTriangles(triangles);
    mesh.RecalculateNormals();
    return mesh;
}

// 25 x 25 vertices: a 1 x 1 ground tile at 24 x 24 quads. 317 x 317: 100,489 vertices.
constexpr int groundCellSide = 25;
constexpr int largeSide = 317;

// The same positions a little higher: every one of them moved.
std::vector<Vector3> raised(std::vector<Vector3> positions) {
    for (Vector3& p : positions) p.y += 0.01f;
    return positions;
}

void perVertex(benchmark::State& state, const Mesh& mesh) {
    state.SetItemsProcessed(state.iterations() * mesh.VertexCount());
    state.counters["vertices"] = mesh.VertexCount();
}

// Every position moves between passes, so each is a full pass (a mesh keeps what lets a later
// pass redo only what moved); the copy of the positions is timed with it.
void BM_RecalculateNormals(benchmark::State& state) {
    Mesh mesh = groundGrid(int(state.range(0)));
    mesh.RecalculateNormals();
    const std::vector<Vector3> turns[2] = {mesh.Vertices(), raised(mesh.Vertices())};
    int turn = 0;
    for (auto _ : state) {
        mesh.SetVertices(turns[turn ^= 1]);
        mesh.RecalculateNormals();
        benchmark::DoNotOptimize(mesh.Normals().data());
    }
    perVertex(state, mesh);
}
BENCHMARK(BM_RecalculateNormals)->Arg(groundCellSide)->Arg(largeSide);

void BM_RecalculateBounds(benchmark::State& state) {
    Mesh mesh = groundGrid(int(state.range(0)));
    mesh.RecalculateNormals();
    const std::vector<Vector3> turns[2] = {mesh.Vertices(), raised(mesh.Vertices())};
    int turn = 0;
    for (auto _ : state) {
        mesh.SetVertices(turns[turn ^= 1]);
        mesh.RecalculateBounds();
        benchmark::DoNotOptimize(mesh.GetBounds());
    }
    perVertex(state, mesh);
}
BENCHMARK(BM_RecalculateBounds)->Arg(groundCellSide)->Arg(largeSide);

// A dig step: a 3 x 3 patch in the middle sinks and rises by turns, then the
// normals and bounds follow, as a ground cell's mesh does every digging frame.
void BM_RecalculateAfterADig(benchmark::State& state) {
    const int side = int(state.range(0));
    Mesh mesh = groundGrid(side);
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
    std::vector<Vector3> positions = mesh.Vertices();
    float depth = -0.01f;
    for (auto _ : state) {
        for (int z = side / 2 - 1; z <= side / 2 + 1; ++z)
            for (int x = side / 2 - 1; x <= side / 2 + 1; ++x) positions[std::size_t(z * side + x)].y += depth;
        depth = -depth;
        mesh.SetVertices(positions);
        mesh.RecalculateNormals();
        mesh.RecalculateBounds();
        benchmark::DoNotOptimize(mesh.Normals().data());
    }
    perVertex(state, mesh);
}
BENCHMARK(BM_RecalculateAfterADig)->Arg(groundCellSide)->Arg(largeSide);

void BM_RecalculateNormalsSmoothed(benchmark::State& state) {
    Mesh mesh = groundGrid(int(state.range(0)));
    for (auto _ : state) {
        mesh.RecalculateNormalsSmoothed(60.0f);
        benchmark::DoNotOptimize(mesh.Normals().data());
    }
    perVertex(state, mesh);
}
BENCHMARK(BM_RecalculateNormalsSmoothed)->Arg(groundCellSide)->Arg(largeSide);

void BM_RecalculateTangents(benchmark::State& state) {
    Mesh mesh = groundGrid(int(state.range(0)));
    for (auto _ : state) {
        mesh.RecalculateTangents();
        benchmark::DoNotOptimize(mesh.Tangents().data());
    }
    perVertex(state, mesh);
}
BENCHMARK(BM_RecalculateTangents)->Arg(groundCellSide)->Arg(largeSide);

void BM_HcFilter(benchmark::State& state) {
    const Mesh mesh = groundGrid(int(state.range(0)));
    const auto& triangles = mesh.GetSubMesh(0).indices;
    for (auto _ : state) benchmark::DoNotOptimize(platform::HcFilter(mesh.Vertices(), triangles, 0.8f, 0.94f));
    perVertex(state, mesh);
}
BENCHMARK(BM_HcFilter)->Arg(groundCellSide);

void BM_SerializeGroundCell(benchmark::State& state) {
    const Mesh mesh = groundGrid(groundCellSide);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const auto image = Ostrivale::Game::MeshBinarySerializer::Serialize(mesh);
        bytes = image.size();
        benchmark::DoNotOptimize(image.data());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * bytes));
    state.counters["image_bytes"] = double(bytes);
}
BENCHMARK(BM_SerializeGroundCell);

void BM_DeserializeGroundCell(benchmark::State& state) {
    const auto image = Ostrivale::Game::MeshBinarySerializer::Serialize(groundGrid(groundCellSide));
    for (auto _ : state) {
        auto read = Ostrivale::Game::MeshBinarySerializer::Deserialize(image);
        benchmark::DoNotOptimize(read.mesh.get());
    }
    state.SetBytesProcessed(std::int64_t(state.iterations() * image.size()));
    state.counters["image_bytes"] = double(image.size());
}
BENCHMARK(BM_DeserializeGroundCell);

}  // namespace
BENCHMARK_MAIN();
