/*
 * Builds the hero: it chooses a start position from the island marks, instantiates the template
 * there, prepares the facade and then initialises the components one by one. A template without a
 * facade ends the build with no hero, while another missing component is logged and the rest carry
 * on. The steps form a fixed sequence, because several components subscribe to the mode event or
 * read shared state as they are initialised.
 */
#include "game/hero/hero_anim_controller.h"
#include "game/hero/hero_artifact_pick_up_controller.h"
#include "game/hero/hero_detector_controller.h"
#include "game/hero/hero_digging_controller.h"
#include "game/hero/hero_facade.h"
#include "game/hero/hero_gem_backpack.h"
#include "game/hero/hero_ground_particles_controller.h"
#include "game/hero/hero_input_controller.h"
#include "game/hero/hero_inventory_controller.h"
#include "game/hero/hero_speed_controller.h"
#include "game/hero/hero_zone_triggers.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/runtime/type_name.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {
namespace {

// The component the template must have; a missing one is named and its step skipped.
template <typename T, typename F>
void initializeOne(platform::SceneObject& hero, F&& initialize) {
    if (T* component = hero.GetComponent<T>()) {
        initialize(*component);
        return;
    }
    platform::Log::Error("ERROR#hf1nocomp: the hero template has no {}; it is left out", platform::TypeNameOf<T>());
}

}  // namespace

// Tries the start mark first, then the first ground cell, then the origin, so there is always a
// position. A cell's y becomes world z: a mark at (3, 7) gives (3, 0, 7).
platform::Vector3 HeroFacade::Factory::startPosition() const {
    for (const auto& mark : _islandData.OthersMarks)
        if (mark.Tag == MarkOtherTag::HeroStartPosition)
            return {static_cast<float>(mark.Position.x), 0.0f, static_cast<float>(mark.Position.y)};
    // The validator refuses such an island; a hand-made one still gets a hero on its ground.
    if (!_islandData.GroundMarks.empty()) {
        const Cell c = _islandData.GroundMarks.front().Position;
        platform::Log::Error("ERROR#hf3nostart: the island has no hero start mark; the hero starts at ground cell ({}, {})",
                             c.x, c.y);
        return {static_cast<float>(c.x), 0.0f, static_cast<float>(c.y)};
    }
    platform::Log::Error("ERROR#hf3nostart: the island has no hero start mark and no ground; the hero starts at (0, 0)");
    return platform::Vector3(0.0f);
}

// Returns null when the template cannot be made or has no HeroFacade, so the caller has to check.
HeroFacade* HeroFacade::Factory::Create() {
    const platform::Vector3 start = startPosition();
    // Placed before it wakes, so nothing of it ever stands anywhere else.
    platform::SceneObject* hero = _engine.Instantiate(_heroSettings.HeroTemplate.Name, nullptr, [&](platform::SceneObject& o) {
        o.GetTransform().SetPosition(start);
        o.GetTransform().SetRotation(platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    });
    HeroFacade* facade = hero ? hero->GetComponent<HeroFacade>() : nullptr;
    if (!facade) {
        platform::Log::Error("ERROR#hf4notemplate: template \"{}\" makes no hero", _heroSettings.HeroTemplate.Name);
        // The caller gets only null and could not remove the object itself, so it is destroyed
        // here.
        if (hero) _engine.DestroyImmediate(*hero);
        return nullptr;
    }
    // Comes before the components: it looks up the hero's island part, which the detector reads
    // when it gathers treasure positions, and the detector may start its routine during its own
    // initialisation.
    facade->initialize(_cameraSetter, _heroModeInput, _islandData);
    initializeComponents(*hero);
    return facade;
}

// The order fixes the order of the mode-change handlers: the item in hand is settled
// before the digging tool, the detector and the artifact carrying react.
void HeroFacade::Factory::initializeComponents(platform::SceneObject& hero) {
    initializeOne<HeroInputController>(hero, [&](auto& c) { c.Initialize(_joystickInput); });
    // Before the digging controller, whose handler looks at the item in hand to decide whether
    // there is a shovel; the other way round it would see the item of the previous mode.
    initializeOne<HeroInventoryController>(
        hero, [&](auto& c) { c.Initialize(_heroModeInput, _inventoryProgress, _inventoryManager, _boosterManager); });
    initializeOne<HeroDiggingController>(hero, [&](auto& c) {
        c.Initialize(_heroModeInput, _signalBus, _commonSettings, _balanceGameValue, _inventoryProgress, _shovelDataCollection);
    });
    initializeOne<HeroTreasureTrigger>(hero, [&](auto& c) { c.Initialize(_signalBus); });
    initializeOne<HeroSpeedController>(hero, [&](auto& c) { c.Initialize(_boosterManager, _balanceGameValue); });
    // Applies the current mode as soon as it is initialised, as well as on later changes.
    initializeOne<HeroDetectorController>(hero, [&](auto& c) {
        c.Initialize(_signalBus, _balanceGameValue, _inventoryProgress, _heroModeInput, _boosterManager, _chestManager,
                     _artifactManager, _islandData);
    });
    initializeOne<HeroBridgeZoneTrigger>(hero, [&](auto& c) { c.Initialize(_signalBus); });
    initializeOne<HeroGemBoxTrigger>(hero, [&](auto& c) { c.Initialize(_signalBus); });
    initializeOne<HeroGroundParticlesController>(hero, [&](auto& c) { c.Initialize(_shovelDataCollection); });
    initializeOne<HeroStallZoneTrigger>(hero, [&](auto& c) { c.Initialize(_signalBus); });
    initializeOne<HeroDecorOverlapTrigger>(hero, [&](auto& c) { c.Initialize(_signalBus); });
    initializeOne<HeroCoinTrigger>(hero, [&](auto& c) { c.Initialize(_signalBus, _boosterManager); });
    // Looked up, never initialised: the flash is not part of play.
    initializeOne<HeroShiningController>(hero, [](auto&) {});
    // Fills its model pool and shows the gems already carried during this call, so the gem factory
    // and the progress have to be ready by now.
    initializeOne<HeroGemBackpack>(hero, [&](auto& c) {
        c.Initialize(_signalBus, _islandProgress, _backpackGemFactory, _boosterManager, _balanceGameValue, _inventoryProgress);
    });
    initializeOne<HeroArtifactPickUpController>(
        hero, [&](auto& c) { c.Initialize(_signalBus, _heroModeInput, _artifactManager); });
}

}  // namespace Ostrivale::Game
