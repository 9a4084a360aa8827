#pragma once
// Carrying one dug-out artifact in the hands; completed with the artifacts. It hears mode
// changes last of the hero's handlers.
#include "game/hero/hero_control_panels.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class HeroArtifactPickUpController final : public platform::Component {
public:
    void Initialize(platform::SignalBus& signalBus, HeroModeInput& heroModeInput);
    // Template field: where a carried artifact hangs.
    void SetArtifactCont(platform::SceneObject* artifactCont) { _artifactCont = artifactCont; }

private:
    void onChangedState() {}

    platform::Weak<platform::SceneObject> _artifactCont;
    platform::Weak<HeroModeInput> _heroModeInput;
    platform::SignalBus* _signalBus = nullptr;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
