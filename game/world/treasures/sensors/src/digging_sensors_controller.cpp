/*
 * Places downward rays at the template's spawn points once, in Awake, then casts them at intervals
 * and turns the ground heights they meet into a progress from 0 to 1. SetTemplateParts has to run
 * before Awake, which reads the parts. Depths are plain world heights, so the surface is taken to
 * lie at y = 0. Progress stays at 0 until a start ray has seen the marker.
 */
#include "game/treasures/digging_sensors_controller.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game {

void DiggingSensorsController::SetTemplateParts(const Layout& layout) {
    _layout = layout;
    _startCont = platform::Weak<platform::SceneObject>(layout.StartDiggingSensorSpawnPointsCont);
    _progressCont = platform::Weak<platform::SceneObject>(layout.ProgressDiggingSensorSpawnPointsCont);
    _dagOutMark = platform::Weak<platform::SceneObject>(layout.DagOutMarkCollider);
}

void DiggingSensorsController::Awake() { createSensors(); }

void DiggingSensorsController::createSensors() {
    createSensorsUnder(_startCont.Get(), _layout.StartToDigSensorObstructedLayers, _layout.StartToDigSensorDetectLayers,
                       _startDiggingSensors);
    createSensorsUnder(_progressCont.Get(), _layout.DiggingProgressSensorObstructedLayers, platform::NoLayers,
                       _progressDiggingSensors);

    // Progress is a mean depth over the rays relative to the marker's: without a marker
    // below the surface or without a ray it would be 0/0, so such an object never counts
    // as dug out rather than counting at random.
    const std::string& name = Object().Name();
    if (!_dagOutMark) {
        platform::Log::Error("ERROR#dsc1nomark; name = {}", name);
    } else if (!(_dagOutMark->GetTransform().Position().y < 0.0f)) {
        platform::Log::Error("ERROR#dsc2markabove; name = {}", name);
    } else if (_progressDiggingSensors.empty()) {
        platform::Log::Error("ERROR#dsc3noprogressray; name = {}", name);
    } else {
        _canMeasure = true;
    }
}

void DiggingSensorsController::createSensorsUnder(platform::SceneObject* container, platform::LayerMask obstructed,
                                                  platform::LayerMask detect,
                                                  std::vector<platform::Weak<platform::RaySensor>>& into) {
    if (!container) return;
    // Gathered first because the rays become children of the same container: creating them during
    // the walk over Children() would change the list being walked.
    std::vector<platform::SceneObject*> spawnPoints;
    for (const auto& child : container->Children())
        if (child->Name() == SpawnPointTag) spawnPoints.push_back(child.get());
    for (platform::SceneObject* point : spawnPoints) {
        platform::SceneObject& sensorObject = container->CreateChild("sensor");
        // The ray starts above the point so that it meets the ground from outside. For a point at
        // y = -0.9 in an unscaled container it runs from 1.1 down to -3.9.
        sensorObject.GetTransform().SetLocalPosition(point->GetTransform().LocalPosition() +
                                                     platform::Vector3(0.0f, SensorHeight, 0.0f));
        sensorObject.GetTransform().SetRotation(platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        auto& sensor = sensorObject.AddComponent<platform::RaySensor>();
        sensor.SetLength(SensorLength);
        sensor.SetDirection(platform::Vector3(0.0f, -1.0f, 0.0f), platform::Space::World);
        sensor.SetUpdateMode(platform::SensorUpdateMode::Manual);
        sensor.SetObstructedLayers(obstructed);
        sensor.SetDetectLayers(detect);
        into.emplace_back(&sensor);
    }
}

void DiggingSensorsController::Update(float dt) {
    if (!UpdatingSensors) return;
    // The cast comes one frame after the interval has filled, and the overshoot is dropped: with
    // frames of 0.04 s the sum goes 0.04, 0.08, 0.12 and the fourth frame casts.
    if (_dtLastUpdate < CastInterval) {
        _dtLastUpdate += dt;
        return;
    }
    _dtLastUpdate = 0.0f;
    castAll();
    updateProgress();
}

void DiggingSensorsController::castAll() {
    // Once the start is latched these rays have nothing more to tell, so their casts are saved.
    if (!_isStartedToDig)
        for (const auto& sensor : _startDiggingSensors)
            if (sensor) sensor->Pulse();
    for (const auto& sensor : _progressDiggingSensors)
        if (sensor) sensor->Pulse();
}

// Asking is what sets the latch, hence not const; a single ray that sees the marker is enough.
bool DiggingSensorsController::IsStartedToDig() {
    if (_isStartedToDig) return true;
    _isStartedToDig = std::any_of(_startDiggingSensors.begin(), _startDiggingSensors.end(),
                                  [](const auto& sensor) { return sensor && !sensor->DetectedObjects().empty(); });
    return _isStartedToDig;
}

float DiggingSensorsController::dagOutDepth() const {
    return _dagOutMark ? std::fabs(_dagOutMark->GetTransform().Position().y) : 0.0f;
}

void DiggingSensorsController::updateProgress() {
    // IsStartedToDig stands first so that the start is latched even where the layout cannot
    // measure.
    if (!IsStartedToDig() || _isDagOut || !_canMeasure) return;
    const float depth = dagOutDepth();
    float sum = 0.0f;
    for (const auto& sensor : _progressDiggingSensors) {
        // A ray that finds no ground within reach counts as dug down to the marker.
        sum += sensor && sensor->IsObstructed() ? std::fabs(sensor->ObstructionPoint().y) : depth;
    }
    // The clamp acts on the mean, not on single rays, so a deep hole makes up for untouched
    // ground. With nine rays and the marker at 0.45, five rays at 0.45 and four at 0 give 2.25 /
    // 4.05, about 0.56; five at 0.9 give 4.5 / 4.05, clamped to 1.
    const float progress = std::clamp(sum / (depth * static_cast<float>(_progressDiggingSensors.size())), 0.0f, 1.0f);
    _isDagOut = progress > DugOutProgress;
    _progressDiggingValue01 = _isDagOut ? 1.0f : progress;
}

// updateProgress returns early while _isDagOut is set, so clearing it is what lets measuring
// resume.
void DiggingSensorsController::Reset() {
    _progressDiggingValue01 = 0.0f;
    _isDagOut = false;
    _isStartedToDig = false;
}

}  // namespace Ostrivale::Game
