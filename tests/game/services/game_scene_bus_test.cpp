#include "game/services/game_scene_bus.h"

#include <gtest/gtest.h>

#include <memory>

using Ostrivale::Game::Other::GameSceneBus;
using Ostrivale::Game::Other::GameSceneBusScope;

// The next island's scene is composed before the last one's container goes: the old scene's
// end must not clear the new scene's bus.
TEST(GameSceneBus, NamesTheLatestScenesBusUntilThatSceneEnds) {
    GameSceneBus holder;
    platform::SignalBus first, second;
    EXPECT_EQ(holder.Get(), nullptr);

    auto firstScene = std::make_unique<GameSceneBusScope>(holder, first);
    EXPECT_EQ(holder.Get(), &first);
    auto secondScene = std::make_unique<GameSceneBusScope>(holder, second);
    firstScene.reset();
    EXPECT_EQ(holder.Get(), &second);
    secondScene.reset();
    EXPECT_EQ(holder.Get(), nullptr);
}
