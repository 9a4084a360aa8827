#pragma once
// Turns standing in digging mode with a shovel in hand into dig requests in front of the
// hero, keeps the dig animation in step with the dig rate and throws the dirt.
#include "game/balance/balance_game_value.h"
#include "game/hero/hero_control_panels.h"
#include "game/hero/hero_state.h"
#include "game/progress/inventory_progress.h"
#include "game/settings/common_settings.h"
#include "game/settings/inventory_settings.h"
#include "platform/physics/sensor.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class Ground;
class HeroAnimController;
class HeroGroundMeter;
class HeroGroundParticlesController;
class HeroInventoryController;
namespace Inventory {
class Shovel;
}

class HeroDiggingController final : public platform::Component {
public:
    // Picks the cell to dig before the speed reads its digging speed.
    static constexpr int ExecutionOrder = -10;

    // No dig while the meter reads this or less.
    static constexpr float MinGroundAmount = 0.15f;
    // The dig point lies this share of the dig radius ahead of the hero.
    static constexpr float DigAhead = 0.3f;

    void Initialize(HeroModeInput& heroModeInput, platform::SignalBus& signalBus, const CommonSettings& commonSettings,
                    const BalanceGameValue& balanceGameValue, StorageData::InventoryProgress& inventoryProgress,
                    const Inventory::ShovelDataCollection& shovelDataCollection);

    bool IsDigging() const { return _isDigging; }
    float CurrentDiggingSpeed() const;
    float CurrentDiggingSpeed01() const;
    float GetGroundAmountFromHero01() const;
    Ground* TargetGround() const { return _targetGround.Get(); }

    // Lerp(min, max, speed01): the first at digging speed 0, the second at speed 1.
    static float DigIterationTime(const Inventory::ShovelConfig& config, float speed01);
    // Where a dig of that radius lands: ahead in the flattened facing, at the hero's height.
    static platform::Vector3 DigPoint(platform::Vector3 heroPosition, platform::Vector3 forward, float radius);

    void Update(float dt) override;
    void FixedUpdate(float dt) override;

    // Template fields.
    void SetTemplateParts(platform::RangeSensor* groundSensor, platform::SceneObject* digPos,
                          platform::RangeSensor* groundSensorToFindTargetGround, HeroGroundMeter* groundMeter);

private:
    Inventory::Shovel* shovelInHand() const;
    float calcDigIterationTime() const;
    void onStateChanged();
    void chooseTargetGround();
    void digIterate();
    platform::Routine doDigging();

    platform::Weak<platform::RangeSensor> _groundSensor;
    platform::Weak<platform::SceneObject> _digPos;
    platform::Weak<platform::RangeSensor> _groundSensorToFindTargetGround;
    platform::Weak<HeroGroundMeter> _groundMeter;
    platform::Weak<HeroModeInput> _heroModeInput;
    platform::SignalBus* _signalBus = nullptr;
    const BalanceGameValue* _balanceGameValue = nullptr;
    StorageData::InventoryProgress* _inventoryProgress = nullptr;
    platform::Weak<HeroAnimController> _heroAnimController;
    platform::Weak<HeroInventoryController> _heroInventoryController;
    platform::Weak<HeroGroundParticlesController> _heroGroundParticlesController;
    platform::Weak<Ground> _targetGround;
    bool _isDigging = false;
    float _fixedUpdateDt = 0.0f;
    platform::Connections _connections;   // end with the hero
};

}  // namespace Ostrivale::Game
