#pragma once
// Preferences of the mesh-deformation tools, shared by every deformer of a run.
// A plain record handed to the deformers (through the container), not a global.
#include "platform/mesh/mesh.h"

namespace platform {

struct MeshDeformationPreferences {
    // What a deformer recalculates after it moves vertices, unless it says otherwise.
    bool autoRecalculateNormals = true;
    bool autoRecalculateBounds = true;
    // Meshes with more vertices than this are deformed off the main thread.
    int vertexLimit = 2000;

    bool ExceedsVertexLimit(const Mesh& mesh) const { return mesh.VertexCount() > vertexLimit; }

    // Brings the mesh's normals and bounds up to date as the flags ask.
    void Recalculate(Mesh& mesh) const {
        if (autoRecalculateNormals) mesh.RecalculateNormals();
        if (autoRecalculateBounds) mesh.RecalculateBounds();
    }
};

}  // namespace platform
