/*
 * Digs the ground while the hero holds a shovel. Three loops share the target cell and the shovel
 * rate: Update sets the animation speed and picks the target, FixedUpdate counts time and fires a
 * dig signal once per iteration, and the doDigging routine times the particles to the animation.
 * The cells themselves are not changed here; the signal carries the point, radius, strength and
 * detected cells to its subscribers. Mode and inventory changes both go through onStateChanged,
 * which restarts the routine.
 */
#include "game/hero/hero_digging_controller.h"

#include "game/ground/ground.h"
#include "game/ground/ground_color_picker.h"
#include "game/hero/hero_anim_controller.h"
#include "game/hero/hero_facade.h"
#include "game/hero/hero_ground_meter.h"
#include "game/hero/hero_ground_particles_controller.h"
#include "game/hero/hero_inventory_controller.h"
#include "game/inventory/inventory_items.h"
#include "game/signals/scene_signals.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

void HeroDiggingController::SetTemplateParts(platform::RangeSensor* groundSensor, platform::SceneObject* digPos,
                                             platform::RangeSensor* groundSensorToFindTargetGround,
                                             HeroGroundMeter* groundMeter) {
    _groundSensor = groundSensor;
    _digPos = digPos;
    _groundSensorToFindTargetGround = groundSensorToFindTargetGround;
    _groundMeter = groundMeter;
}

void HeroDiggingController::Initialize(HeroModeInput& heroModeInput, platform::SignalBus& signalBus,
                                       const CommonSettings& commonSettings, const BalanceGameValue& balanceGameValue,
                                       StorageData::InventoryProgress& inventoryProgress,
                                       const Inventory::ShovelDataCollection&) {
    _heroModeInput = &heroModeInput;
    _signalBus = &signalBus;
    _balanceGameValue = &balanceGameValue;
    _inventoryProgress = &inventoryProgress;
    _heroAnimController = GetComponent<HeroAnimController>();
    _heroInventoryController = GetComponent<HeroInventoryController>();
    _heroGroundParticlesController = GetComponent<HeroGroundParticlesController>();
    if (platform::RangeSensor* target = _groundSensorToFindTargetGround.Get())
        target->SetUpdateMode(platform::SensorUpdateMode::Manual);
    // What the dig sensor sees is read only when a dig fires; scanning it then, rather than
    // every frame, gives the same cells for a fraction of the cost (a sphere against the
    // meshes of up to nine cells).
    if (platform::RangeSensor* dig = _groundSensor.Get()) dig->SetUpdateMode(platform::SensorUpdateMode::Manual);
    _connections += heroModeInput.OnStateChanged.Subscribe([this] { onStateChanged(); });
    // The routine copies the shovel's data when it starts, so a change of item has to restart it
    // just as a change of mode does.
    if (HeroInventoryController* inventory = _heroInventoryController.Get())
        _connections += inventory->OnInventoryChanged.Subscribe([this] { onStateChanged(); });
    if (HeroGroundMeter* meter = _groundMeter.Get()) meter->Initialize(commonSettings);
}

Inventory::Shovel* HeroDiggingController::shovelInHand() const {
    HeroInventoryController* inventory = _heroInventoryController.Get();
    Inventory::InventoryItem* item = inventory ? inventory->CurrentInventory() : nullptr;
    // The type check is what permits the static_cast; any other item, or none, counts as no
    // shovel.
    if (!item || item->GetInventoryType() != Inventory::InventoryType::Shovel) return nullptr;
    return static_cast<Inventory::Shovel*>(item);
}

float HeroDiggingController::CurrentDiggingSpeed() const {
    Ground* target = _targetGround.Get();
    if (!target || !_balanceGameValue || !_inventoryProgress) return 0.0f;
    return _balanceGameValue->GetSpeedDigging(_inventoryProgress->ShovelLevel(), target->Level());
}

// Without a target the value is 0, so calcDigIterationTime then gives the time at the
// DigIterationTimeMin end.
float HeroDiggingController::CurrentDiggingSpeed01() const {
    Ground* target = _targetGround.Get();
    if (!target || !_balanceGameValue || !_inventoryProgress) return 0.0f;
    return _balanceGameValue->GetSpeedDigging01(_inventoryProgress->ShovelLevel(), target->Level());
}

float HeroDiggingController::GetGroundAmountFromHero01() const {
    HeroGroundMeter* meter = _groundMeter.Get();
    return meter ? meter->GroundAmount() : 0.0f;
}

float HeroDiggingController::DigIterationTime(const Inventory::ShovelConfig& config, float speed01) {
    // With bounds 1.0 and 0.4, a speed01 of 0.5 gives 0.7 seconds.
    return Lerp(config.DigIterationTimeMin(), config.DigIterationTimeMax(), speed01);
}

platform::Vector3 HeroDiggingController::DigPoint(platform::Vector3 heroPosition, platform::Vector3 forward, float radius) {
    // Flattened so that a tilted forward does not shorten the reach: (3, 5, 4) becomes (3, 0, 4),
    // length 5, then (0.6, 0, 0.8), and a radius of 2 adds (1.2, 0, 1.6) times DigAhead.
    forward.y = 0.0f;
    const float length = glm::length(forward);
    // A forward that points straight up or down has no flat part; dividing by its zero length
    // would give NaN, so the point stays at the hero.
    forward = length > 1e-6f ? forward / length : platform::Vector3(0.0f);
    return heroPosition + forward * radius * DigAhead;
}

float HeroDiggingController::calcDigIterationTime() const {
    Inventory::Shovel* shovel = shovelInHand();
    return shovel ? DigIterationTime(shovel->ShovelConfig(), CurrentDiggingSpeed01()) : 0.0f;
}

void HeroDiggingController::onStateChanged() {
    HeroModeInput* input = _heroModeInput.Get();
    const HeroState state = input ? input->CurrentState() : HeroState::Unknow;
    _isDigging = state == HeroState::Digging;
    // Stopped first, so that at most one routine runs however often the handlers fire.
    StopRoutine("doDigging");
    if (_isDigging) StartRoutine("doDigging", doDigging());
    if (HeroAnimController* anim = _heroAnimController.Get()) anim->SetStateMode(state);
}

void HeroDiggingController::chooseTargetGround() {
    _targetGround.Reset();
    platform::RangeSensor* sensor = _groundSensorToFindTargetGround.Get();
    if (!sensor) return;
    sensor->Pulse();
    Ground* best = nullptr;
    for (platform::SceneObject* object : sensor->DetectedObjects()) {
        Ground* ground = object->GetComponent<Ground>();
        if (!ground) continue;
        // The highest level wins and a tie keeps the first one detected: levels 2, 4, 4 choose the
        // second cell.
        if (!best || ground->Level() > best->Level()) best = ground;
    }
    _targetGround = best;
}

void HeroDiggingController::Update(float) {
    Inventory::Shovel* shovel = shovelInHand();
    if (!shovel) return;
    const auto& anim = shovel->ShovelConfig().DigAnimData();
    if (HeroAnimController* animator = _heroAnimController.Get()) {
        const float iteration = calcDigIterationTime();
        // A clip of 1.5 seconds and an iteration of 0.5 play at speed 3, one cycle per iteration.
        // The check keeps a zero iteration from dividing.
        if (iteration > 0.0f) animator->SetDiggingSpeed(anim.Lenght() / iteration);
        animator->SetDiggingAnimMode(anim.AnimMode());
    }
    // Runs last, so the rate above used the target of the frame before.
    chooseTargetGround();
}

void HeroDiggingController::FixedUpdate(float dt) {
    if (!shovelInHand()) return;
    // The sum is tested before dt is added. With an iteration of 0.05 and steps of 0.02 the sums
    // seen are 0, 0.02, 0.04 and 0.06, so the fourth step digs; the sum then restarts at 0.02 and
    // the next dig comes three steps later.
    if (_fixedUpdateDt > calcDigIterationTime()) {
        if (GetGroundAmountFromHero01() > MinGroundAmount) digIterate();
        // Reset even when too little ground was measured, so the next try waits a full iteration.
        _fixedUpdateDt = 0.0f;
    }
    _fixedUpdateDt += dt;
}

void HeroDiggingController::digIterate() {
    Inventory::Shovel* shovel = shovelInHand();
    if (!shovel) {
        platform::Log::Error("ERROR#dsf88fffdjmjjd");
        return;
    }
    Ground* target = _targetGround.Get();
    if (!target || !_signalBus) return;
    float radius = 0.0f, strength = 0.0f, fallOff = 0.0f;
    _balanceGameValue->GetShovelValues(_inventoryProgress->ShovelLevel(), target->Level(), shovel->ShovelConfig(), radius,
                                       strength, fallOff);
    HeroFacade* facade = GetComponent<HeroFacade>();
    const platform::Vector3 forward = facade ? facade->Forward() : GetTransform().Forward();
    const platform::Vector3 point = DigPoint(GetTransform().Position(), forward, radius);
    platform::RangeSensor* sensor = _groundSensor.Get();
    // The sensor is in manual mode: without this pulse the list would be from an earlier dig.
    if (sensor) sensor->Pulse();
    std::vector<platform::SceneObject*> grounds = sensor ? sensor->DetectedObjects() : std::vector<platform::SceneObject*>{};
    _signalBus->Fire(Signals::SignalTryDigging(point, radius, strength, fallOff, std::move(grounds)));
}

platform::Routine HeroDiggingController::doDigging() {
    Inventory::Shovel* shovel = shovelInHand();
    if (!shovel) {
        platform::Log::Error("ERROR#dsf88djmjjd");
        co_return;
    }
    const int shovelIndex = shovel->ShovelIndex();
    const GroundParticlesPosTag posTag = shovel->ShovelConfig().GroundParticlesPosTag();
    const Inventory::DigAnimData anim = shovel->ShovelConfig().DigAnimData();
    const platform::Time& time = GetEngine().GetTime();
    // One animation cycle lasts one iteration time; the bounds follow the current rate.
    const auto scaled = [this, &anim](float clipSeconds) {
        // For a clip of 1.2 seconds and an iteration of 0.6, clip second 0.4 falls at 0.4 * 0.6 /
        // 1.2 = 0.2 real seconds. Each loop test calls this again, so a new rate moves the bound
        // of a wait already under way.
        const float iteration = calcDigIterationTime();
        return iteration > 0.0f ? clipSeconds * iteration / anim.Lenght() : 0.0f;
    };
    for (;;) {
        float t = 0.0f;
        while (t < scaled(anim.DigTimePos())) {
            co_await platform::WaitFrame();
            t += time.deltaTime;
        }
        t = 0.0f;
        while (t < scaled(anim.ThrowTimePos() - anim.DigTimePos())) {
            co_await platform::WaitFrame();
            t += time.deltaTime;
        }
        // Read only now, at the throw, since the target may have changed during the waits; with no
        // target or too little ground the pass goes on without particles.
        Ground* target = _targetGround.Get();
        const float amount = GetGroundAmountFromHero01();
        if (amount > MinGroundAmount && target) {
            platform::Color start, end;
            if (auto* picker = target->GetComponent<GroundColorPicker>())
                picker->PickColors(GetTransform().Position().y, start, end);
            platform::SceneObject* digPos = _digPos.Get();
            const platform::Vector3 angle = digPos ? digPos->GetTransform().EulerAngles() : GetTransform().EulerAngles();
            if (auto* particles = _heroGroundParticlesController.Get())
                particles->RunNext(shovelIndex, amount, posTag, start, end, angle);
        }
        t = 0.0f;
        while (t < scaled(anim.Lenght() - anim.ThrowTimePos() - anim.DigTimePos())) {
            co_await platform::WaitFrame();
            t += time.deltaTime;
        }
        // A whole pass at no length (no shovel rate any more) would spin within the frame.
        if (calcDigIterationTime() <= 0.0f) co_await platform::WaitFrame();
    }
}

}  // namespace Ostrivale::Game
