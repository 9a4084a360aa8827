#pragma once
// The six ground tile meshes, made by code. Each is a 1 x 1 cell centred on its origin with
// its surface at y = 0, a regular grid so that neighbouring cells share their border
// vertices, and walls down to the floor at -groundDeep on its open sides. They are modelled
// for angle 0 of the autotile rule, which turns a cell by (angle - 90) about y.
#include "game/ground/autotile.h"
#include "platform/mesh/mesh.h"

#include <memory>

namespace Ostrivale::Game {

inline constexpr int kGroundTileSubdivisions = 10;   // quads along each side of the surface

std::shared_ptr<platform::Mesh> BuildGroundTileMesh(TileMeshType type, float groundDeep,
                                                    int subdivisions = kGroundTileSubdivisions);

}  // namespace Ostrivale::Game
