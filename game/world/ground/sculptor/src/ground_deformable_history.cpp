// The sculptor's history, restore, collider refresh and scale bake.
#include "game/ground/sculptor/ground_deformable.h"

#include "sculpt_worker.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <string>

namespace Ostrivale::Game {

using platform::Vector3;

// Gives the working copy, the worker's copy and the mesh the same positions. The worker's copy is
// replaced under the shared lock, so in threaded mode this call waits for a running pass to end,
// and the next pass starts from the new positions. The callers here follow it with `recalculate`.
void GroundDeformable::putVertices(const std::vector<Vector3>& vertices) {
    _workingVertices = vertices;
    if (Threaded() && _shared) {
        std::lock_guard lock(_shared->lock);
        _shared->threadVertices = vertices;
    }
    if (platform::Mesh* m = mesh()) m->SetVertices(vertices);
}

void GroundDeformable::SS_Funct_RecordToHistory() {
    if (static_cast<int>(historyRecords.size()) > SS_MaxHistoryRecords) historyRecords.erase(historyRecords.begin());
    HistoryRecords record;
    record.historyNotes = "History " + std::to_string(historyRecords.size());
    // Worker passes write `threadVertices`, not `_workingVertices`, so threaded mode takes its
    // snapshot from the worker's side.
    record.VertexPositions = Threaded() ? ThreadVertices() : _workingVertices;
    historyRecords.push_back(std::move(record));
}

void GroundDeformable::SS_Funct_Undo(int jumpToRecordIndex) {
    if (historyRecords.empty()) return;
    const int last = static_cast<int>(historyRecords.size()) - 1;
    // -1 picks the newest record and other values are clamped: with five records, 9 becomes 4 and
    // -3 becomes 0.
    const int index = jumpToRecordIndex == -1 ? last : std::clamp(jumpToRecordIndex, 0, last);
    putVertices(historyRecords[static_cast<std::size_t>(index)].VertexPositions);
    if (platform::Mesh* m = mesh()) recalculate(*m);
    SS_Funct_RefreshMeshCollider();
    // Erased last, because `putVertices` reads the record by reference. Only this record goes;
    // after a jump the newer ones stay.
    historyRecords.erase(historyRecords.begin() + index);
}

void GroundDeformable::SS_Funct_RestoreOriginal() {
    platform::Mesh* m = mesh();
    if (!m) {
        platform::Log::Error("ERROR#gsc5nofilter; Ground Sculptor: The object doesn't contain Mesh Filter.");
        return;
    }
    putVertices(_originVertices);
    recalculate(*m);
    if (SS_RecordHistory) historyRecords.clear();
    SS_Funct_RefreshMeshCollider();
}

void GroundDeformable::SS_Funct_RefreshMeshCollider() {
    platform::MeshCollider* collider = _collider.Get();
    // A collider already on the object is preferred to adding another.
    if (!collider) collider = GetComponent<platform::MeshCollider>();
    if (!collider) collider = &Object().AddComponent<platform::MeshCollider>();
    _collider = collider;
    platform::Mesh* m = mesh();
    if (!m) return;
    collider->SetMesh(meshFilter->SharedMesh());
    recalculate(*m);
}

void GroundDeformable::SS_Funct_BakeMesh() {
    platform::Mesh* m = mesh();
    if (!m) return;
    platform::Transform& t = GetTransform();
    const Vector3 position = t.Position();
    const platform::Quaternion rotation = t.Rotation();
    // At the origin and unturned, the transform applies only the scale.
    t.SetPosition(Vector3{0.0f});
    t.SetRotation(platform::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
    std::vector<Vector3> baked = m->Vertices();
    for (Vector3& v : baked) v = t.TransformPoint(v);
    // The scale is reset only after the loop, which needs it: with a local scale of 2 and no
    // parent, x = 1 is baked to 2.
    t.SetLocalScale(Vector3{1.0f});
    putVertices(baked);
    recalculate(*m);
    t.SetPosition(position);
    t.SetRotation(rotation);
}

}  // namespace Ostrivale::Game
