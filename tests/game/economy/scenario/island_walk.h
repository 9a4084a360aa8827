#pragma once
// The first default island in the running game, played as a player plays it: the hero is
// walked by the on-screen stick, the interface is tapped by element name, and the test
// reads the saved records, the interface texts and the signals back.
//
// The island: part 0 (cells 1..8 x 1..8) with the start at (2, 2), the open gem stall at
// (1, 4) and the open upgrade stall at (4, 1), each with its zone in front (+z) of its
// counter; the bridge into part 1 at (9, 4); part 1 (10..17 x 1..8) with the locked
// artifact stall at (16, 5), the locked gem stall at (17, 8) and the finish at (16, 7).
//
// A scenario starts from a prepared save: the game is booted once (its first scene places
// the island's treasures and saves them), the save is edited as the scenario needs, and the
// game is booted again from it, as a returning player would find it.
#include "game/hero/hero_facade.h"
#include "game/missions/mission_manager.h"
#include "game/progress/player_progress.h"
#include "game/ui/window_manager.h"

#include "game_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace Ostrivale::Game {
class Coin;
class Stall;
}

namespace economy_scenario {

using platform::Vector2;
using platform::Vector3;

class IslandWalk {
public:
    ov_test::GameHarness game;

    // Quits the run that is up (booting a first one when none is), hands the saved progress
    // to `edit`, writes it back and boots from it.
    void BootFrom(const std::function<void(Ostrivale::Game::StorageData::PlayerProgress&)>& edit);
    // Boots a first run, for what a test reads off it before BootFrom. The balance of an
    // island's first scene is made before its treasures are placed, so prices and targets
    // that count them are read from a later scene.
    void FirstRun();
    // Quits (the game saves) and boots again from the save.
    void Restart();
    // BootFrom a save holding `coins` to spend.
    void BootWithCoins(double coins);

    Ostrivale::Game::HeroFacade& Hero();
    Vector2 HeroAt();   // (x, z) of the hero's feet
    // Steers the stick straight at `target` (x, z), easing off over the last half metre, until
    // the hero is within `near` of it; with `until`, until that holds, waiting there. At most
    // `seconds`, and no longer than a window leaves the stick; lets go of the stick then.
    // Whether it got there (or `until` held).
    bool WalkTo(Vector2 target, float seconds, const std::function<bool()>& until = {}, float near = 0.15f);
    // Walks a way of points, each as WalkTo; stops at the first that fails.
    bool WalkAlong(std::initializer_list<Vector2> way, float secondsEach, const std::function<bool()>& until = {});
    // The on-screen stick can be held: it is live in the active scene.
    bool StickLive();

    Ostrivale::Game::UI::WindowManager& Windows();
    // The window shown now, or null.
    Ostrivale::Game::UI::WindowBase* ShownWindow();
    template <typename TWindow>
    TWindow* Shown() {
        return dynamic_cast<TWindow*>(ShownWindow());
    }

    // The text of the one live interface element of that name (Element's path end).
    std::string Text(std::string_view element);
    bool Live(std::string_view element);   // such an element is live, without a failure

    // The coins lying on the island, not yet being collected.
    std::vector<Ostrivale::Game::Coin*> LyingCoins();
    // Walks to the nearest lying coin until none is left and none is on its way in; false
    // when some are left after `seconds`.
    bool CollectTheCoins(float seconds);

    // The island's stall of that id (0: part 0's gem stall; 100: part 1's artifact stall).
    Ostrivale::Game::Stall& StallById(int id);

    double Coins();
    Ostrivale::Game::StorageData::IslandProgress& Island();
    const Ostrivale::Game::Missions::IMissionInfo& Mission(const std::string& id);

private:
    bool _up = false;
};

// A scenario's fixture: the walk, with the signals the scenario reads recorded from the start.
template <typename... TRecorded>
struct IslandScenario : ::testing::Test, IslandWalk {
    void SetUp() override { (game.Signals().Record<TRecorded>(), ...); }
};

// From the start, the way out of part 0's corner between the two stalls' zones, clear of both.
inline constexpr Vector2 ClearOfStalls{2.5f, 3.7f};
// From the start past both stalls to the part's east edge, in the bridge's pay-in zone.
inline const std::initializer_list<Vector2> WayToTheBridge{ClearOfStalls, {5.0f, 4.6f}, {8.3f, 4.0f}};

}  // namespace economy_scenario
