#pragma once
// GPU copies of meshes. A mesh is uploaded the first time it is drawn and again only
// when its version changed, so a dug ground cell streams its new vertices while every
// untouched cell keeps its buffers. Copies of meshes that are gone or were not drawn for
// a while are freed.
#include "gl/gl.h"
#include "platform/mesh/mesh.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace platform::render::gl {

struct GpuMesh {
    GLuint vertexArray = 0;
    GLuint vertexBuffer = 0;
    GLuint indexBuffer = 0;
    GLsizei indexCount = 0;
    size_t vertexBytes = 0;
    size_t indexBytes = 0;
    std::uint64_t version = 0;
    std::uint64_t lastUsedFrame = 0;
    std::weak_ptr<const Mesh> source;
};

class MeshCache {
public:
    MeshCache() = default;
    ~MeshCache();
    MeshCache(const MeshCache&) = delete;
    MeshCache& operator=(const MeshCache&) = delete;

    // The GPU copy, current with the mesh; nullptr when the mesh has no triangles.
    const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh, std::uint64_t frame);
    // Frees copies whose mesh is gone or that were not drawn for `idleFrames` frames.
    void Collect(std::uint64_t frame, std::uint64_t idleFrames = 120);
    void Clear();

    // How many uploads happened so far (first uploads and re-uploads).
    std::uint64_t UploadCount() const { return _uploads; }
    size_t Size() const { return _entries.size(); }

private:
    void upload(GpuMesh& gpu, const Mesh& mesh);
    static void release(GpuMesh& gpu);

    std::unordered_map<const Mesh*, GpuMesh> _entries;
    std::uint64_t _uploads = 0;
};

}  // namespace platform::render::gl
