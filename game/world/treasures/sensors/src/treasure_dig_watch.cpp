/*
 * Ties the hero's zone signals to the rays and the bar through one named routine. Entering
 * switches the rays on and starts the routine, which waits for digging to begin, then feeds the
 * bar frame by frame until the treasure is dug out; leaving stops it. setWatchParts has to come
 * before startWatching, which hides the bar it was given.
 */
#include "game/treasures/treasure_dig_watch.h"

#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

void TreasureDigWatch::setWatchParts(const WatchParts& parts) {
    _progressBarInGame = parts.ProgressBarInGame;
    _diggingSensorsController = parts.DiggingSensorsController;
    _treasureCollider = parts.TreasureCollider;
}

void TreasureDigWatch::startWatching(platform::SignalBus& signalBus) {
    _watchConnections += signalBus.Subscribe<Signals::SignalHeroInTreasureZone>(
        [this](const Signals::SignalHeroInTreasureZone& s) { onHeroInZone(s); });
    _watchConnections += signalBus.Subscribe<Signals::SignalHeroOutTreasureZone>(
        [this](const Signals::SignalHeroOutTreasureZone& s) { onHeroOutZone(s); });
    if (auto* bar = progressBar()) bar->SetVisible(false);
}

// The signals name a collider, and other treasures' zones are turned away here. A dug-out treasure
// is refused too, or coming back to it would run onDagOut again. Callers may use sensors()
// unchecked after a true result.
bool TreasureDigWatch::isMyZone(const platform::Weak<platform::SceneObject>& collider) const {
    const Game::DiggingSensorsController* s = sensors();
    return collider && collider.Get() == treasureCollider() && s && !s->IsDagOut();
}

void TreasureDigWatch::onHeroInZone(const Signals::SignalHeroInTreasureZone& signal) {
    if (!isMyZone(signal.TreasureZoneCollider)) return;
    sensors()->UpdatingSensors = true;
    // Stopped first so that a repeated signal restarts the routine instead of adding a second.
    StopRoutine("doUpdateDiggingProgress");
    StartRoutine("doUpdateDiggingProgress", doUpdateDiggingProgress());
}

void TreasureDigWatch::onHeroOutZone(const Signals::SignalHeroOutTreasureZone& signal) {
    if (!isMyZone(signal.TreasureZoneCollider)) return;
    if (auto* bar = progressBar()) bar->SetVisible(false);
    // A routine still waiting for the start could otherwise show the bar after the hero has left.
    StopRoutine("doUpdateDiggingProgress");
    sensors()->UpdatingSensors = false;
}

platform::Routine TreasureDigWatch::doUpdateDiggingProgress() {
    while (sensors() && !sensors()->IsStartedToDig()) co_await platform::WaitFrame();
    if (auto* bar = progressBar()) bar->SetVisible(true);
    while (Game::DiggingSensorsController* s = sensors()) {
        if (s->IsDagOut()) {
            onDagOut();
            co_return;
        }
        if (auto* bar = progressBar()) bar->SetValue(s->ProgressDiggingValue01());
        co_await platform::WaitFrame();
    }
}

}  // namespace Ostrivale::Game
