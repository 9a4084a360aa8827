#pragma once
// The hero tells the world where it is: each trigger turns what its sensor reports into
// signals on the scene bus, and the receivers react to their own objects only.
#include "game/boosters/booster_manager.h"
#include "platform/physics/sensor.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

// Base of the triggers that fire on their sensor's detected and lost reports.
class HeroSensorTrigger : public platform::Component {
public:
    void SetSensor(platform::Sensor* sensor) { _sensor = sensor; }
    platform::Sensor* GetSensor() const { return _sensor.Get(); }

protected:
    void subscribeSensor(platform::SignalBus& signalBus);
    platform::SignalBus* _signalBus = nullptr;

private:
    virtual void onDetected(platform::SceneObject& object) = 0;
    virtual void onLost(platform::SceneObject& object) {}

    platform::Weak<platform::Sensor> _sensor;
    platform::Connections _connections;   // end with the hero
};

class HeroTreasureTrigger final : public HeroSensorTrigger {
public:
    void Initialize(platform::SignalBus& signalBus) { subscribeSensor(signalBus); }

private:
    void onDetected(platform::SceneObject& object) override;
    void onLost(platform::SceneObject& object) override;
};

class HeroStallZoneTrigger final : public HeroSensorTrigger {
public:
    void Initialize(platform::SignalBus& signalBus) { subscribeSensor(signalBus); }

private:
    void onDetected(platform::SceneObject& object) override;
    void onLost(platform::SceneObject& object) override;
};

class HeroBridgeZoneTrigger final : public HeroSensorTrigger {
public:
    void Initialize(platform::SignalBus& signalBus) { subscribeSensor(signalBus); }
    // Template field: where paid coins fly off the hero.
    void SetCoinStartPos(platform::SceneObject* coinStartPos) { _coinStartPos = coinStartPos; }

private:
    void onDetected(platform::SceneObject& object) override;
    void onLost(platform::SceneObject& object) override;
    platform::Weak<platform::SceneObject> _coinStartPos;
};

// The ray from the hero toward the camera: decor it meets hides the hero.
class HeroDecorOverlapTrigger final : public HeroSensorTrigger {
public:
    void Initialize(platform::SignalBus& signalBus) { subscribeSensor(signalBus); }

private:
    void onDetected(platform::SceneObject& object) override;
    void onLost(platform::SceneObject& object) override;
};

class HeroCoinTrigger final : public HeroSensorTrigger {
public:
    void Initialize(platform::SignalBus& signalBus, Boosters::BoosterManager& boosterManager);

private:
    void onDetected(platform::SceneObject& object) override;
    Boosters::BoosterManager* _boosterManager = nullptr;
};

// Reports every gem box below the hero every 0.1 s while it stays near; no "left" report.
class HeroGemBoxTrigger final : public platform::Component {
public:
    static constexpr double ScanInterval = 0.1;

    void Initialize(platform::SignalBus& signalBus);
    void SetSensor(platform::RangeSensor* sensor) { _gemBoxSensor = sensor; }

private:
    platform::Routine doScan();

    platform::Weak<platform::RangeSensor> _gemBoxSensor;
    platform::SignalBus* _signalBus = nullptr;
};

}  // namespace Ostrivale::Game
