// The hero's path through a fixed play, frame by frame, down to the bit: standing, walking
// round, digging a hole round its start, climbing out and walking over the island. A change
// meant to leave the walker's behaviour alone (speed work on its sweeps, say) must leave
// every frame's position, velocity and footing exactly as recorded here.
#include "game/hero/hero_facade.h"
#include "platform/physics/character_controller.h"
#include "wexmoorly/interfaces/current.h"

#include "game_harness.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

using namespace Ostrivale::Game;

namespace {

// FNV-1a over the frames' bits: one number stands for the whole path.
struct PathPrint {
    std::uint64_t value = 14695981039346656037ull;
    void Add(std::uint32_t word) {
        for (int i = 0; i < 4; ++i) {
            value ^= (word >> (8 * i)) & 0xffu;
            value *= 1099511628211ull;
        }
    }
    void Add(const platform::Vector3& v) {
        Add(std::bit_cast<std::uint32_t>(v.x));
        Add(std::bit_cast<std::uint32_t>(v.y));
        Add(std::bit_cast<std::uint32_t>(v.z));
    }
};

// Recorded from the walker as it stood before its sweeps were made faster.
constexpr std::uint64_t kRecordedPath = 10407873337643057070ull;

}  // namespace

TEST(HeroPath, AFixedPlayGivesTheSamePathToTheBit) {
    ov_test::GameHarness game;
    game.Boot();
    HeroFacade* hero = game.Get<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
    ASSERT_NE(hero, nullptr);
    auto* walker = hero->GetComponent<platform::CharacterController>();
    ASSERT_NE(walker, nullptr);
    PathPrint print;
    int frames = 0;
    float lowest = hero->Position().y;
    const auto run = [&](float seconds) {
        const int n = static_cast<int>(seconds / ov_test::GameHarness::kFrame + 0.5f);
        for (int i = 0; i < n; ++i) {
            game.RunFrames(1);
            print.Add(hero->Position());
            print.Add(walker->Velocity());
            print.Add(walker->IsGrounded() ? 1u : 0u);
            lowest = std::min(lowest, hero->Position().y);
            ++frames;
        }
    };
    const float ground = hero->Position().y;
    run(1.0f);   // standing
    const platform::Vector2 round[] = {{0.3f, 0.0f}, {0.0f, 0.3f}, {-0.3f, 0.0f}, {0.0f, -0.3f}};
    game.Tap("Digging");
    for (int i = 0; i < 24; ++i) {
        game.SetJoystick(round[i % 4]);
        run(0.5f);
    }
    game.SetJoystick({0.0f, 0.0f});
    run(1.0f);   // digging on the spot
    game.Tap("Detector");
    const platform::Vector2 out[] = {{-1.0f, 0.0f}, {0.0f, 1.0f}, {0.7f, 0.7f}, {1.0f, -0.2f}};
    for (const auto& stick : out) {
        game.SetJoystick(stick);
        run(1.5f);
    }
    game.SetJoystick({0.0f, 0.0f});
    run(1.0f);   // standing again

    EXPECT_LT(lowest, ground - 0.3f) << "the play digs the hero down into its hole";
    EXPECT_EQ(print.value, kRecordedPath) << "path over " << frames << " frames";
}
