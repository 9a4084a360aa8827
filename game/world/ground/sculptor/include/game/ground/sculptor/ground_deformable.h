#pragma once
// A stand-alone sculpting component for a ground object's mesh: raise, lower, revert, noise,
// smooth and stylize brushes, an undo history, a collider refresh and a bake of the scale.
// Large meshes (or when asked) are sculpted on a worker thread of its own, which repeats
// passes with the last brush parameters while a control is held.
#include "game/ground/sculptor/sculpt_types.h"

#include "platform/camera/camera.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/raycast_hit.h"
#include "platform/runtime/random.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class SceneObject;
struct MeshDeformationPreferences;
}  // namespace platform

namespace Ostrivale::Game {

namespace sculpt {
struct SculptShared;
class SculptWorker;
}  // namespace sculpt

class GroundDeformable : public platform::Component {
public:
    struct HistoryRecords {
        std::string historyNotes;
        std::vector<platform::Vector3> VertexPositions;
    };

    // Which controls are held this frame, as the input layer reads them: raise is the
    // right mouse button, lower the left one, revert the middle one, noise left Control,
    // smooth left Alt, stylize Z; on mobile any touch counts.
    struct HeldControls {
        bool raise = false, lower = false, revert = false, noise = false, smooth = false, stylize = false;
        int touchCount = 0;
    };

    GroundDeformable();
    ~GroundDeformable() override;

    // mesh
    platform::Weak<platform::MeshFilter> meshFilter;
    bool SS_AutoRecalculateNormals = true;
    bool SS_AutoRecalculateBounds = true;
    // brush
    bool SS_UseBrushProjection = true;
    platform::Weak<platform::SceneObject> SS_BrushProjection;
    float SS_BrushSize = 0.5f;
    float SS_BrushStrength = 0.05f;
    SS_State_Internal SS_State = SS_State_Internal::None;
    // threading
    bool SS_MultithreadingSupported = false;
    int SS_MultithreadingProcessDelay = 10;   // milliseconds the worker sleeps after each pass
    // direction
    SS_MeshSculptMode_Internal SS_MeshSculptMode = SS_MeshSculptMode_Internal::BrushDirection;
    platform::Vector3 SS_CustomDirection{0.0f};
    SS_CustomDirObjDirection_Internal SS_CustomDirObjDirection = SS_CustomDirObjDirection_Internal::Up;
    platform::Weak<platform::SceneObject> SS_CustomDirectionObject;
    // limits
    bool SS_EnableHeightLimitations = true;
    platform::Vector2 SS_HeightLimitations{0.0f};   // min, max
    bool SS_EnableDistanceLimitations = false;
    float SS_DistanceLimitation = 1.0f;
    // behaviour
    bool SS_UpdateColliderAfterRelease = true;
    SS_SculptingType_Internal SS_SculptingType = SS_SculptingType_Internal::Exponential;
    SS_NoiseFunctionDirections_Internal SS_NoiseFunctionDirections = SS_NoiseFunctionDirections_Internal::XYZ;
    float SS_StylizeIntensity = 0.65f;
    float SS_SmoothIntensity = 0.5f;
    SS_SmoothType_Internal SS_smoothType = SS_SmoothType_Internal::HcFilter;
    // functions enabled
    bool SS_UseInput = true;
    bool SS_UseRaiseFunct = false;
    bool SS_UseLowerFunct = true;
    bool SS_UseRevertFunct = false;
    bool SS_UseNoiseFunct = false;
    bool SS_UseSmoothFunct = false;
    bool SS_UseStylizeFunct = false;
    // controls
    bool SS_MobileSupport = false;
    platform::Weak<platform::Camera> SS_MainCamera;
    bool SS_SculptFromCursor = true;
    platform::Weak<platform::SceneObject> SS_SculptOrigin;
    unsigned SS_SculptingLayerMask = ~0u;
    // history
    bool SS_RecordHistory = false;
    int SS_MaxHistoryRecords = 5;
    std::vector<HistoryRecords> historyRecords;

    // One brush step at a world point.
    void SS_Funct_DoSculpting(platform::Vector3 WorldPoint, platform::Vector3 Direction, float Radius, float Strength,
                              SS_State_Internal State);
    // Sculpts at a ray hit with the held controls; a release ends the stroke.
    void SS_Funct_ManageControls(const platform::RaycastHit& hit, const HeldControls& held);
    void SS_Funct_SetBasics(float Radius, float Strength, bool showBrush, platform::Vector3 BrushPoint,
                            platform::Vector3 BrushDirection);
    // An external press (true) starts a stroke; a release refreshes the collider (when
    // asked), ends the stroke and stops the worker's passes.
    void GlobalReceived_SetControlInput(bool entryInput);
    void SS_Funct_RecordOnControlsDown();
    void SS_Funct_RecordOnControlsUp();

    void SS_Funct_RecordToHistory();
    // -1 takes the last record; other indices are clamped to the list. Nothing without records.
    void SS_Funct_Undo(int jumpToRecordIndex = -1);
    void SS_Funct_RestoreOriginal();
    void SS_Funct_RefreshMeshCollider();
    void SS_Funct_BakeMesh();

    void SS_Funct_ChangeSize(float size) { SS_BrushSize = size; }
    void SS_Funct_ChangeStrength(float strength) { SS_BrushStrength = strength; }
    void SS_Funct_ChangeStylizeIntens(float intensity) { SS_StylizeIntensity = intensity; }
    void SS_Funct_ChangeSmoothIntens(float intensity) { SS_SmoothIntensity = intensity; }
    void SS_Funct_ChangeBrushState(int StateIndex) { SS_State = static_cast<SS_State_Internal>(StateIndex); }

    // Starts (create) or stops the worker after `Delay` seconds, unless a check already runs.
    void CheckForThread(bool CreateSculptThread, float Delay);

    bool Threaded() const { return SS_MultithreadingSupported; }
    bool WorkerAlive() const;
    bool ThreadDone() const;
    bool ControlsDown() const { return _controlsDown; }
    const std::vector<platform::Vector3>& OriginVertices() const { return _originVertices; }
    const std::vector<platform::Vector3>& WorkingVertices() const { return _workingVertices; }
    // A copy of the worker's vertices, taken under the lock.
    std::vector<platform::Vector3> ThreadVertices() const;
    platform::MeshCollider* Collider() const { return _collider.Get(); }

    // The project's mesh-deformation preferences (else the defaults) and the run's random
    // source, where the container binds them.
    void Inject(const platform::MeshDeformationPreferences* preferences, platform::RandomSource* random);
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    platform::Mesh* mesh() const;
    void recalculate(platform::Mesh& mesh) const;
    void sculptHere(platform::Vector3 worldPoint, platform::Vector3 direction, float radius, float strength,
                    SS_State_Internal state);
    void handOver(platform::Vector3 worldPoint, platform::Vector3 direction, float radius, float strength,
                  SS_State_Internal state);
    platform::Vector3 directionObjectAxis() const;
    void makeBrushProjection();
    void copyThreadData();
    // Copies `vertices` into the working, mesh and (threaded) thread copies.
    void putVertices(const std::vector<platform::Vector3>& vertices);
    void startWorker();
    void stopWorker();
    void resetWorkerEvent();
    platform::Routine checkForThread(bool create, float delay);

    const platform::MeshDeformationPreferences* _preferences = nullptr;
    std::vector<platform::Vector3> _originVertices;
    std::vector<platform::Vector3> _workingVertices;
    std::shared_ptr<sculpt::SculptShared> _shared;
    std::unique_ptr<sculpt::SculptWorker> _worker;
    platform::Weak<platform::MeshCollider> _collider;
    bool _prepared = false;
    bool _threadCheckRunning = false;
    bool _controlsDown = false;
    // The run's random source (the project's), drawn by the unthreaded noise brush on the
    // main thread; the worker gets a generator of its own, seeded from it when it starts.
    platform::RandomSource* _random = nullptr;
};

}  // namespace Ostrivale::Game
