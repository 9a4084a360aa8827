#pragma once
// The finish point: once shown, every time the hero steps into it the next-island
// question is asked for.
#include "platform/physics/sensor.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace platform {
class Templates;
}

namespace Ostrivale::Game {

class GoToNextIslandPoint final : public platform::Component {
public:
    void SetTemplateParts(platform::RangeSensor* rangeSensor) { _rangeSensor = rangeSensor; }
    void Initialize(platform::SignalBus& signalBus);

    void OnDestroy() override { _connections.Clear(); }

private:
    void onHeroInZone(platform::SceneObject& detected, platform::Sensor& sensor);

    platform::Weak<platform::RangeSensor> _rangeSensor;
    platform::SignalBus* _signalBus = nullptr;
    platform::Connections _connections;
};

void RegisterFinishPointTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game
