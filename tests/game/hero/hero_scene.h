#pragma once
// The real game with its hero, headless: what the hero's scenario tests drive and read.
#include "game/ground/ground_manager.h"
#include "game/hero/hero_control_panels.h"
#include "game/hero/hero_digging_controller.h"
#include "game/hero/hero_facade.h"
#include "game/hero/hero_ground_meter.h"
#include "game/hero/hero_inventory_controller.h"
#include "game/inventory/inventory_manager.h"
#include "game/signals/scene_signals.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/interfaces/current.h"
#include "wexmoorly/utils/scene_container_manager.h"

#include "game_harness.h"

#include <gtest/gtest.h>

namespace hero_test {

using namespace Ostrivale::Game;

struct HeroScene {
    ov_test::GameHarness game;

    // The hero's own behaviour is tested on open ground: the island's stalls (the upgrade
    // stall beside the start opens its window on entry) are taken out of these walks.
    void Boot() {
        game.Boot();
        Wexmoorly::Utils::SceneContainerManager::Instance(game.Engine()).GetContainer("StallCont").Object().SetActive(false);
    }
    HeroFacade& Hero() {
        HeroFacade* hero = game.Scene().Resolve<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
        EXPECT_NE(hero, nullptr) << "no hero in the game scene";
        return *hero;
    }
    platform::SceneObject& HeroObject() { return Hero().Object(); }
    platform::Vector3 HeroPosition() { return Hero().Position(); }
    UI::JoystickInput& Joystick() { return game.Scene().Resolve<UI::JoystickInput>(); }
    HeroModeInput& Modes() { return game.Scene().Resolve<HeroModeInput>(); }
    platform::SignalBus& Bus() { return game.Scene().Resolve<platform::SignalBus>(); }
    const IslandData& Island() { return game.Scene().Resolve<IslandData>(); }
    Inventory::InventoryManager& Inventory() { return game.Scene().Resolve<Inventory::InventoryManager>(); }
    HeroDiggingController& Digging() { return *HeroObject().GetComponent<HeroDiggingController>(); }
    HeroGroundMeter& Meter() { return *HeroObject().GetComponent<HeroGroundMeter>(); }
    GroundManager& Grounds() { return game.Scene().Resolve<GroundManager>(); }

    // The stick held at an amount, as a finger or a device stick would.
    void HoldStick(platform::Vector2 amount) { game.SetJoystick(amount); }
    void RunSeconds(double seconds) { game.RunSeconds(static_cast<float>(seconds)); }
    // A tap on a mode-panel button, through the interface's pointer input.
    void Tap(const std::string& buttonName) {
        game.Tap(buttonName);
        game.RunFrames(1);
    }
    platform::Vector2Int StartMark() {
        for (const auto& m : Island().OthersMarks)
            if (m.Tag == MarkOtherTag::HeroStartPosition) return m.Position;
        ADD_FAILURE() << "no start mark";
        return {0, 0};
    }
};

}  // namespace hero_test
