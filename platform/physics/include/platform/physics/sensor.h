#pragma once
// A sensor reports the scene objects it detects: an event once when it starts to detect an
// object and once when it loses it, and the list of what it detects now. It scans once a
// frame, or only when pulsed. Sensors see trigger colliders unless told not to, since the
// zones they look for usually are triggers.
#include "platform/physics/layers.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"   // Space
#include "platform/scene/weak.h"
#include "platform/signals/event.h"
#include "platform/physics/physics_world.h"  // its Inject resolves the module by type

#include <vector>

namespace platform {

class PhysicsWorld;

enum class SensorUpdateMode {
    EachFrame,   // scans in its Update
    Manual,      // scans only when pulsed
};

class Sensor : public Component {
public:
    // Scans now and raises the events of what changed.
    void Pulse();

    SensorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(SensorUpdateMode mode) { _updateMode = mode; }
    LayerMask DetectLayers() const { return _detectLayers; }
    void SetDetectLayers(LayerMask mask) { _detectLayers = mask; }
    bool DetectsTriggers() const { return _detectsTriggers; }
    void SetDetectsTriggers(bool detect) { _detectsTriggers = detect; }
    // Objects at or below this one are never reported (the carrier of the sensor). The
    // sensor's own object is never reported either.
    void SetIgnoredRoot(SceneObject* root) { _ignoredRoot = Weak<SceneObject>(root); }

    // What the last scan found and still exists, in the sensor's order.
    std::vector<SceneObject*> DetectedObjects() const;
    bool IsDetected(const SceneObject& object) const;
    // Whether DetectedObjects() would list anything.
    bool DetectsAny() const;

    // With the object and this sensor. Lost objects are reported before new ones.
    Event<SceneObject&, Sensor&> OnDetected;
    Event<SceneObject&, Sensor&> OnLost;

    // The physics world it scans.
    void Inject(PhysicsWorld& world) { _world = &world; }
    void Update(float dt) override;
    // A sensor switched off loses what it detected.
    void OnDisable() override;

protected:
    QueryTriggers queryTriggers() const { return _detectsTriggers ? QueryTriggers::Collide : QueryTriggers::Ignore; }

private:
    // The objects detected now, in order (duplicates are dropped), into `found` (empty).
    virtual void scan(PhysicsWorld& world, std::vector<SceneObject*>& found) = 0;
    void commit(const std::vector<SceneObject*>& now);

    PhysicsWorld* _world = nullptr;   // injected
    SensorUpdateMode _updateMode = SensorUpdateMode::EachFrame;
    LayerMask _detectLayers = AllLayers;
    bool _detectsTriggers = true;
    Weak<SceneObject> _ignoredRoot;
    std::vector<Weak<SceneObject>> _detected;
    std::vector<SceneObject*> _found;   // the last scan's, kept for its storage
};

// Casts a ray from its object's position: reports the objects on its detect layers that the
// ray meets before something on its obstruct layers blocks it (an object on both layers is
// reported and blocks).
class RaySensor final : public Sensor {
public:
    float Length() const { return _length; }
    void SetLength(float length) { _length = length; }
    Vector3 Direction() const { return _direction; }
    Space DirectionSpace() const { return _space; }
    void SetDirection(const Vector3& direction, Space space = Space::Self);
    LayerMask ObstructedLayers() const { return _obstructedLayers; }
    void SetObstructedLayers(LayerMask mask) { _obstructedLayers = mask; }

    // From the last scan: the hits of the detected objects, nearest first (their colliders
    // are valid while they exist), and what blocked the ray.
    const std::vector<RaycastHit>& DetectedHits() const { return _hits; }
    bool IsObstructed() const { return _obstructed; }
    Vector3 ObstructionPoint() const { return _obstruction.point; }
    const RaycastHit& Obstruction() const { return _obstruction; }

private:
    void scan(PhysicsWorld& world, std::vector<SceneObject*>& found) override;

    float _length = 5.0f;
    Vector3 _direction{0.0f, 0.0f, 1.0f};
    Space _space = Space::Self;
    LayerMask _obstructedLayers = NoLayers;
    std::vector<RaycastHit> _hits;
    std::vector<RaycastHit> _cast;   // the ray's every hit, kept for its storage
    bool _obstructed = false;
    RaycastHit _obstruction;
};

// Detects the objects whose colliders overlap a sphere around its object, nearest first.
class RangeSensor final : public Sensor {
public:
    float Range() const { return _range; }
    void SetRange(float range) { _range = range; }

private:
    void scan(PhysicsWorld& world, std::vector<SceneObject*>& found) override;
    float _range = 1.0f;
    // Kept for their storage: what overlaps, and how far each object found is.
    std::vector<Collider*> _overlaps;
    std::vector<float> _distances;
};

}  // namespace platform
