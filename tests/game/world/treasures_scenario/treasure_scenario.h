/*
 * Boots nothing by itself, but gives each test a game harness and short ways to reach the scene's
 * services, so a test calls Boot first and the helpers after it. A treasure is dug out in two
 * steps: enterZone tells the game which zone the hero stands in, then digOver fires digging
 * strokes and runs a frame after each. The cell sets let live treasures be compared with saved
 * progress whatever their order. Services are resolved anew on every call, so the helpers go on
 * working after a restart or a scene reload.
 */
#pragma once
// The real game, headless, with helpers to find its buried treasures and dig over them as
// the hero's shovel would.
#include "game/ground/ground_manager.h"
#include "game/progress/island_progress.h"
#include "game/signals/scene_signals.h"
#include "game/treasures/artifact_manager.h"
#include "game/treasures/chest_manager.h"
#include "platform/scene/scene_object.h"

#include "game_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

namespace Ostrivale::Game::Testing {

using CellSet = std::set<std::pair<int, int>>;

struct TreasureScenario : ::testing::Test {
    ov_test::GameHarness game;
    // Declared after game and therefore destroyed before it, while the game that was subscribed to
    // still exists.
    platform::Connections connections;

    ChestManager& chests() { return game.Scene().Resolve<ChestManager>(); }
    ArtifactManager& artifacts() { return game.Scene().Resolve<ArtifactManager>(); }
    StorageData::IslandProgress& progress() { return game.Scene().Resolve<StorageData::IslandProgress>(); }
    platform::SignalBus& bus() { return game.Scene().Resolve<platform::SignalBus>(); }
    double now() { return game.Engine().GetTime().time; }
    // Rounds down to whole frames, so the time run can be slightly shorter than asked for.
    int frames(float seconds) { return static_cast<int>(seconds / ov_test::GameHarness::kFrame); }

    std::vector<Chest*> liveChests() {
        std::vector<Chest*> out;
        for (ICell* cell : chests().GetCells()) out.push_back(dynamic_cast<Chest*>(cell));
        return out;
    }
    template <typename T>
    static CellSet cellsOf(const std::vector<T*>& list) {
        CellSet out;
        for (T* c : list) out.insert({c->CellPosition().x, c->CellPosition().y});
        return out;
    }
    // 1 artifacts, 2 chests.
    CellSet savedCells(int type, bool dugOut) {
        CellSet out;
        for (const auto* e : progress().TreasureProgress().GetPositionDataList())
            if (e->TreasureType == type && e->DugOut == dugOut) out.insert({e->StartPos.x, e->StartPos.y});
        return out;
    }

    // The hero steps into the treasure's zone.
    void enterZone(CellTreasure& treasure) {
        platform::SceneObject* zone = treasure.Object().FindChild("TreasureZone");
        ASSERT_NE(zone, nullptr);
        bus().Fire(Signals::SignalHeroInTreasureZone(zone));
    }
    // Digs the cells around the treasure, a little deeper each frame.
    void digOver(const CellTreasure& treasure, int count, float strength = 1.0f) {
        const platform::Vector3 at = treasure.GetTransform().Position();
        std::vector<platform::Weak<platform::SceneObject>> cells;
        for (const auto& g : game.Scene().Resolve<GroundManager>().Grounds()) {
            if (!g) continue;
            const platform::Vector2Int c = g->CellPosition();
            // Takes the block of up to three by three cells around the treasure's own cell.
            if (std::abs(c.x - treasure.CellPosition().x) <= 1 && std::abs(c.y - treasure.CellPosition().y) <= 1)
                cells.emplace_back(&g->Object());
        }
        for (int i = 0; i < count; ++i) {
            // Stroke i digs at depth 0.02 * i, so 60 strokes go from 0 down to -1.18. Each new
            // call starts from the surface again.
            bus().Fire(Signals::SignalTryDigging(platform::Vector3(at.x, -0.02f * i, at.z), 0.8f, strength, 1.0f, cells));
            game.RunFrames(1);
        }
    }
};

}  // namespace Ostrivale::Game::Testing
