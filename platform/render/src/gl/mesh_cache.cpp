/*
 * Turns a mesh into one interleaved vertex buffer and one index list, and keeps both in a table
 * keyed by the mesh's address. Get() finds or creates the entry, compares its owner and version
 * with the mesh, and calls upload() when either differs; upload() flattens the mesh on the CPU
 * first and then fills the buffers. Collect() and Clear() remove entries through release(). Apart
 * from Get() calls that find nothing to upload, the work issues GL calls, so the context must be
 * current.
 */
#include "gl/mesh_cache.h"

#include <cstddef>
#include <vector>

namespace platform::render::gl {
namespace {

// This layout is mirrored by the attribute pointers in upload(): twelve floats, 48 bytes, with the
// channels at byte offsets 0, 12, 24 and 40. A changed or added field needs its pointer changed
// there too.
struct Vertex {
    float position[3];
    float normal[3];
    float color[4];
    float uv[2];
};

// The triangles of every submesh in one list; quads are split, lines and points are
// not drawn.
std::vector<std::uint32_t> triangleIndices(const Mesh& mesh) {
    std::vector<std::uint32_t> out;
    // Indices are checked against this count, because one past the end would make the GPU read
    // outside the vertex buffer. A triangle or quad with such an index is dropped whole.
    const auto count = static_cast<std::uint32_t>(mesh.VertexCount());
    for (const SubMesh& sub : mesh.SubMeshes()) {
        const auto& idx = sub.indices;
        if (sub.topology == MeshTopology::Triangles) {
            // The bound i + 2 ignores an incomplete tail: five indices give one triangle, and the
            // last two are skipped.
            for (size_t i = 0; i + 2 < idx.size(); i += 3)
                if (idx[i] < count && idx[i + 1] < count && idx[i + 2] < count) out.insert(out.end(), {idx[i], idx[i + 1], idx[i + 2]});
        } else if (sub.topology == MeshTopology::Quads) {
            // A quad 0 1 2 3 becomes the triangles 0 1 2 and 0 2 3, which share the diagonal 0-2
            // and keep the quad's winding.
            for (size_t i = 0; i + 3 < idx.size(); i += 4)
                if (idx[i] < count && idx[i + 1] < count && idx[i + 2] < count && idx[i + 3] < count)
                    out.insert(out.end(), {idx[i], idx[i + 1], idx[i + 2], idx[i], idx[i + 2], idx[i + 3]});
        }
    }
    return out;
}

// Writes every field of each vertex, so a missing channel gets a fixed value: zero for normals and
// UVs, a default Color for colours. Only the first UV set is used, and only its x and y.
void fillVertices(const Mesh& mesh, std::vector<Vertex>& out) {
    const size_t n = static_cast<size_t>(mesh.VertexCount());
    // A channel counts only with exactly one entry per vertex (the mesh's own rule).
    const bool normals = mesh.Normals().size() == n;
    const bool colors = mesh.Colors().size() == n;
    const bool uvs = mesh.UVs(0).size() == n;
    out.resize(n);
    for (size_t i = 0; i < n; ++i) {
        Vertex& v = out[i];
        const Vector3& p = mesh.Vertices()[i];
        v.position[0] = p.x, v.position[1] = p.y, v.position[2] = p.z;
        const Vector3 nrm = normals ? mesh.Normals()[i] : Vector3(0.0f);
        v.normal[0] = nrm.x, v.normal[1] = nrm.y, v.normal[2] = nrm.z;
        const Color c = colors ? mesh.Colors()[i] : Color{};
        v.color[0] = c.r, v.color[1] = c.g, v.color[2] = c.b, v.color[3] = c.a;
        const Vector4 uv = uvs ? mesh.UVs(0)[i] : Vector4(0.0f);
        v.uv[0] = uv.x, v.uv[1] = uv.y;
    }
}

}  // namespace

MeshCache::~MeshCache() { Clear(); }

// Resetting the struct also zeroes the stored byte sizes, so the next upload() creates new objects
// and allocates storage rather than overwriting.
void MeshCache::release(GpuMesh& gpu) {
    if (gpu.vertexArray) glDeleteVertexArrays(1, &gpu.vertexArray);
    if (gpu.vertexBuffer) glDeleteBuffers(1, &gpu.vertexBuffer);
    if (gpu.indexBuffer) glDeleteBuffers(1, &gpu.indexBuffer);
    gpu = GpuMesh{};
}

void MeshCache::Clear() {
    for (auto& [mesh, gpu] : _entries) release(gpu);
    _entries.clear();
}

// The returned pointer stays good while other meshes are added, since unordered_map doesn't move
// its elements, but it ends when Collect() or Clear() erases the entry.
const GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh, std::uint64_t frame) {
    if (!mesh || mesh->VertexCount() == 0) return nullptr;
    GpuMesh& gpu = _entries[mesh.get()];
    // A new mesh may sit at the address of a freed one: the weak link tells them apart.
    const bool sameMesh = gpu.source.lock() == mesh;
    if (!sameMesh || gpu.version != mesh->Version()) {
        // The same mesh with a new version keeps its GL objects for reuse; only a different owner
        // starts from nothing. For a brand-new entry the ids are zero and this does nothing.
        if (!sameMesh) release(gpu);
        gpu.source = mesh;
        upload(gpu, *mesh);
    }
    gpu.lastUsedFrame = frame;
    // A mesh without drawable triangles still keeps its entry and version, so it isn't converted
    // again on each call.
    return gpu.indexCount > 0 ? &gpu : nullptr;
}

void MeshCache::upload(GpuMesh& gpu, const Mesh& mesh) {
    ++_uploads;
    gpu.version = mesh.Version();
    std::vector<Vertex> vertices;
    fillVertices(mesh, vertices);
    const std::vector<std::uint32_t> indices = triangleIndices(mesh);
    gpu.indexCount = static_cast<GLsizei>(indices.size());
    if (!gpu.vertexArray) {
        glGenVertexArrays(1, &gpu.vertexArray);
        glGenBuffers(1, &gpu.vertexBuffer);
        glGenBuffers(1, &gpu.indexBuffer);
        // The vertex array records the index buffer binding and, with each attribute pointer, the
        // array buffer bound at that moment. Both buffers must therefore be bound before the
        // pointers are set.
        glBindVertexArray(gpu.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indexBuffer);
        const auto stride = static_cast<GLsizei>(sizeof(Vertex));
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, position)));
        glEnableVertexAttribArray(1);
        glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, normal)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
        glEnableVertexAttribArray(3);
        glVertexAttribPointer(3, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, uv)));
    } else {
        glBindVertexArray(gpu.vertexArray);
        // Binding the vertex array brings the index buffer back but not GL_ARRAY_BUFFER, which is
        // not part of its state.
        glBindBuffer(GL_ARRAY_BUFFER, gpu.vertexBuffer);
    }
    // The hint takes effect only where glBufferData allocates storage below; an overwrite in place
    // keeps the earlier one.
    const GLenum usage = mesh.IsDynamic() ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    const size_t vertexBytes = vertices.size() * sizeof(Vertex);
    const size_t indexBytes = indices.size() * sizeof(std::uint32_t);
    // Same sizes (a dug cell keeps its vertex count): overwrite in place.
    if (vertexBytes == gpu.vertexBytes) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vertexBytes), vertices.data());
    } else {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertexBytes), vertices.data(), usage);
        gpu.vertexBytes = vertexBytes;
    }
    if (indexBytes == gpu.indexBytes) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indexBytes), indices.data());
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexBytes), indices.data(), usage);
        gpu.indexBytes = indexBytes;
    }
    glBindVertexArray(0);
}

void MeshCache::Collect(std::uint64_t frame, std::uint64_t idleFrames) {
    for (auto it = _entries.begin(); it != _entries.end();) {
        // With idleFrames at 120, an entry last used in frame 10 survives frame 130 and goes in
        // frame 131. The subtraction is unsigned, so `frame` must not lie behind a frame already
        // given to Get().
        if (it->second.source.expired() || frame - it->second.lastUsedFrame > idleFrames) {
            release(it->second);
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::render::gl
