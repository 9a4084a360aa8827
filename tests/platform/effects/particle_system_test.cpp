/*
 * Tests that a particle system component records its settings and its play state so that they can
 * be read back. The fixture starts an empty scene and adds the component to an object there; the
 * tests then use its setters and getters directly, stepping frames only to move the clock.
 */
#include "platform/effects/particle_system.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {
struct ParticleSystemTest : ::testing::Test {
    Engine engine;
    ParticleSystem* ps = nullptr;
    void SetUp() override {
        engine.RegisterScene("Game", [](Scene&) {});
        engine.StartWithScene("Game");
        ps = &engine.ActiveScene()->CreateObject("dirt").AddComponent<ParticleSystem>();
    }
};
}  // namespace

TEST_F(ParticleSystemTest, RecordsBurstsColourAndLifetime) {
    ps->SetBursts({ParticleBurst::Fixed(0.0f, 10), ParticleBurst{0.5f, 2, 4}});
    ps->SetStartColor(ParticleStartColor::RandomBetweenTwoColors({1, 0, 0, 1}, {0, 0, 1, 1}));
    ps->SetStartLifetime({0.2f, 0.8f});
    EXPECT_EQ(ps->BurstCount(), 2);
    // Fixed(0.0f, 10) stores 10 as both the least and the greatest count.
    EXPECT_EQ(ps->GetBurst(0), (ParticleBurst{0.0f, 10, 10}));
    EXPECT_EQ(ps->GetBurst(1).maxCount, 4);
    EXPECT_EQ(ps->StartColor().mode, ParticleColorMode::TwoColors);
    EXPECT_EQ(ps->StartColor().colorMax, (Color{0, 0, 1, 1}));
    EXPECT_FLOAT_EQ(ps->StartLifetime().max, 0.8f);
}

TEST_F(ParticleSystemTest, AMissingBurstReadsEmptyAndIsNotWritten) {
    LogCapture log;
    EXPECT_EQ(ps->GetBurst(0), ParticleBurst{});
    ps->SetBurst(0, ParticleBurst::Fixed(0.0f, 3));
    // Writing to a missing index logs an error and does not grow the list.
    EXPECT_EQ(ps->BurstCount(), 0);
    EXPECT_TRUE(log.Contains("ERROR#ParticleSystem"));
}

TEST_F(ParticleSystemTest, PlayAndStopAreRecordedWithTheTimeOfPlay) {
    EXPECT_FALSE(ps->IsPlaying());
    engine.RunFrames(3, 0.25f);
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    // Three frames of 0.25 s give 0.75, and both values are exact in binary.
    EXPECT_DOUBLE_EQ(ps->PlayTime(), 0.75);
    ps->Stop();
    ps->Play();
    EXPECT_EQ(ps->PlayCount(), 2);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
}
