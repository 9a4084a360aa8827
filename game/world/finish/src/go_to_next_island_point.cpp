/*
 * Asks for the finish window whenever the range sensor detects something, and registers the
 * template that supplies that sensor. The template builder hands the sensor over through
 * SetTemplateParts, which has to happen before Initialize subscribes to it.
 */
#include "game/finish/go_to_next_island_point.h"

#include "game/signals/project_signals.h"
#include "game/world/layers.h"
#include "platform/mesh/mesh_filter.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/templates.h"
#include "platform/shapes/stand_in_models.h"
#include "platform/shapes/stock_materials.h"

#include <memory>

namespace Ostrivale::Game {

void GoToNextIslandPoint::Initialize(platform::SignalBus& signalBus) {
    // Stored before subscribing, since the handler fires through this pointer. Initialize is meant
    // to run once per point: each further call would add another subscription and so another
    // window request per detection.
    _signalBus = &signalBus;
    if (platform::RangeSensor* sensor = _rangeSensor.Get())
        _connections += sensor->OnDetected.Subscribe(
            [this](platform::SceneObject& detected, platform::Sensor& s) { onHeroInZone(detected, s); });
}

void GoToNextIslandPoint::onHeroInZone(platform::SceneObject&, platform::Sensor&) {
    _signalBus->Fire(UI::SignalRequestToShowWindow(UI::WindowId::FinishPointMessage));
}

void RegisterFinishPointTemplates(platform::Templates& templates) {
    auto mesh = std::make_shared<platform::Mesh>(platform::shapes::FinishFlagMesh());
    auto material = platform::shapes::MakeStockMaterial("Model");
    // The mesh and material are captured as shared pointers, so all points made from this template
    // use the same two objects and keep them alive.
    templates.Register("FinishPoint", [=](platform::SceneObject& root) {
        auto& point = root.AddComponent<GoToNextIslandPoint>();
        platform::SceneObject& model = root.CreateChild("Model");
        model.AddComponent<platform::MeshFilter>(mesh);
        model.AddComponent<platform::MeshRenderer>(material);
        platform::SceneObject& sensorObject = root.CreateChild("HeroSensor");
        sensorObject.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
        auto& sensor = sensorObject.AddComponent<platform::RangeSensor>();
        sensor.SetRange(0.8f);
        // Detection is limited to the hero's layer, which is why the handler does not look at what
        // was detected.
        sensor.SetDetectLayers(platform::LayerBit(Layers::Hero));
        sensor.SetDetectsTriggers(false);
        point.SetTemplateParts(&sensor);
    });
}

}  // namespace Ostrivale::Game
