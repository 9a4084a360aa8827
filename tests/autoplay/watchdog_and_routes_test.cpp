// The player's watchdog and its ways over the grid, on their own.
#include "autoplay/routes.h"
#include "autoplay/walker.h"
#include "autoplay/watchdog.h"

#include <gtest/gtest.h>

#include <set>

namespace autoplay {
namespace {

TEST(Watchdog, TripsOnlyAfterTheStretchWithoutHeadwayOrAnythingNewTried) {
    Watchdog dog(10.0f);
    for (int i = 0; i < 9; ++i) dog.Feed({1.0, 5.0}, "digging", 1.0f);
    EXPECT_FALSE(dog.Tripped());
    // Something new to try is headway of a kind: the stretch starts again.
    dog.Feed({1.0, 5.0}, "selling", 1.0f);
    for (int i = 0; i < 9; ++i) dog.Feed({1.0, 5.0}, i % 2 ? "selling" : "digging", 1.0f);
    EXPECT_FALSE(dog.Tripped());
    dog.Feed({1.0, 5.0}, "digging", 1.0f);
    EXPECT_TRUE(dog.Tripped()) << "going back and forth between two things tried is no headway";
    EXPECT_EQ(dog.TriedSinceChange(), (std::vector<std::string>{"digging", "selling"}));
    // A figure that moves starts it all again.
    dog.Feed({1.0, 6.0}, "digging", 1.0f);
    EXPECT_FALSE(dog.Tripped());
    EXPECT_EQ(dog.TriedSinceChange(), (std::vector<std::string>{"digging"}));
}

TEST(Routes, GoRoundWhatIsNotWalkableAndNeverCutACorner) {
    // A wall at x = 2 from y = 0 to 3; open ground elsewhere in 0..4 x 0..4.
    const std::set<std::pair<int, int>> wall{{2, 0}, {2, 1}, {2, 2}, {2, 3}};
    const Walkable walkable = [&](GridCell c) {
        return c.x >= 0 && c.x <= 4 && c.y >= 0 && c.y <= 4 && !wall.count({c.x, c.y});
    };
    const auto route = FindRoute({0.0f, 0.0f, 0.0f}, {4.2f, 0.0f, 0.1f}, walkable);
    ASSERT_FALSE(route.empty());
    EXPECT_FLOAT_EQ(route.back().x, 4.2f) << "it ends on the point itself";
    bool overTheWall = false;
    for (const auto& p : route) overTheWall = overTheWall || p.z > 3.5f;
    EXPECT_TRUE(overTheWall) << "the way goes round the wall's open end";
    for (const auto& p : route) EXPECT_FALSE(wall.count({static_cast<int>(p.x), static_cast<int>(p.z)}));

    EXPECT_TRUE(FindRoute({0.0f, 0.0f, 0.0f}, {9.0f, 0.0f, 9.0f}, walkable).empty()) << "no way off the ground";
    EXPECT_EQ(FindRoute({1.1f, 0.0f, 1.0f}, {0.9f, 0.0f, 1.2f}, walkable).size(), 1u) << "same cell: straight there";
}

TEST(Walker, HeadsForEachPointInTurnAndStopsAtTheGoal) {
    Walker walker;
    walker.Go({{1.0f, 0.0f, 0.0f}, {1.0f, 0.0f, 2.0f}}, 0.3f);
    const platform::Vector2 first = walker.Steer({0.0f, 0.0f, 0.0f}, 0.02f);
    EXPECT_NEAR(first.x, 1.0f, 1e-5f);
    const platform::Vector2 second = walker.Steer({0.9f, 0.0f, 0.0f}, 0.02f);   // the first point is passed
    EXPECT_NEAR(second.y, 1.0f, 0.1f);
    EXPECT_EQ(walker.Steer({1.0f, 0.0f, 1.9f}, 0.02f), platform::Vector2(0.0f));
    EXPECT_FALSE(walker.Walking());
}

TEST(Walker, StepsAsideWhenTheHeroMakesNoHeadway) {
    Walker walker;
    walker.Go({{5.0f, 0.0f, 0.0f}});
    platform::Vector2 amount{0.0f};
    for (int i = 0; i < 100; ++i) amount = walker.Steer({0.0f, 0.0f, 0.0f}, 0.02f);   // held where it is
    EXPECT_EQ(walker.Sidesteps(), 1);
    EXPECT_GT(std::abs(amount.y), 0.5f) << "mostly sideways";
}

}  // namespace
}  // namespace autoplay
