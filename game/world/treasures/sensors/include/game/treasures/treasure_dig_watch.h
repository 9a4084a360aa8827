#pragma once
// The part of a buried treasure's digging controller that chests and artifacts share:
// while the hero stands in the treasure's zone its dig-progress rays are cast; once
// digging over it has begun a bar shows how far it is dug out; dug out, the treasure's
// own reaction runs. Leaving the zone hides the bar and stops the rays; what was dug and
// whether digging began stay, so on return the bar shows at once.
#include "game/signals/scene_signals.h"
#include "game/treasures/digging_sensors_controller.h"
#include "game/ui/ui_progress_bar_in_game.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class TreasureDigWatch : public platform::Component {
public:
    // The template's parts every dug treasure has.
    struct WatchParts {
        UI::UIProgressBarInGame* ProgressBarInGame = nullptr;
        Game::DiggingSensorsController* DiggingSensorsController = nullptr;
        platform::SceneObject* TreasureCollider = nullptr;
    };

protected:
    void setWatchParts(const WatchParts& parts);
    // Subscribes to the hero's treasure-zone signals (ended with this component) and hides the bar.
    void startWatching(platform::SignalBus& signalBus);
    // Runs once, from the routine, the frame the rays report the treasure dug out.
    virtual void onDagOut() = 0;

    UI::UIProgressBarInGame* progressBar() const { return _progressBarInGame.Get(); }
    Game::DiggingSensorsController* sensors() const { return _diggingSensorsController.Get(); }
    platform::SceneObject* treasureCollider() const { return _treasureCollider.Get(); }

    platform::Connections _watchConnections;

private:
    void onHeroInZone(const Signals::SignalHeroInTreasureZone& signal);
    void onHeroOutZone(const Signals::SignalHeroOutTreasureZone& signal);
    bool isMyZone(const platform::Weak<platform::SceneObject>& collider) const;
    platform::Routine doUpdateDiggingProgress();

    platform::Weak<UI::UIProgressBarInGame> _progressBarInGame;
    platform::Weak<Game::DiggingSensorsController> _diggingSensorsController;
    platform::Weak<platform::SceneObject> _treasureCollider;
};

}  // namespace Ostrivale::Game
