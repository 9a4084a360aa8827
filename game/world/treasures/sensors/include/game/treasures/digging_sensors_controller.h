#pragma once
// Measures, with downward rays, whether digging over a buried object has started and how
// far the ground above it has been removed, down to the depth of a marker under the
// object. It only measures: its owner switches the rays on while the hero is near, shows
// the progress and reacts once the object is dug out.
//
// Start-to-dig rays are blocked by the ground and look for the marker (a thin trigger on a
// layer of its own just below the surface), so they report once the ground over a spawn
// point is dug below it. Progress rays measure how deep the ground lies under each point.
#include "platform/physics/layers.h"
#include "platform/physics/sensor.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

#include <string_view>
#include <vector>

namespace Ostrivale::Game {

class DiggingSensorsController final : public platform::Component {
public:
    // Spawn points are the direct children of a container carrying this name.
    static constexpr std::string_view SpawnPointTag = "SensorSpawnPoint";
    static constexpr float SensorLength = 5.0f;
    static constexpr float SensorHeight = 2.0f;
    static constexpr float CastInterval = 0.1f;
    static constexpr float DugOutProgress = 0.995f;

    // The template's parts.
    struct Layout {
        platform::SceneObject* StartDiggingSensorSpawnPointsCont = nullptr;
        platform::SceneObject* ProgressDiggingSensorSpawnPointsCont = nullptr;
        platform::SceneObject* DagOutMarkCollider = nullptr;
        platform::LayerMask StartToDigSensorObstructedLayers = platform::NoLayers;
        platform::LayerMask StartToDigSensorDetectLayers = platform::NoLayers;
        platform::LayerMask DiggingProgressSensorObstructedLayers = platform::NoLayers;
    };
    void SetTemplateParts(const Layout& layout);

    // Makes the rays once.
    void Awake() override;
    void Update(float dt) override;

    // Latches once a start-to-dig ray has seen the marker; only Reset clears it.
    bool IsStartedToDig();
    float ProgressDiggingValue01() const { return _progressDiggingValue01; }
    bool IsDagOut() const { return _isDagOut; }
    // Back to idle: not started, no progress, not dug out. The rays stay.
    void Reset();

    // Cast only while set (the hero is in the object's zone).
    bool UpdatingSensors = false;

    // For tests and tools.
    const std::vector<platform::Weak<platform::RaySensor>>& StartDiggingSensors() const { return _startDiggingSensors; }
    const std::vector<platform::Weak<platform::RaySensor>>& ProgressDiggingSensors() const { return _progressDiggingSensors; }
    // False when the layout cannot measure (marker not below the surface, no progress ray).
    bool CanMeasure() const { return _canMeasure; }

private:
    void createSensors();
    void createSensorsUnder(platform::SceneObject* container, platform::LayerMask obstructed, platform::LayerMask detect,
                            std::vector<platform::Weak<platform::RaySensor>>& into);
    void castAll();
    void updateProgress();
    float dagOutDepth() const;

    Layout _layout;
    platform::Weak<platform::SceneObject> _startCont;
    platform::Weak<platform::SceneObject> _progressCont;
    platform::Weak<platform::SceneObject> _dagOutMark;

    bool _canMeasure = false;
    bool _isStartedToDig = false;
    float _progressDiggingValue01 = 0.0f;
    bool _isDagOut = false;
    float _dtLastUpdate = 0.0f;
    std::vector<platform::Weak<platform::RaySensor>> _startDiggingSensors;
    std::vector<platform::Weak<platform::RaySensor>> _progressDiggingSensors;
};

}  // namespace Ostrivale::Game
