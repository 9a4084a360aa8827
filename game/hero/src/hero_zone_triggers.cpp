/*
 * Turns what the hero's sensors notice into signals on the bus, so that listeners and not the hero
 * decide what follows. In HeroSensorTrigger subclasses, subscribeSensor connects the sensor's two
 * events to onDetected and onLost, which fire the signal of that zone or object. The gem box
 * trigger polls on a timer instead. Handlers use the stored bus unchecked, so it must be set
 * before any of them runs.
 */
#include "game/hero/hero_zone_triggers.h"

#include "game/signals/scene_signals.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

using namespace Signals;

void HeroSensorTrigger::subscribeSensor(platform::SignalBus& signalBus) {
    _signalBus = &signalBus;
    platform::Sensor* sensor = _sensor.Get();
    if (!sensor) return;
    _connections += sensor->OnDetected.Subscribe([this](platform::SceneObject& o, platform::Sensor&) { onDetected(o); });
    _connections += sensor->OnLost.Subscribe([this](platform::SceneObject& o, platform::Sensor&) { onLost(o); });
}

void HeroTreasureTrigger::onDetected(platform::SceneObject& o) { _signalBus->Fire(SignalHeroInTreasureZone(&o)); }
void HeroTreasureTrigger::onLost(platform::SceneObject& o) { _signalBus->Fire(SignalHeroOutTreasureZone(&o)); }

void HeroStallZoneTrigger::onDetected(platform::SceneObject& o) { _signalBus->Fire(SignalHeroInStallZone(&o)); }
void HeroStallZoneTrigger::onLost(platform::SceneObject& o) { _signalBus->Fire(SignalHeroOutStallZone(&o)); }

void HeroBridgeZoneTrigger::onDetected(platform::SceneObject& o) {
    platform::SceneObject* start = _coinStartPos.Get();
    // Without a start anchor the coins' start is the hero's own transform.
    _signalBus->Fire(SignalHeroInUnlockZone(&o, start ? &start->GetTransform() : &GetTransform()));
}
void HeroBridgeZoneTrigger::onLost(platform::SceneObject& o) { _signalBus->Fire(SignalHeroOutUnlockZone(&o)); }

void HeroDecorOverlapTrigger::onDetected(platform::SceneObject& o) { _signalBus->Fire(SignalDecorOverlapHero(&o)); }
void HeroDecorOverlapTrigger::onLost(platform::SceneObject& o) { _signalBus->Fire(SignalDecorNotOverlapHero(&o)); }

void HeroCoinTrigger::Initialize(platform::SignalBus& signalBus, Boosters::BoosterManager& boosterManager) {
    _boosterManager = &boosterManager;
    // Subscribes last, so the booster manager is in place before the first detection.
    subscribeSensor(signalBus);
}

void HeroCoinTrigger::onDetected(platform::SceneObject& o) { _signalBus->Fire(SignalHeroCollectCoin(&o, &GetTransform())); }

void HeroGemBoxTrigger::Initialize(platform::SignalBus& signalBus) {
    _signalBus = &signalBus;
    if (platform::RangeSensor* sensor = _gemBoxSensor.Get()) sensor->SetUpdateMode(platform::SensorUpdateMode::Manual);
    StartRoutine("doScan", doScan());
}

// Fires for each box in range on every scan, not just on entry: two boxes over three scans make
// six signals, so listeners must cope with repeats.
platform::Routine HeroGemBoxTrigger::doScan() {
    for (;;) {
        // Fetched anew each round: if the sensor is gone the scan is skipped, but the loop goes
        // on.
        if (platform::RangeSensor* sensor = _gemBoxSensor.Get()) {
            sensor->Pulse();
            for (platform::SceneObject* box : sensor->DetectedObjects()) _signalBus->Fire(SignalHeroInZoneGemBox(box));
        }
        co_await platform::WaitSeconds(ScanInterval);
    }
}

}  // namespace Ostrivale::Game
