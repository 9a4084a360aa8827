#pragma once

namespace Ostrivale::Game::Deform {

enum class UpdateMode { UpdateInstant = 0, UpdateAsync = 1, Pause = 2, Stop = 3 };

enum class NormalsCalculationMode {
    Recalculate = 0,   // the mesh's own normal recalculation
    Smooth = 1,        // smoothed across edges up to 60 degrees
    Maintain = 2,      // left as they are
    Original = 3,      // the undeformed mesh's normals
};

}  // namespace Ostrivale::Game::Deform
