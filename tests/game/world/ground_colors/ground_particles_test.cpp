/*
 * Checks how a ground effect drives its particle systems: what creation does to them, how a run
 * sets their bursts and colours, and when the effect stops by itself. Most tests use a small
 * template with two systems whose bursts and lifetimes differ, so it shows which system a value
 * came from. Time passes only through the frames a test runs, so the stop can be checked between
 * exact steps.
 */
#include "game/ground/ground_colors_templates.h"
#include "game/ground/ground_particles.h"
#include "platform/effects/particle_system.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;
using Ostrivale::Game::GroundParticles;

namespace {

constexpr Color Light{0.9f, 0.8f, 0.6f, 1.0f};
constexpr Color Dark{0.3f, 0.2f, 0.1f, 1.0f};

struct GroundParticlesTest : ::testing::Test {
    Engine engine;
    GroundParticles* effect = nullptr;
    ParticleSystem* clods = nullptr;
    ParticleSystem* dust = nullptr;

    void SetUp() override {
        engine.RegisterScene("Game", [](Scene&) {});
        engine.StartWithScene("Game");
        engine.GetTemplates().Register("TestParticles", [](SceneObject& root) {
            auto& e = root.AddComponent<GroundParticles>();
            auto& a = root.CreateChild("Clods").AddComponent<ParticleSystem>();
            // A range and a second burst, so the tests can tell that the maximum of 20 is taken
            // and that a run leaves a single burst.
            a.SetBursts({ParticleBurst{0.0f, 10, 20}, ParticleBurst::Fixed(0.3f, 5)});
            a.SetStartLifetime({0.1f, 0.5f});
            auto& b = root.CreateChild("Dust").AddComponent<ParticleSystem>();
            b.SetBursts({ParticleBurst::Fixed(0.0f, 7)});
            b.SetStartLifetime({0.2f, 0.3f});
            b.Play();   // authored as playing: creation stops it
            // The order matters: the start count of 20 comes from the first system, not from the 7
            // of the second, and the stop delay comes from the last.
            e.SetParticleSystems({&a, &b});
        });
        SceneObject* root = engine.Instantiate("TestParticles");
        effect = root->GetComponent<GroundParticles>();
        clods = root->Child(0)->GetComponent<ParticleSystem>();
        dust = root->Child(1)->GetComponent<ParticleSystem>();
    }
};

}  // namespace

TEST_F(GroundParticlesTest, CreationStopsTheSystemsAndTakesTheFirstBurstsMaximum) {
    EXPECT_EQ(effect->StartBurstCount(), 20);
    EXPECT_FALSE(dust->IsPlaying());
    effect->Stop();
    EXPECT_FALSE(effect->IsRun());
}

TEST_F(GroundParticlesTest, TheAmountScalesOneBurstOfEverySystem) {
    struct Case {
        float amount;
        int count;
    };
    // 20 authored particles: a scrape still throws 10 % of them, more than full throws all.
    const Case cases[] = {{0.0f, 2}, {-1.0f, 2}, {0.1f, 2}, {0.26f, 6}, {0.5f, 10}, {1.0f, 20}, {3.0f, 20}};
    // The amount is held between 0.1 and 1 and the product is rounded up: 0.26 of 20 is 5.2 and
    // gives 6. Both systems get this count, although the second was authored with 7.
    for (const Case& c : cases) {
        effect->Run(c.amount, Light, Dark);
        for (ParticleSystem* ps : {clods, dust}) {
            ASSERT_EQ(ps->BurstCount(), 1) << "amount " << c.amount;
            EXPECT_EQ(ps->GetBurst(0), ParticleBurst::Fixed(0.0f, c.count)) << "amount " << c.amount;
        }
    }
}

TEST_F(GroundParticlesTest, RunPlaysEverySystemWithTheTwoColours) {
    // Stopped first, so that the activity seen below can only come from the run.
    effect->Stop();
    effect->Run(1.0f, Light, Dark);
    for (ParticleSystem* ps : {clods, dust}) {
        EXPECT_TRUE(ps->Object().ActiveInHierarchy());
        EXPECT_TRUE(ps->IsPlaying());
        EXPECT_EQ(ps->StartColor(), ParticleStartColor::RandomBetweenTwoColors(Light, Dark));
    }
    EXPECT_TRUE(effect->IsRun());
}

TEST_F(GroundParticlesTest, TheEffectStopsAfterTheLastSystemsLifetime) {
    // The last system (0.3 s) restarts the stop, even though the first lives longer.
    effect->Run(1.0f, Light, Dark);
    // 0.2 s is still inside the 0.3 s delay; two more frames reach 0.4 s and pass it.
    engine.RunFrames(2, 0.1f);
    EXPECT_TRUE(effect->IsRun());
    engine.RunFrames(2, 0.1f);
    EXPECT_FALSE(effect->IsRun());
    EXPECT_FALSE(clods->IsPlaying());
    EXPECT_FALSE(clods->Object().ActiveSelf());
}

TEST_F(GroundParticlesTest, ARunBeforeTheStopRestartsTheDelay) {
    effect->Run(1.0f, Light, Dark);
    engine.RunFrames(2, 0.1f);
    // The second run starts at 0.2 s, which moves the stop from 0.3 s to 0.5 s. The effect
    // therefore still runs at 0.4 s and has ended at 0.6 s.
    effect->Run(0.5f, Light, Dark);
    engine.RunFrames(2, 0.1f);
    EXPECT_TRUE(effect->IsRun());
    engine.RunFrames(2, 0.1f);
    EXPECT_FALSE(effect->IsRun());
}

TEST(GroundParticlesTemplates, EveryShovelKindHasItsEffect) {
    Engine engine;
    engine.RegisterScene("Game", [](Scene&) {});
    engine.StartWithScene("Game");
    Ostrivale::Game::RegisterGroundColorsTemplates(engine.GetTemplates());
    for (const char* name : {"GroundParticlesSimple", "GroundParticlesDrill", "GroundParticlesDouble"}) {
        SceneObject* root = engine.Instantiate(name);
        ASSERT_TRUE(root) << name;
        auto* e = root->GetComponent<GroundParticles>();
        ASSERT_TRUE(e) << name;
        EXPECT_GT(e->StartBurstCount(), 0) << name;
        e->Run(1.0f, Light, Dark);
        EXPECT_TRUE(e->IsRun()) << name;
        // Twelve frames make 1.2 s, so a template whose last system lives longer than that fails
        // here.
        engine.RunFrames(12, 0.1f);
        EXPECT_FALSE(e->IsRun()) << name;
    }
}
