/*
 * Sculpts a ground mesh with brush steps, either at once on the main thread or through a worker
 * that shares a locked block of vertices and parameters. Awake and Start take the starting and
 * working vertices from the mesh; Awake also finds or adds the collider and marks the component
 * prepared, without which brush steps do nothing. Held controls are reduced to one brush state,
 * the stroke is opened, and the step goes to the main-thread or the worker path. In the worker
 * path the mesh receives vertices finished earlier, while the new parameters are left for the next
 * pass.
 */
#include "game/ground/sculptor/ground_deformable.h"

#include "sculpt_pass.h"
#include "sculpt_worker.h"

#include "platform/mesh/deformation_preferences.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"
#include "platform/shapes/mesh_builder.h"
#include "platform/shapes/stock_materials.h"

namespace Ostrivale::Game {

using platform::Vector3;

namespace {
constexpr const char* UnthreadedSmoothRefused =
    "ERROR#gsc4unthreaded; Due to the performance & safety, the Smooth & Stylize functions in Ground Sculptor with non-multithreaded "
    "modifier are not allowed! Please enable 'Multithreading' option.";

constexpr platform::Color BrushColor{0.0f, 128.0f, 0.0f, 0.2f};

// Joins the indices of the triangle submeshes into one list, unchanged and in submesh order. Other
// topologies are passed over: submeshes with 6 triangle, 4 quad and 3 triangle indices give a list
// of 9.
std::vector<std::uint32_t> TriangleIndices(const platform::Mesh& mesh) {
    std::vector<std::uint32_t> out;
    for (const platform::SubMesh& sub : mesh.SubMeshes())
        if (sub.topology == platform::MeshTopology::Triangles) out.insert(out.end(), sub.indices.begin(), sub.indices.end());
    return out;
}
}  // namespace

GroundDeformable::GroundDeformable() = default;

// Defined here rather than in the header because the unique_ptr member needs the complete
// SculptWorker type to destroy it, and the header only declares that type.
GroundDeformable::~GroundDeformable() = default;

// Both pointers are kept without ownership, so the objects must outlive their use here. Awake
// reads the preferences, so they take effect there only if injected before it. Either may be null:
// defaults then apply, and the noise brush is refused on the main thread.
void GroundDeformable::Inject(const platform::MeshDeformationPreferences* preferences, platform::RandomSource* random) {
    _preferences = preferences;
    _random = random;
}

void GroundDeformable::Awake() {
    // Without a filter reference the object's own filter serves; without any, nothing to sculpt.
    if (!meshFilter) meshFilter = GetComponent<platform::MeshFilter>();
    platform::MeshFilter* filter = meshFilter.Get();
    // Returning here leaves _prepared false, which turns Start, OnEnable and the brush steps into
    // no-ops instead of letting them reach for a mesh.
    if (!filter || !filter->SharedMesh()) {
        platform::Log::Error("ERROR#gsc1nomesh; object = {}; no mesh filter with a mesh, nothing to sculpt", Object().Name());
        return;
    }
    const platform::MeshDeformationPreferences preferences = _preferences ? *_preferences : platform::MeshDeformationPreferences{};
    // The preferences overwrite whatever the two component fields held before Awake.
    SS_AutoRecalculateNormals = preferences.autoRecalculateNormals;
    SS_AutoRecalculateBounds = preferences.autoRecalculateBounds;
    platform::Mesh& own = *filter->PrepareForFrequentChanges();
    // A large mesh forces threading on, but a small one does not turn it off. This must come
    // before the Threaded() test below, which decides whether the shared block and the worker are
    // created.
    if (preferences.ExceedsVertexLimit(own)) SS_MultithreadingSupported = true;
    _originVertices = own.Vertices();
    _workingVertices = own.Vertices();
    if (Threaded()) {
        _shared = std::make_shared<sculpt::SculptShared>();
        copyThreadData();
        if (!_worker) startWorker();
    }
    platform::MeshCollider* collider = GetComponent<platform::MeshCollider>();
    _collider = collider ? collider : &Object().AddComponent<platform::MeshCollider>();
    _prepared = true;
}

void GroundDeformable::Start() {
    platform::MeshFilter* filter = meshFilter.Get();
    if (!_prepared || !filter || !filter->SharedMesh()) return;
    // Sculpting continues on a copy of the mesh, so later edits do not reach the mesh object the
    // filter held until now.
    auto temp = std::make_shared<platform::Mesh>(*filter->SharedMesh());
    temp->SetName("temp_mesh");
    temp->MarkDynamic();
    filter->SetSharedMesh(std::move(temp));
    if (SS_UseBrushProjection && !SS_BrushProjection) makeBrushProjection();
    // Taken again because the filter now holds another mesh, and its vertices may have changed
    // since Awake. These become the starting positions that brush steps are given beside the
    // working ones.
    _originVertices = mesh()->Vertices();
    _workingVertices = mesh()->Vertices();
    if (!SS_MainCamera && (SS_MobileSupport || SS_SculptFromCursor)) {
        SS_MainCamera = GetScene().FindObjectOfType<platform::Camera>();
        if (!SS_MainCamera) platform::Log::Error("ERROR#gsc3nocamera; There is no main camera assigned!");
    }
    if (Threaded()) {
        // Awake may already have started a worker, so the fresh vertices are copied into the
        // existing shared block under its lock. The check then replaces that worker after half a
        // second, unless another check is already running.
        copyThreadData();
        CheckForThread(true, 0.5f);
    }
}

void GroundDeformable::OnEnable() {
    if (_prepared && Threaded()) CheckForThread(true, 0.1f);
}

void GroundDeformable::OnApplicationPause(bool) {
    if (_prepared && Threaded()) CheckForThread(true, 0.1f);
}

void GroundDeformable::OnDisable() {
    stopWorker();
    // Left set, the flag would make each later CheckForThread call return at once, and no worker
    // would start after the component is enabled again.
    _threadCheckRunning = false;   // its routine ends with the disable
}

void GroundDeformable::OnDestroy() { stopWorker(); }

void GroundDeformable::OnApplicationQuit() { stopWorker(); }

platform::Mesh* GroundDeformable::mesh() const {
    const platform::MeshFilter* filter = meshFilter.Get();
    return filter && filter->SharedMesh() ? filter->SharedMesh().get() : nullptr;
}

void GroundDeformable::recalculate(platform::Mesh& m) const {
    if (SS_AutoRecalculateNormals) m.RecalculateNormals();
    if (SS_AutoRecalculateBounds) m.RecalculateBounds();
}

// Gives the chosen axis of the direction object, or a zero vector when no object is set or it is
// gone.
Vector3 GroundDeformable::directionObjectAxis() const {
    const platform::SceneObject* object = SS_CustomDirectionObject.Get();
    if (!object) return Vector3{0.0f};
    const platform::Transform& t = object->GetTransform();
    switch (SS_CustomDirObjDirection) {
        case SS_CustomDirObjDirection_Internal::Up: return t.Up();
        case SS_CustomDirObjDirection_Internal::Down: return -t.Up();
        case SS_CustomDirObjDirection_Internal::Forward: return t.Forward();
        case SS_CustomDirObjDirection_Internal::Back: return -t.Forward();
        case SS_CustomDirObjDirection_Internal::Right: return t.Right();
        case SS_CustomDirObjDirection_Internal::Left: return -t.Right();
    }
    return t.Up();
}

void GroundDeformable::SS_Funct_DoSculpting(Vector3 WorldPoint, Vector3 Direction, float Radius, float Strength,
                                            SS_State_Internal State) {
    // Direct calls end up here too, not only those from the held controls, so the check is
    // repeated. SS_UseInput is not consulted on this path.
    if (!_prepared) return;
    // Every mode but VerticesDirection uses one direction for the whole step.
    if (SS_MeshSculptMode == SS_MeshSculptMode_Internal::CustomDirection) Direction = SS_CustomDirection;
    if (SS_MeshSculptMode == SS_MeshSculptMode_Internal::CustomDirectionObject) Direction = directionObjectAxis();
    if (Threaded()) {
        handOver(WorldPoint, Direction, Radius, Strength, State);
    } else {
        sculptHere(WorldPoint, Direction, Radius, Strength, State);
    }
}

// Moves the vertices during the call itself. The brush centre stays in world space here, with the
// object's placement passed beside it, whereas handOver converts the point to local space first.
void GroundDeformable::sculptHere(Vector3 worldPoint, Vector3 direction, float radius, float strength,
                                  SS_State_Internal state) {
    platform::Mesh* m = mesh();
    if (!m) return;
    recalculate(*m);
    // These two states are refused before the brush is built, so the vertices stay as they were.
    if (state == SS_State_Internal::Smooth || state == SS_State_Internal::Stylize) {
        platform::Log::Error(UnthreadedSmoothRefused);
        return;
    }
    sculpt::Brush brush;
    brush.center = worldPoint;
    brush.radius = radius;
    brush.strength = strength;
    brush.state = state;
    brush.mode = SS_MeshSculptMode;
    brush.direction = direction;
    brush.sculptingType = SS_SculptingType;
    brush.noiseDirs = SS_NoiseFunctionDirections;
    // The values fill SculptLimits by position: height switch, height range, distance switch,
    // distance. Reordering the fields of that struct would mix them up here and in handOver.
    brush.limits = {SS_EnableHeightLimitations, SS_HeightLimitations, SS_EnableDistanceLimitations, SS_DistanceLimitation};
    const platform::Transform& t = GetTransform();
    const sculpt::Placement placement{t.Position(), t.Rotation(), t.LocalToWorld()};
    // Only noise needs the random source; the other states go on with a null pointer.
    if (state == SS_State_Internal::Noise && !_random) {
        platform::Log::Error("ERROR#gs3125random; object = {}; no random source bound, the noise brush does nothing",
                             Object().Name());
        return;
    }
    sculpt::MoveVertices(_workingVertices, _originVertices, brush, placement, _random);
    m->SetVertices(_workingVertices);
}

// Passes one step to the worker and shows what it has finished so far. A step that arrives while a
// pass is running is dropped, not queued; a held control simply tries again on a later call.
void GroundDeformable::handOver(Vector3 worldPoint, Vector3 direction, float radius, float strength,
                                SS_State_Internal state) {
    if (!_shared || !_shared->threadDone.load()) return;
    platform::Mesh* m = mesh();
    if (!m) return;
    // A pass that is just starting holds the lock: hand over in a later frame instead of waiting.
    std::unique_lock lock(_shared->lock, std::try_to_lock);
    if (!lock.owns_lock()) return;
    const platform::Transform& t = GetTransform();
    // The parameters are filled in while the lock is held, so a pass cannot read a half-written
    // block. Settings are copied too, because the worker does not read the component.
    Multithreading_Internal& params = _shared->params;
    params.SetParams(t.InverseTransformPoint(worldPoint), radius, strength, state, t.Position(), t.Rotation(),
                     t.LocalScale(), direction, SS_StylizeIntensity, SS_SmoothIntensity, SS_smoothType,
                     SS_NoiseFunctionDirections, SS_SculptingType, SS_MultithreadingProcessDelay);
    params.mth_SculptMode = SS_MeshSculptMode;
    params.mth_Limits = {SS_EnableHeightLimitations, SS_HeightLimitations, SS_EnableDistanceLimitations,
                         SS_DistanceLimitation};
    // These vertices were finished before this step is signalled, so the effect of the new
    // parameters appears in the mesh on a later call.
    m->SetVertices(_shared->threadVertices);
    // Released before the normals and bounds are recomputed, since that work needs only the mesh
    // and would otherwise hold up the worker. The event is set last, when the parameters are
    // complete and the lock is free.
    lock.unlock();
    recalculate(*m);
    _shared->event.Set();
}

// Meant to be called repeatedly while the ray hits: each call makes at most one brush step, and
// the first call without a usable control ends the stroke.
void GroundDeformable::SS_Funct_ManageControls(const platform::RaycastHit& hit, const HeldControls& held) {
    if (!SS_UseInput || !_prepared) return;
    auto enabled = [this](SS_State_Internal s) {
        switch (s) {
            case SS_State_Internal::Raise: return SS_UseRaiseFunct;
            case SS_State_Internal::Lower: return SS_UseLowerFunct;
            case SS_State_Internal::Revert: return SS_UseRevertFunct;
            case SS_State_Internal::Noise: return SS_UseNoiseFunct;
            case SS_State_Internal::Smooth: return SS_UseSmoothFunct;
            case SS_State_Internal::Stylize: return SS_UseStylizeFunct;
            case SS_State_Internal::None: return false;
        }
        // Reached by values outside the enum, which SS_Funct_ChangeBrushState can produce from any
        // integer; they count as disabled.
        return false;
    };
    SS_State_Internal state = SS_State_Internal::None;
    if (SS_MobileSupport) {
        // Touches do not choose a brush: the preset SS_State is used, and its default None sculpts
        // nothing.
        if (held.touchCount > 0 && enabled(SS_State)) state = SS_State;
    } else {
        const std::pair<bool, SS_State_Internal> order[] = {
            {held.raise, SS_State_Internal::Raise},   {held.lower, SS_State_Internal::Lower},
            {held.revert, SS_State_Internal::Revert}, {held.noise, SS_State_Internal::Noise},
            {held.smooth, SS_State_Internal::Smooth}, {held.stylize, SS_State_Internal::Stylize}};
        // The first control that is both held and enabled wins, in the order of the list. With
        // raise and lower both held and the default switches, raise is disabled, so lower is
        // chosen.
        for (const auto& [isHeld, candidate] : order)
            if (isHeld && enabled(candidate)) {
                state = candidate;
                break;
            }
    }
    if (state == SS_State_Internal::None) {
        // The test lets the release run once per stroke; further idle calls change nothing.
        if (_controlsDown) {
            SS_Funct_RecordOnControlsUp();
            resetWorkerEvent();
        }
        return;
    }
    // Opened before the step, so a history record is made before this stroke moves a vertex.
    SS_Funct_RecordOnControlsDown();
    const platform::SceneObject* projection = SS_BrushProjection.Get();
    // Without a projection object the brush pushes into the surface, against the hit normal.
    const Vector3 direction = projection ? projection->GetTransform().Forward() : -hit.normal;
    SS_Funct_DoSculpting(hit.point, direction, SS_BrushSize, SS_BrushStrength, state);
    if (!SS_UpdateColliderAfterRelease) SS_Funct_RefreshMeshCollider();
}

void GroundDeformable::SS_Funct_SetBasics(float Radius, float Strength, bool showBrush, Vector3 BrushPoint,
                                          Vector3 BrushDirection) {
    SS_BrushSize = Radius;
    SS_BrushStrength = Strength;
    platform::SceneObject* projection = SS_BrushProjection.Get();
    if (!SS_UseBrushProjection || !projection) return;
    platform::Transform& t = projection->GetTransform();
    t.SetPosition(BrushPoint);
    // The ball's forward axis ends up opposite to BrushDirection, and SS_Funct_ManageControls
    // takes that axis as the sculpting direction. Passing the surface normal here therefore gives
    // the same direction as its fallback.
    t.SetRotation(platform::math::LookRotation(-BrushDirection));   // backward along the direction
    t.SetLocalScale(Vector3{Radius});
    projection->SetActive(showBrush);
}

void GroundDeformable::GlobalReceived_SetControlInput(bool entryInput) {
    if (entryInput) {
        SS_Funct_RecordOnControlsDown();
        return;
    }
    if (SS_UpdateColliderAfterRelease) SS_Funct_RefreshMeshCollider();
    SS_Funct_RecordOnControlsUp();
    resetWorkerEvent();
}

void GroundDeformable::SS_Funct_RecordOnControlsDown() {
    // Repeated calls during a held stroke stop here, so a stroke makes one history record however
    // many steps it has.
    if (_controlsDown) return;
    _controlsDown = true;
    if (SS_RecordHistory) SS_Funct_RecordToHistory();
}

void GroundDeformable::SS_Funct_RecordOnControlsUp() { _controlsDown = false; }

void GroundDeformable::makeBrushProjection() {
    platform::Scene& scene = GetScene();
    platform::SceneObject& sphere = scene.CreateObject("Brush_Object");
    // A see-through green ball of unit diameter, without a collider so that it never
    // stands in the way of the sculpting ray.
    platform::shapes::MeshBuilder builder;
    builder.AddSphere(Vector3{0.0f}, 0.5f, 8, 12);
    sphere.AddComponent<platform::MeshFilter>(std::make_shared<platform::Mesh>(builder.Build("Brush_Object")));
    sphere.AddComponent<platform::MeshRenderer>(platform::shapes::MakeUnlitMaterial("Brush", BrushColor));
    if (Threaded()) {
        platform::SceneObject& holder = scene.CreateObject("BrushTemp_" + Object().Name());
        holder.SetActive(false);
        sphere.SetParent(&holder, false);
        sphere.GetTransform().SetLocalPosition(Vector3{0.0f});
        sphere.GetTransform().SetLocalRotation(platform::Quaternion{1.0f, 0.0f, 0.0f, 0.0f});
        sphere.GetTransform().SetLocalScale(Vector3{0.1f});
    } else {
        sphere.SetActive(false);
    }
    SS_BrushProjection = &sphere;
}

void GroundDeformable::copyThreadData() {
    if (!_shared) _shared = std::make_shared<sculpt::SculptShared>();
    const platform::Mesh* m = mesh();
    // A worker may already be running on this block when Start calls in, so the vertex lists are
    // replaced under the lock.
    std::lock_guard lock(_shared->lock);
    _shared->threadVertices = _workingVertices;
    _shared->originVertices = _originVertices;
    if (SS_UseSmoothFunct && m) _shared->threadTriangles = TriangleIndices(*m);
}

void GroundDeformable::CheckForThread(bool CreateSculptThread, float Delay) {
    if (_threadCheckRunning) return;
    StartRoutine("CheckForThread", checkForThread(CreateSculptThread, Delay));
}

// The arguments are taken by value because the routine outlives the call that started it;
// references could dangle after the first wait.
platform::Routine GroundDeformable::checkForThread(bool create, float delay) {
    _threadCheckRunning = true;
    co_await platform::WaitSeconds(delay);
    if (create) {
        if (_worker) {
            stopWorker();
            // The old worker is given up first and the new one starts only after the frame ends.
            co_await platform::WaitEndOfFrame();
        }
        startWorker();
    } else {
        stopWorker();
    }
    _threadCheckRunning = false;
}

void GroundDeformable::startWorker() {
    if (!_shared) return;
    // Drawn here on the main thread: the worker's generator then follows the run's seed.
    const std::uint64_t workerSeed = _random ? (*_random)() : 0;
    _worker = std::make_unique<sculpt::SculptWorker>(_shared, workerSeed);
}

void GroundDeformable::stopWorker() { _worker.reset(); }

void GroundDeformable::resetWorkerEvent() {
    // A worker exists only if _shared does, since startWorker returns early without it; testing
    // _worker therefore covers both. Clearing the event keeps the worker from repeating passes
    // once the control is released.
    if (_worker) _shared->event.Reset();
}

bool GroundDeformable::WorkerAlive() const { return _worker && _worker->Running(); }

// Without a shared block there is no pass to wait for, so this reports true.
bool GroundDeformable::ThreadDone() const { return !_shared || _shared->threadDone.load(); }

std::vector<Vector3> GroundDeformable::ThreadVertices() const {
    if (!_shared) return {};
    // Waits for the lock, unlike handOver, so a call during a pass may block. The returned copy is
    // made before the guard lets go.
    std::lock_guard lock(_shared->lock);
    return _shared->threadVertices;
}

}  // namespace Ostrivale::Game
