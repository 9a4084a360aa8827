// One gem through its states: buried, dug out, its moment of physics, the pick-up, the
// flight to the backpack, and every way back to the pool.
#include "gem_scene.h"

#include "platform/mesh/mesh_renderer.h"
#include "platform/runtime/log.h"

namespace Ostrivale::Game::Testing {
namespace {

using State = Gem::GemState;

// Without a manager nobody else drives the gems here, so the tests call UpdateForUnderGroundState
// and UpdateForDynamicPhysics themselves, and step the engine for physics, timers and flights.
class GemTest : public GemScene {
protected:
    void SetUp() override {
        start(/*withManager=*/false);
        // Adds up the amounts rather than counting signals, so a doubled amount shows up as well
        // as a doubled signal.
        connections += bus().Subscribe<Signals::SignalCollectedGems>(
            [this](const Signals::SignalCollectedGems& s) { collected += s.Amount; });
    }
    // A gem lying in the open after its physics moment, on a floor at -1.
    Gem& dugOutGem(platform::Vector3 at = {0.0f, -0.85f, 0.0f}) {
        // Only x and z come from the argument. The surface stays at -1, so a caller has to keep y
        // near -0.85 for the gem to lie just above it.
        groundSlab({at.x, 0, at.z}, -1.0f, 3.0f);
        Gem& gem = looseGem();
        gem.Activate(at);
        gem.UpdateForUnderGroundState();
        EXPECT_EQ(gem.State(), State::DynamicPhysics);
        // The extra 0.05 s carries the gem past the end of its moment. The state remains
        // DynamicPhysics afterwards, and from then on UpdateForDynamicPhysics may start a pick-up.
        run(Gem::PhysicsMomentSeconds + 0.05f);
        return gem;
    }

    int collected = 0;
    // Declared after collected, which the subscribed lambda writes, so it is destroyed before it.
    platform::Connections connections;
};

TEST_F(GemTest, StaysBuriedUnderUntouchedGroundAndPopsOnceTheHoleIsBelowIt) {
    platform::SceneObject& top = groundSlab({0, 0, 0}, 0.0f, 3.0f);
    Gem& gem = looseGem();
    gem.Activate({0.0f, -0.85f, 0.0f});
    // The surface at 0 is 0.85 above the gem, so repeated checks must neither free it nor set the
    // flag.
    for (int i = 0; i < 3; ++i) gem.UpdateForUnderGroundState();
    EXPECT_EQ(gem.State(), State::UnderGround);
    EXPECT_FALSE(gem.StartDiggingFlag());

    // Dug: the surface now lies under the gem, clear of its sensor.
    top.GetTransform().SetPosition({0.0f, -1.4f, 0.0f});   // its top face at -1.2
    // A frame passes between moving the slab and the next check. The new surface is 0.35 under the
    // gem's centre.
    engine.StepFrame(Frame);
    gem.UpdateForUnderGroundState();
    EXPECT_TRUE(gem.StartDiggingFlag());
    EXPECT_EQ(gem.State(), State::DynamicPhysics);
    run(Gem::PhysicsMomentSeconds + 0.05f);
    EXPECT_LT(gem.GetTransform().Position().y, -0.9f) << "it fell towards the floor of the hole";
    const float rested = gem.GetTransform().Position().y;
    // Half a second more at the same height, within float rounding, rules out slow settling as
    // well as a further fall.
    run(0.5f);
    EXPECT_FLOAT_EQ(gem.GetTransform().Position().y, rested) << "physics ends after its moment";
}

// Leaving the ground takes two conditions: the ray must pass, which sets the flag, and nothing may
// touch the sensor. With the surface only 0.05 under the gem's centre the first holds and the
// second does not, so flag and state are checked separately.
TEST_F(GemTest, GroundTouchingTheSensorKeepsTheGemBuriedAfterTheRayPassed) {
    groundSlab({0, 0, 0}, -0.9f, 3.0f);   // just below the gem, inside its sensor
    Gem& gem = looseGem();
    gem.Activate({0.0f, -0.85f, 0.0f});
    engine.StepFrame(Frame);
    gem.UpdateForUnderGroundState();
    EXPECT_TRUE(gem.StartDiggingFlag());
    EXPECT_EQ(gem.State(), State::UnderGround);
}

TEST_F(GemTest, AReusedGemFindsTheGroundOverItAgain) {
    // First burial in dug ground: the ray passes and the gem pops.
    groundSlab({0, 0, 0}, -1.2f);
    Gem& gem = looseGem();
    gem.Activate({0.0f, -0.85f, 0.0f});
    engine.StepFrame(Frame);
    gem.UpdateForUnderGroundState();
    ASSERT_EQ(gem.State(), State::DynamicPhysics);
    gem.HideInPool();

    // Reused under untouched ground elsewhere: no surface below it, none touching it.
    groundSlab({5, 0, 0}, 0.0f);
    gem.Activate({5.0f, -0.85f, 0.0f});
    // Activate has to start with a cleared flag. One left over from the first burial would count
    // as a passed ray, and with nothing touching the sensor the gem would pop out under untouched
    // ground.
    EXPECT_FALSE(gem.StartDiggingFlag());
    engine.StepFrame(Frame);
    gem.UpdateForUnderGroundState();
    EXPECT_EQ(gem.State(), State::UnderGround);
}

TEST_F(GemTest, IgnoresTheHeroDuringItsPhysicsMoment) {
    groundSlab({0, 0, 0}, -1.0f, 3.0f);
    spawnHero({0, -1, 0});
    Gem& gem = looseGem();
    gem.Activate({0.0f, -0.85f, 0.0f});
    gem.UpdateForUnderGroundState();
    // The hero stands within reach all along and the gem is updated every frame, so an early
    // pick-up would be caught. The stepped time can exceed the loop's bound by up to one Frame,
    // which the 0.05 s margin has to cover.
    for (float t = 0; t < Gem::PhysicsMomentSeconds - 0.05f; t += Frame) {
        gem.UpdateForDynamicPhysics();
        engine.StepFrame(Frame);
    }
    EXPECT_EQ(gem.State(), State::DynamicPhysics);
    run(0.1f);
    gem.UpdateForDynamicPhysics();
    EXPECT_EQ(gem.State(), State::FlyToBackpack);
    // The place in the backpack is taken when the flight starts, not when it ends.
    EXPECT_EQ(backpack->reserved.size(), 1u);
}

TEST_F(GemTest, PickUpRadiusOnTheFlatWithAndWithoutMagnet) {
    struct Case {
        bool magnet;
        float dx;
        float heroHeight;
        bool flies;
    };
    const Case cases[] = {
        {false, 0.9f, 0.0f, true}, {false, 1.1f, 0.0f, false}, {false, 0.5f, 6.0f, true},
        {true, 3.0f, 0.0f, true},  {true, 3.0f, -4.0f, true},  {true, 4.1f, 0.0f, false},
    };
    spawnHero({100, 0, 100});
    float x = 0.0f;
    for (const Case& c : cases) {   // the magnet cases come last: the booster stays on
        if (c.magnet) launch(BoosterTag::Magnet);
        // Ten units between cases keep the hero, still standing where the previous case left him,
        // at least 7 away from the next gem while it is dug out.
        x += 10.0f;
        Gem& gem = dugOutGem({x, -0.85f, 0.0f});
        // Read after the physics moment, since the gem may have shifted and dx is measured from
        // where it really lies.
        const platform::Vector3 at = gem.GetTransform().Position();
        moveHero({at.x + c.dx, c.heroHeight, at.z});
        gem.UpdateForDynamicPhysics();
        EXPECT_EQ(gem.State() == State::FlyToBackpack, c.flies) << "magnet " << c.magnet << " at " << c.dx;
        // Ends a started flight and gives its reservation back, so neither reaches into the next
        // case.
        gem.HideInPool();
    }
}

// A refusal leaves the state alone, so the gem simply asks again at the next update. Each obstacle
// is tried by itself: the load is cleared before the permission is withdrawn.
TEST_F(GemTest, FullOrClosedBackpackLeavesTheGemWaiting) {
    Gem& gem = dugOutGem();
    spawnHero(gem.GetTransform().Position());
    backpack->carried = backpack->capacity;
    gem.UpdateForDynamicPhysics();
    EXPECT_EQ(gem.State(), State::DynamicPhysics);
    backpack->carried = 0;
    backpack->allowed = false;
    gem.UpdateForDynamicPhysics();
    EXPECT_EQ(gem.State(), State::DynamicPhysics);
    backpack->allowed = true;
    gem.UpdateForDynamicPhysics();
    EXPECT_EQ(gem.State(), State::FlyToBackpack);
}

TEST_F(GemTest, TheFlightEndsWhereTheBackpackIsOnArrival) {
    Gem& gem = dugOutGem();
    HeroFacade& hero = spawnHero(gem.GetTransform().Position());
    gem.UpdateForDynamicPhysics();
    ASSERT_EQ(gem.State(), State::FlyToBackpack);
    platform::Vector3 last{};
    for (float t = 0; t < Gem::FlightSeconds + 0.1f; t += Frame) {
        hero.GetTransform().Translate({2.0f * Frame, 0, 0});   // the hero walks on
        // Recorded only during the flight, because on arrival the gem goes back to the pool and
        // its position no longer tells where the flight ended.
        if (gem.State() == State::FlyToBackpack) last = gem.GetTransform().Position();
        engine.StepFrame(Frame);
    }
    EXPECT_EQ(gem.State(), State::InPool);
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(backpack->reserved.empty()) << "the reservation ends on arrival";
    EXPECT_EQ(progress->GemProgress().TotatGems(), 0) << "counting belongs to the gem manager";
    EXPECT_GT(last.x, 1.0f) << "the end followed the hero";
}

TEST_F(GemTest, BackToThePoolMidFlightReleasesTheReservationAndCollectsNothing) {
    Gem& gem = dugOutGem();
    spawnHero(gem.GetTransform().Position());
    gem.UpdateForDynamicPhysics();
    run(Gem::FlightSeconds / 2);
    ASSERT_EQ(backpack->reserved.size(), 1u);
    gem.HideInPool();
    EXPECT_TRUE(backpack->reserved.empty());
    // A whole flight time more, so an arrival still pending from the cancelled flight would have
    // come due and been counted.
    run(Gem::FlightSeconds);
    EXPECT_EQ(collected, 0);
    EXPECT_FALSE(gem.Object().ActiveSelf());
}

TEST_F(GemTest, AFlightThatLosesTheHeroEndsInThePool) {
    Gem& gem = dugOutGem();
    HeroFacade& hero = spawnHero(gem.GetTransform().Position());
    gem.UpdateForDynamicPhysics();
    run(Gem::FlightSeconds / 3);
    engine.Destroy(hero.Object());
    run(Gem::FlightSeconds);
    EXPECT_EQ(gem.State(), State::InPool);
    EXPECT_EQ(collected, 0);
}

TEST_F(GemTest, APendingPhysicsMomentIsDroppedWithTheBurial) {
    groundSlab({0, 0, 0}, -1.0f, 3.0f);
    Gem& gem = looseGem();
    gem.Activate({0.0f, -0.85f, 0.0f});
    gem.UpdateForUnderGroundState();
    ASSERT_EQ(gem.State(), State::DynamicPhysics);
    gem.HideInPool();
    gem.Activate({0.0f, -0.85f, 0.0f});   // buried again before the moment ended
    auto* renderer = gem.Object().GetComponentInChildren<platform::MeshRenderer>();
    const auto buried = renderer->SharedMaterial();
    run(Gem::PhysicsMomentSeconds + 0.2f);
    // The state alone would prove little about the old timer, since the end of a moment does not
    // change the state, as dugOutGem shows. The material is therefore compared too.
    EXPECT_EQ(renderer->SharedMaterial(), buried) << "the old moment's end never ran";
    EXPECT_EQ(gem.State(), State::UnderGround);
}

TEST_F(GemTest, ALevelWithoutARowMakesNoGem) {
    platform::LogCapture log;
    platform::SceneObject* object = engine.Instantiate("Gem");
    Gem* gem = object->GetComponent<Gem>();
    // Level 7 has no row, so Create reports failure by its result and one logged error, and the
    // gem stays unmade.
    EXPECT_FALSE(factory().Create(*gem, 7, GemManager::GemSize, nullptr));
    EXPECT_FALSE(gem->IsMade());
    EXPECT_EQ(log.Count("ERROR#GemLevel"), 1);
}

}  // namespace
}  // namespace Ostrivale::Game::Testing
