#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/sensor.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace platform {

void Sensor::Pulse() {
    if (!_world) return;   // not injected yet: pulsed before it woke
    std::vector<SceneObject*> found = scan(*_world);
    const SceneObject* ignored = _ignoredRoot.Get();
    std::erase_if(found, [&](const SceneObject* o) {
        return o == &Object() || (ignored && (o == ignored || o->IsDescendantOf(*ignored)));
    });
    commit(found);
}

void Sensor::Update(float) {
    if (_updateMode == SensorUpdateMode::EachFrame) Pulse();
}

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

void Sensor::commit(const std::vector<SceneObject*>& now) {
    std::vector<Weak<SceneObject>> previous = std::move(_detected);
    _detected.clear();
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
    for (const auto& weak : lost) {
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

std::vector<SceneObject*> RaySensor::scan(PhysicsWorld& world) {
    _hits.clear();
    _obstructed = false;
    _obstruction = RaycastHit{};
    const Transform& t = GetTransform();
    const Vector3 direction = _space == Space::Self ? t.TransformDirection(_direction) : _direction;
    std::vector<SceneObject*> found;
    for (const RaycastHit& hit : world.RaycastAll(t.Position(), direction, _length, DetectLayers() | _obstructedLayers,
                                                  queryTriggers())) {
        const int layer = hit.object->Layer();
        if (MaskContains(DetectLayers(), layer) && std::find(found.begin(), found.end(), hit.object) == found.end()) {
            found.push_back(hit.object);
            _hits.push_back(hit);
        }
        if (MaskContains(_obstructedLayers, layer)) {
            _obstructed = true;
            _obstruction = hit;
            break;
        }
    }
    return found;
}

std::vector<SceneObject*> RangeSensor::scan(PhysicsWorld& world) {
    const Vector3 center = GetTransform().Position();
    std::vector<SceneObject*> found;
    for (Collider* c : world.OverlapSphere(center, _range, DetectLayers(), queryTriggers()))
        if (std::find(found.begin(), found.end(), &c->Object()) == found.end()) found.push_back(&c->Object());
    std::stable_sort(found.begin(), found.end(), [&](const SceneObject* a, const SceneObject* b) {
        return glm::length(a->GetTransform().Position() - center) < glm::length(b->GetTransform().Position() - center);
    });
    return found;
}

}  // namespace platform
