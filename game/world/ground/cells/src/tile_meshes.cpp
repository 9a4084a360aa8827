#include "game/ground/tile_meshes.h"

#include <vector>

namespace Ostrivale::Game {
namespace {

using platform::Vector2;
using platform::Vector3;

struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uvs;
    std::vector<uint32_t> triangles;

    // A grid of (columns + 1) x (rows + 1) vertices from `origin` along `u` and `v`. Its
    // faces look toward u x v: each triangle (a, b, c) has cross(b - a, c - a) outward.
    void grid(Vector3 origin, Vector3 u, Vector3 v, int columns, int rows) {
        const auto base = static_cast<uint32_t>(vertices.size());
        for (int r = 0; r <= rows; ++r)
            for (int c = 0; c <= columns; ++c) {
                const float fu = static_cast<float>(c) / columns, fv = static_cast<float>(r) / rows;
                vertices.push_back(origin + u * fu + v * fv);
                uvs.push_back(Vector2{fu, fv});
            }
        const auto stride = static_cast<uint32_t>(columns + 1);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < columns; ++c) {
                const uint32_t i = base + static_cast<uint32_t>(r) * stride + static_cast<uint32_t>(c);
                triangles.insert(triangles.end(), {i, i + 1, i + stride, i + 1, i + stride + 1, i + stride});
            }
    }
};

}  // namespace

std::shared_ptr<platform::Mesh> BuildGroundTileMesh(TileMeshType type, float groundDeep, int subdivisions) {
    const int n = subdivisions < 1 ? 1 : subdivisions;
    const int wallRows = 4;
    Builder b;
    // Surface, facing +y: from (-0.5, 0, -0.5) along +z then +x.
    b.grid({-0.5f, 0.0f, -0.5f}, {0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, n, n);
    const Vector3 down{0.0f, -groundDeep, 0.0f};
    // Open sides at angle 0: a corner is open on -x and +z, a side on -x.
    const bool wallMinusX = type == TileMeshType::Corner || type == TileMeshType::Side;
    const bool wallPlusZ = type == TileMeshType::Corner;
    if (wallMinusX)   // facing -x
        b.grid({-0.5f, 0.0f, 0.5f}, {0.0f, 0.0f, -1.0f}, down, n, wallRows);
    if (wallPlusZ)    // facing +z
        b.grid({0.5f, 0.0f, 0.5f}, {-1.0f, 0.0f, 0.0f}, down, n, wallRows);

    auto mesh = std::make_shared<platform::Mesh>();
    static constexpr const char* kNames[] = {"", "GroundTile", "GroundTileCorner", "GroundTileSide", "GroundTileRevCorner",
                                             "GroundTileRevCornerLeft", "GroundTileRevCornerRight"};
    mesh->SetName(kNames[static_cast<int>(type)]);
    mesh->SetVertices(std::move(b.vertices));
    mesh->SetUVs(0, std::span<const Vector2>(b.uvs));
    mesh->SetTriangles(b.triangles);
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    return mesh;
}

}  // namespace Ostrivale::Game
