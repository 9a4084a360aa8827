/*
 * Keeps the set of scene objects a sensor detects and reports the changes between scans. Pulse has
 * the derived sensor's scan fill a list, drops the sensor's own object and anything at or under
 * the ignored root, then hands the list to commit. Commit stores it as weak references and raises
 * OnLost before OnDetected. The ray sensor gathers hits up to the first obstruction, the range
 * sensor gathers overlaps sorted by distance.
 */
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sensor.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace platform {

void Sensor::Pulse() {
    if (!_world) return;   // not injected yet: pulsed before it woke
    // Reused: a handler pulsing this sensor again refills it once this scan is committed.
    std::vector<SceneObject*>& found = _found;
    found.clear();
    scan(*_world, found);
    const SceneObject* ignored = _ignoredRoot.Get();
    std::erase_if(found, [&](const SceneObject* o) {
        return o == &Object() || (ignored && (o == ignored || o->IsDescendantOf(*ignored)));
    });
    commit(found);
}

void Sensor::Update(float) {
    if (_updateMode == SensorUpdateMode::EachFrame) Pulse();
}

// Committing an empty list reports everything still alive as lost.
void Sensor::OnDisable() { commit({}); }

std::vector<SceneObject*> Sensor::DetectedObjects() const {
    std::vector<SceneObject*> out;
    for (const auto& weak : _detected)
        if (SceneObject* o = weak.Get()) out.push_back(o);
    return out;
}

bool Sensor::IsDetected(const SceneObject& object) const {
    return std::any_of(_detected.begin(), _detected.end(), [&](const auto& weak) { return weak.Get() == &object; });
}

// A destroyed object leaves an empty reference behind until a later commit, so the size of
// _detected alone cannot answer this.
bool Sensor::DetectsAny() const {
    return std::any_of(_detected.begin(), _detected.end(), [](const auto& weak) { return weak.Get() != nullptr; });
}

// Compares the new list with the stored one and reports the difference: from A, B to B, C it
// reports A lost, then C found. A change of order alone is stored but reports nothing.
void Sensor::commit(const std::vector<SceneObject*>& now) {
    // What it detected before, in the same order (most scans): nothing is lost or found.
    const auto same = [](const SceneObject* o, const Weak<SceneObject>& weak) { return weak.Get() == o; };
    if (now.size() == _detected.size() && std::equal(now.begin(), now.end(), _detected.begin(), same)) return;
    std::vector<Weak<SceneObject>> previous = std::move(_detected);
    _detected.clear();
    // IsDetected reads the list being filled here, so an object given twice is stored once.
    for (SceneObject* o : now)
        if (!IsDetected(*o)) _detected.emplace_back(o);
    const auto contains = [](const std::vector<Weak<SceneObject>>& list, const SceneObject* o) {
        return std::any_of(list.begin(), list.end(), [o](const auto& weak) { return weak.Get() == o; });
    };
    std::vector<Weak<SceneObject>> lost, found;
    for (const auto& weak : previous)
        if (weak && !contains(_detected, weak.Get())) lost.push_back(weak);
    for (const auto& weak : _detected)
        if (!contains(previous, weak.Get())) found.push_back(weak);
    // Handlers may destroy this sensor or the objects reported.
    const Weak<Sensor> self(this);
    // _detected is already up to date, so handlers that query the sensor see the new state. From
    // here on only local lists are read, not `now`, which a nested Pulse refills.
    for (const auto& weak : lost) {
        // Tested before each call, as the previous handler may have destroyed the sensor; `*this`
        // must not be touched after that.
        if (!self) return;
        if (SceneObject* o = weak.Get()) OnLost(*o, *this);
    }
    for (const auto& weak : found) {
        if (!self) return;
        if (SceneObject* o = weak.Get()) OnDetected(*o, *this);
    }
}

void RaySensor::SetDirection(const Vector3& direction, Space space) {
    _direction = direction;
    _space = space;
}

void RaySensor::scan(PhysicsWorld& world, std::vector<SceneObject*>& found) {
    _hits.clear();
    // Cleared on each scan, so that an obstruction met earlier does not outlast a clear ray.
    _obstructed = false;
    _obstruction = RaycastHit{};
    const Transform& t = GetTransform();
    const Vector3 direction = _space == Space::Self ? t.TransformDirection(_direction) : _direction;
    // Obstructing layers are cast against too, or an obstacle outside the detected layers would
    // never end the ray.
    world.RaycastAll(t.Position(), direction, _length, DetectLayers() | _obstructedLayers, queryTriggers(), _cast);
    for (const RaycastHit& hit : _cast) {
        const int layer = hit.object->Layer();
        // An object hit through several colliders is listed once, with the first of its hits.
        if (MaskContains(DetectLayers(), layer) && std::find(found.begin(), found.end(), hit.object) == found.end()) {
            found.push_back(hit.object);
            _hits.push_back(hit);
        }
        // Tested after detection, so an object on both kinds of layer is detected and also ends
        // the ray; hits after it in the list are ignored.
        if (MaskContains(_obstructedLayers, layer)) {
            _obstructed = true;
            _obstruction = hit;
            break;
        }
    }
}

void RangeSensor::scan(PhysicsWorld& world, std::vector<SceneObject*>& found) {
    const Vector3 center = GetTransform().Position();
    world.OverlapSphere(center, _range, DetectLayers(), queryTriggers(), _overlaps);
    for (Collider* c : _overlaps)
        if (std::find(found.begin(), found.end(), &c->Object()) == found.end()) found.push_back(&c->Object());
    // Nearest first, of two as near the one found first: each distance is worked out once and
    // the objects sorted by it in place, a stable insertion sort, as few are found at a time.
    _distances.clear();
    for (const SceneObject* o : found) _distances.push_back(glm::length(o->GetTransform().Position() - center));
    for (size_t i = 1; i < found.size(); ++i) {
        SceneObject* const o = found[i];
        const float d = _distances[i];
        size_t j = i;
        // The strict comparison keeps equal distances in the order found. Distances 3, 1, 2 become
        // 1, 3, 2 and then 1, 2, 3, with `found` shifted in step.
        for (; j > 0 && d < _distances[j - 1]; --j) {
            found[j] = found[j - 1];
            _distances[j] = _distances[j - 1];
        }
        found[j] = o;
        _distances[j] = d;
    }
}

}  // namespace platform
