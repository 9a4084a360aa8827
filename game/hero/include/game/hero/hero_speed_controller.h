#pragma once
// Sets the walking speed once a frame from the hero's tool, the ground in front of the
// shovel and the running boosters, blended toward the target.
#include "game/balance/balance_game_value.h"
#include "game/boosters/booster_manager.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

namespace Ostrivale::Game {

class HeroDiggingController;
class HeroDetectorController;

class HeroSpeedController final : public platform::Component {
public:
    // Below this much ground in front of the shovel the hero walks out of the dig.
    static constexpr float GroundForDigSpeed = 0.05f;
    static constexpr float BlendPerSecond = 5.0f;

    struct SpeedInputs {
        bool digging = false;
        bool detecting = false;
        bool superShovel = false;
        float diggingSpeed = 0.0f;
        float groundAmount = 0.0f;
    };
    static float TargetSpeed(const SpeedInputs& in, const BalanceGameValuesSettings& settings);
    static float Blend(float current, float target, float dt);

    void Initialize(Boosters::BoosterManager& boosterManager, const BalanceGameValue& balanceGameValue);
    void Update(float dt) override;

private:
    platform::Weak<platform::CharacterController> _walkerController;
    platform::Weak<HeroDiggingController> _heroDiggingController;
    platform::Weak<HeroDetectorController> _heroDetectorController;
    Boosters::BoosterManager* _boosterManager = nullptr;
    const BalanceGameValue* _balanceGameValue = nullptr;
};

}  // namespace Ostrivale::Game
