/*
 * Adjusts the walker's speed every frame to what the hero is doing. Update gathers digging,
 * detecting and booster state into SpeedInputs, TargetSpeed picks a speed from them, and Blend
 * moves the walker's present speed toward it.
 */
#include "game/hero/hero_speed_controller.h"

#include "game/hero/hero_detector_controller.h"
#include "game/hero/hero_digging_controller.h"

#include <algorithm>

namespace Ostrivale::Game {

float HeroSpeedController::TargetSpeed(const SpeedInputs& in, const BalanceGameValuesSettings& settings) {
    // Digging outranks detecting, and the super shovel counts only while digging.
    if (!in.digging) return in.detecting ? settings.MovingSpeedWithDetector : settings.MovingSpeedWithoutInventory;
    if (in.superShovel) return settings.MovingSpeedWithSuperShovel;
    // Little ground means little resistance. If GroundForDigSpeed were 0.4, an amount of 0.1 would
    // give 0.75, three quarters of the way from the digging speed to the free speed; at 0.4 the
    // digging speed is reached without a jump.
    if (in.groundAmount < GroundForDigSpeed)
        return Lerp(in.diggingSpeed, settings.MovingSpeedWithoutInventory, (GroundForDigSpeed - in.groundAmount) / GroundForDigSpeed);
    return in.diggingSpeed;
}

float HeroSpeedController::Blend(float current, float target, float dt) {
    // The cap keeps a long frame from overshooting: a product of 2.5 counts as 1 and lands on the
    // target.
    return Lerp(current, target, std::min(1.0f, dt * BlendPerSecond));
}

void HeroSpeedController::Initialize(Boosters::BoosterManager& boosterManager, const BalanceGameValue& balanceGameValue) {
    _boosterManager = &boosterManager;
    _balanceGameValue = &balanceGameValue;
    _walkerController = GetComponent<platform::CharacterController>();
    _heroDiggingController = GetComponent<HeroDiggingController>();
    _heroDetectorController = GetComponent<HeroDetectorController>();
}

void HeroSpeedController::Update(float dt) {
    platform::CharacterController* walker = _walkerController.Get();
    if (!walker || !_balanceGameValue) return;
    SpeedInputs in;
    if (HeroDiggingController* digging = _heroDiggingController.Get()) {
        in.digging = digging->IsDigging();
        if (in.digging) {
            in.diggingSpeed = digging->CurrentDiggingSpeed();
            in.groundAmount = digging->GetGroundAmountFromHero01();
        }
    }
    if (HeroDetectorController* detector = _heroDetectorController.Get()) in.detecting = detector->IsDetecting();
    in.superShovel = _boosterManager && _boosterManager->IsBoosterLaunched(Boosters::BoosterTag::SuperShovel);
    const float target = TargetSpeed(in, _balanceGameValue->BalanceGameValuesSettings());
    walker->SetMovementSpeed(Blend(walker->MovementSpeed(), target, dt));
}

}  // namespace Ostrivale::Game
