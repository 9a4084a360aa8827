// The game scene's factories and singletons: all made, in their order, and reachable by
// the contracts their users ask for.
#include "game/balance/balance_economy.h"
#include "game/balance/balance_game_value.h"
#include "game/boosters/booster_button_spawner.h"
#include "game/boosters/booster_manager.h"
#include "game/boosters/gem_box_manager.h"
#include "game/bridges/island_bridge_manager.h"
#include "game/coins/coin_flow_manager.h"
#include "game/coins/coin_spawner.h"
#include "game/decor/decor_item.h"
#include "game/decor/decor_manager.h"
#include "game/finish/go_to_next_island_point_manager.h"
#include "game/ground/ground_manager.h"
#include "game/hero/hero_backpack_gem.h"
#include "game/hero/hero_facade.h"
#include "game/hero/hero_manager.h"
#include "game/inventory/inventory_items.h"
#include "game/inventory/inventory_manager.h"
#include "game/island_bounds/island_bound_controller.h"
#include "game/island_bounds/water_manager.h"
#include "game/missions/mission_manager.h"
#include "game/services/camera_controller.h"
#include "game/signals/scene_signals.h"
#include "game/stalls/stall.h"
#include "game/stalls/stall_manager.h"
#include "game/treasures/artifact.h"
#include "game/treasures/artifact_manager.h"
#include "game/treasures/chest.h"
#include "game/treasures/chest_manager.h"
#include "game/treasures/gem.h"
#include "game/treasures/gem_manager.h"
#include "game/treasures/treasure_position_manager.h"
#include "game/ui/window_manager_signal_observer.h"
#include "platform/camera/camera.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

#include "game_harness.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace Ostrivale::Game;
using platform::TypeNameOf;

namespace {

struct SceneSingletons : ::testing::Test {
    ov_test::GameHarness game;
    platform::di::Container& scene() { return game.Scene(); }

    // Where the scene container made the type; -1 when it did not.
    int madeAt(const std::string& typeName) {
        // Positions count from 0 in the order of creation. A type that was not made gives -1,
        // which is below every real position, so a check that one type came before another says
        // something only when both were made. EveryFactoryAndSingletonIsMadeOnceTheSceneIsComposed
        // establishes that for the whole list.
        const std::vector<std::string> order = scene().CreationOrder();
        auto it = std::find(order.begin(), order.end(), typeName);
        return it == order.end() ? -1 : static_cast<int>(it - order.begin());
    }
};

// The 34 factories and singletons in binding order.
const std::vector<std::string>& bindingOrder() {
    // Built on the first call and shared by reference afterwards. The names come from TypeNameOf
    // so that they can be matched as strings against the container's record. The one test that
    // reads this list checks only presence; order is checked separately on a shorter list.
    static const std::vector<std::string> names = {
        TypeNameOf<HeroFacade::Factory>(),
        TypeNameOf<Ground::Factory>(),
        TypeNameOf<Chest::Factory>(),
        TypeNameOf<Inventory::Shovel::Factory>(),
        TypeNameOf<Inventory::Detector::Factory>(),
        TypeNameOf<Gem::Factory>(),
        TypeNameOf<Stall::Factory>(),
        TypeNameOf<DecorItem::Factory>(),
        TypeNameOf<HeroBackpackGem::Factory>(),
        TypeNameOf<Artifact::Factory>(),
        TypeNameOf<UI::UIWindowManagerSignalObserver>(),
        TypeNameOf<Boosters::BoosterButtonSpawner>(),
        TypeNameOf<Boosters::BoosterManager>(),
        TypeNameOf<Boosters::BoosterAccessManager>(),
        TypeNameOf<MissionManager>(),
        TypeNameOf<CoinFlowManager>(),
        TypeNameOf<CoinSpawner>(),
        TypeNameOf<HeroManager>(),
        TypeNameOf<Inventory::InventoryManager>(),
        TypeNameOf<Other::CameraController>(),
        TypeNameOf<BalanceGameValue>(),
        TypeNameOf<BalanceEconomy>(),
        TypeNameOf<IslandBoundController>(),
        TypeNameOf<GroundManager>(),
        TypeNameOf<Boosters::GemBoxManager>(),
        TypeNameOf<TreasurePositionManager>(),
        TypeNameOf<ChestManager>(),
        TypeNameOf<ArtifactManager>(),
        TypeNameOf<WaterManager>(),
        TypeNameOf<IslandBridgeManager>(),
        TypeNameOf<GoToNextIslandPointManager>(),
        TypeNameOf<GemManager>(),
        TypeNameOf<StallManager>(),
        TypeNameOf<DecorManager>(),
    };
    return names;
}

}  // namespace

// Nothing is resolved before the check, so each type must have been made by the boot itself and
// not on a test's request.
TEST_F(SceneSingletons, EveryFactoryAndSingletonIsMadeOnceTheSceneIsComposed) {
    game.Boot();
    for (const std::string& name : bindingOrder()) EXPECT_GE(madeAt(name), 0) << name;
}

// Creation follows demand as well as binding order, so standing earlier in bindingOrder() does not
// by itself prove that the balance was made first.
TEST_F(SceneSingletons, TheBalanceExistsBeforeTheTreasuresArePlaced) {
    game.Boot();
    const int placement = madeAt(TypeNameOf<TreasurePositionManager>());
    // Without this, a missing TreasurePositionManager would show up below as a confusing
    // comparison with -1.
    ASSERT_GE(placement, 0);
    EXPECT_LT(madeAt(TypeNameOf<BalanceGameValue>()), placement);
    EXPECT_LT(madeAt(TypeNameOf<BalanceEconomy>()), placement);
}

// The hero factory is bound first, yet making it first makes what it takes. InventoryManager, for
// example, stands nineteenth in bindingOrder() but must have a lower creation position than the
// factory, which stands first.
TEST_F(SceneSingletons, TheHeroFactoryIsMadeAfterEverythingItTakes) {
    game.Boot();
    const int heroFactory = madeAt(TypeNameOf<HeroFacade::Factory>());
    for (const std::string& taken :
         {TypeNameOf<Inventory::InventoryManager>(), TypeNameOf<BalanceGameValue>(), TypeNameOf<HeroBackpackGem::Factory>(),
          TypeNameOf<Other::CameraController>(), TypeNameOf<Boosters::BoosterManager>(), TypeNameOf<ArtifactManager>(),
          TypeNameOf<ChestManager>(), TypeNameOf<Artifact::Factory>(), TypeNameOf<BalanceEconomy>(),
          TypeNameOf<TreasurePositionManager>()})
        EXPECT_LT(madeAt(taken), heroFactory) << taken;
    // The current hero is taken by the artifact factory only when first used, so the hero
    // manager keeps to its own turn after the hero factory.
    EXPECT_GT(madeAt(TypeNameOf<HeroManager>()), heroFactory);
}

// Types that others take are left out because they may be made early. Only the relative order of
// the rest counts: positions 10, 11, 14 would pass, while 10, 14, 11 would fail. The names below
// must therefore stay in binding order, and a type that becomes a dependency of another one no
// longer belongs among them.
TEST_F(SceneSingletons, WhatNothingElseTakesIsMadeInBindingOrder) {
    game.Boot();
    // Taken by no other factory or singleton, so never pulled forward.
    const std::vector<std::string> untaken = {
        TypeNameOf<HeroFacade::Factory>(),          TypeNameOf<UI::UIWindowManagerSignalObserver>(),
        TypeNameOf<Boosters::BoosterButtonSpawner>(),
        TypeNameOf<Boosters::BoosterAccessManager>(), TypeNameOf<MissionManager>(),
        TypeNameOf<CoinFlowManager>(),              TypeNameOf<CoinSpawner>(),
        TypeNameOf<IslandBoundController>(),        TypeNameOf<GroundManager>(),
        TypeNameOf<WaterManager>(),                 TypeNameOf<IslandBridgeManager>(),
        TypeNameOf<GoToNextIslandPointManager>(),   TypeNameOf<GemManager>(),
        TypeNameOf<StallManager>(),
    };
    std::vector<std::pair<int, std::string>> made;
    // Keeps the order of the names, not of the positions, so is_sorted really tests the
    // container's order.
    for (const std::string& name : untaken) made.emplace_back(madeAt(name), name);
    EXPECT_TRUE(std::is_sorted(made.begin(), made.end(), [](const auto& a, const auto& b) { return a.first < b.first; }));
    // The last entry is StallManager, which has the highest position of the list once the check
    // above holds. DecorManager, bound last, must come after even that.
    EXPECT_GT(madeAt(TypeNameOf<DecorManager>()), made.back().first);
}

// CameraController is recorded under its own name in the creation order but cannot be resolved by
// it, so users can depend only on the reading or the writing side. Both sides must lead to one
// object, since a camera set through the setter is read back through the getter.
TEST_F(SceneSingletons, TheCameraHolderIsReachedThroughItsTwoInterfacesOnly) {
    game.Boot();
    auto& getter = scene().Resolve<Other::ICurrentCameraGetter>();
    auto& setter = scene().Resolve<Other::ICurrentCameraSetter>();
    EXPECT_EQ(scene().TryResolve<Other::CameraController>(), nullptr);
    // The hero made in the scene's initialise hook set its camera.
    HeroFacade* hero = scene().Resolve<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
    // Stops the test here because the hero is dereferenced on the next line.
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(getter.Current(), hero->HeroCamera());

    auto& camera = game.Engine().ActiveScene()->CreateObject("OtherCamera").AddComponent<platform::Camera>();
    // Replaces the hero's camera as the current one. When the new camera is destroyed the getter
    // gives null; it does not fall back to the hero's camera, which still exists.
    setter.SetCurrent(&camera);
    EXPECT_EQ(getter.Current(), &camera);
    // A camera that goes is no longer handed out.
    game.Engine().DestroyImmediate(camera.Object());
    EXPECT_EQ(getter.Current(), nullptr);
    EXPECT_EQ(Other::CameraController{}.Current(), nullptr);   // none before a camera is set
}

// The count covers every binding of the interface in the scene, so adding or removing a cell
// container means changing the 3.
TEST_F(SceneSingletons, CellContainersAndTheChestPickUpSignalBelongToTheScene) {
    game.Boot();
    EXPECT_EQ(scene().ResolveAll<ICellContainer>().size(), 3u);   // ground, chests, artifacts
    EXPECT_TRUE(scene().Resolve<platform::SignalBus>().IsDeclared<Signals::SignalChestWasPickedUp>());
    // The signal must be unknown to the project bus, which stays while scenes come and go.
    EXPECT_FALSE(game.Project().Resolve<platform::SignalBus>().IsDeclared<Signals::SignalChestWasPickedUp>());
    EXPECT_NE(scene().Resolve<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current(), nullptr);
}
