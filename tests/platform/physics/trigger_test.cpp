/*
 * Moves bodies into, through and out of triggers and solid colliders and checks which enter, stay
 * and exit events are raised, on which side and in what order. Handlers append a line to a journal
 * as they are called, and the tests compare that journal after a known number of steps, so a
 * missing, repeated or misplaced event fails. The order in which colliders are made matters in
 * several tests, because it decides which side of a pair hears first. Bodies are placed either by
 * velocity or by setting the Transform, and events are expected only once steps have run.
 */
#include "physics_fixture.h"
#include "platform/physics/character_controller.h"

using namespace physics_test;

namespace {

struct TriggerTest : PhysicsFixture {
    std::vector<std::string> journal;
    Connections connections;

    void record(Collider& c, const std::string& tag) {
        // The tag is captured by copy because the handler outlives this call.
        connections += c.TriggerEntered.Subscribe([this, tag](Collider& o) { journal.push_back(tag + " enter " + o.Name()); });
        connections += c.TriggerExited.Subscribe([this, tag](Collider& o) { journal.push_back(tag + " exit " + o.Name()); });
    }
};

}  // namespace

TEST_F(TriggerTest, ABodyPassingThroughRaisesEnterThenExitOnBothSides) {
    auto& zone = box("zone", Vector3(0.0f), Vector3(1.0f), true);
    RigidBody& body = ball("ball", Vector3(-3.0f, 0.0f, 0.0f), 0.2f);
    body.SetUseGravity(false);
    // Touching lasts from x = -0.7 to 0.7, the zone's half width plus the radius. At speed 5 that
    // is 0.28 s or about 14 steps, well over the stays required, and after two seconds an
    // unhindered ball is near x = 7.
    body.SetVelocity(Vector3(5.0f, 0.0f, 0.0f));
    record(zone, "zone");
    record(*body.GetComponent<Collider>(), "ball");
    int stays = 0;
    connections += zone.TriggerStayed.Subscribe([&](Collider&) { ++stays; });

    steps(100);
    // For both events the zone, made first, hears before the ball.
    EXPECT_EQ(journal, (std::vector<std::string>{"zone enter ball", "ball enter zone", "zone exit ball", "ball exit zone"}));
    EXPECT_GT(stays, 3);
    EXPECT_GT(body.GetTransform().Position().x, 3.0f) << "a trigger does not stop what passes";
}

TEST_F(TriggerTest, AKinematicBodyMovedByCodeEntersAndLeaves) {
    auto& zone = box("zone", Vector3(0.0f), Vector3(2.0f), true);
    RigidBody& mover = ball("mover", Vector3(5.0f, 0.0f, 0.0f));
    mover.SetKinematic(true);
    record(zone, "zone");
    // Steps run while the mover is still outside, so the enter below comes from the move and not
    // from the mover's creation.
    steps(2);
    mover.GetTransform().SetPosition(Vector3(0.5f, 0.0f, 0.0f));
    steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone enter mover"}));
    mover.GetTransform().SetPosition(Vector3(-5.0f, 0.0f, 0.0f));
    steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone enter mover", "zone exit mover"}));
}

TEST_F(TriggerTest, StaticCollidersInsideATriggerRaiseNothing) {
    auto& zone = box("zone", Vector3(0.0f), Vector3(2.0f), true);
    // Neither box has a body, and two resting colliders make no pair even though they overlap.
    box("rock", Vector3(0.0f), Vector3(0.5f));
    record(zone, "zone");
    steps(5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, LayersThatDoNotCollideRaiseNoTriggerEvents) {
    // The layer is barred from itself, so both the zone and the ball have to be on it for the pair
    // to be left out.
    physics.SetLayersCollide(2, 2, false);
    auto& zone = box("zone", Vector3(0.0f), Vector3(2.0f), true);
    zone.Object().SetLayer(2);
    RigidBody& body = ball("ball", Vector3(0.0f), 0.2f);
    body.SetUseGravity(false);
    body.Object().SetLayer(2);
    record(zone, "zone");
    steps(5);
    EXPECT_TRUE(journal.empty());
}

TEST_F(TriggerTest, ADestroyedColliderLeavesWithoutAnExit) {
    auto& zone = box("zone", Vector3(0.0f), Vector3(2.0f), true);
    RigidBody& body = ball("ball", Vector3(0.0f), 0.2f);
    body.SetUseGravity(false);
    record(zone, "zone");
    steps(2);
    // The ball is inside the zone when it goes. Code that counts enters against exits must
    // therefore not rely on an exit for destroyed colliders.
    engine.Destroy(body.Object());
    steps(3);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone enter ball"}));
}

TEST_F(TriggerTest, SolidContactsRaiseCollisionEnterAndExit) {
    auto& floor = box("floor", Vector3(0.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    RigidBody& body = ball("ball", Vector3(0.0f, 1.0f, 0.0f));
    std::vector<std::string> seen;
    connections += floor.CollisionEntered.Subscribe([&](const Collision& c) {
        seen.push_back("enter " + c.other->Name());
        // Seen from the floor the normal points away from the ball, down into the floor.
        EXPECT_NEAR(c.normal.y, -1.0f, 1e-3f);
        // A fall of 0.75 reaches a speed of only about 3.8, so anything near 10 would be a wrong
        // relative velocity.
        EXPECT_GT(c.relativeVelocity.y, -10.0f);
    });
    connections += floor.CollisionExited.Subscribe([&](const Collision& c) { seen.push_back("exit " + c.other->Name()); });
    steps(60);
    // The ball lands after about 0.4 s of the 1.2 s run; a single enter means that resting contact
    // is not reported as new touches.
    EXPECT_EQ(seen, (std::vector<std::string>{"enter ball"}));
    body.GetTransform().SetPosition(Vector3(0.0f, 5.0f, 0.0f));
    steps(3);
    EXPECT_EQ(seen, (std::vector<std::string>{"enter ball", "exit ball"}));
}

TEST_F(TriggerTest, AHandlerThatTakesTheOtherColliderLeavesNothingForLaterHandlers) {
    // The hero's first handler takes the coin it touches (as coins will be collected); its
    // second handler and the coin's own handlers run after that. One coin is made before
    // the hero and one after it, so each side is the first to hear of the touch once.
    enum class Take { DestroyNow, DestroyAtFrameEnd, Deactivate };
    // The ways of taking a coin must all give the same journal; they differ only in whether the
    // coin object still exists afterwards.
    for (const Take take : {Take::DestroyNow, Take::DestroyAtFrameEnd, Take::Deactivate}) {
        SCOPED_TRACE(static_cast<int>(take));
        journal.clear();
        connections.Clear();
        auto& before = box("coin1", Vector3(0.0f), Vector3(1.0f), true);
        RigidBody& hero = ball("hero", Vector3(0.0f), 0.2f);
        hero.SetUseGravity(false);
        auto& after = box("coin2", Vector3(0.0f), Vector3(1.0f), true);
        // The hero and both coins overlap at the origin, so a single step finds both touches.
        Collider& heroCollider = *hero.Object().GetComponent<Collider>();
        connections += heroCollider.TriggerEntered.Subscribe([&](Collider& coin) {
            journal.push_back("hero took " + coin.Name());
            switch (take) {
                case Take::DestroyNow: engine.DestroyImmediate(coin.Object()); break;
                case Take::DestroyAtFrameEnd: engine.Destroy(coin.Object()); break;
                case Take::Deactivate: coin.Object().SetActive(false); break;
            }
        });
        connections += heroCollider.TriggerEntered.Subscribe([&](Collider& coin) { journal.push_back("hero saw " + coin.Name()); });
        // The casts give the braced list one element type, the base class both handlers subscribe
        // through.
        for (Collider* coin : {static_cast<Collider*>(&before), static_cast<Collider*>(&after)})
            connections += coin->TriggerEntered.Subscribe([this, coin](Collider& other) {
                journal.push_back(coin->Name() + " felt " + other.Name());
            });
        // Weak handles let the test ask later whether a coin still exists without touching a
        // destroyed object.
        const Weak<SceneObject> first(&before.Object()), second(&after.Object());
        steps(1);
        // coin1 is older than the hero, so it hears first and is then taken. For coin2 the hero
        // hears first and takes it, so coin2 never says it felt anything. The hero's second
        // handler still runs and can still read the coin's name, even after DestroyImmediate.
        EXPECT_EQ(journal, (std::vector<std::string>{"coin1 felt hero", "hero took coin1", "hero saw coin1", "hero took coin2",
                                                     "hero saw coin2"}));
        steps(3);
        EXPECT_EQ(journal.size(), 5u) << "nothing more is heard of a coin once it is taken";
        // Deactivating leaves the object alive, so only the two destroying variants let the
        // handles expire.
        EXPECT_EQ(first.Expired(), take != Take::Deactivate);
        EXPECT_EQ(second.Expired(), take != Take::Deactivate);
        connections.Clear();
        engine.DestroyImmediate(hero.Object());
        // Only the deactivated coins are still there; left in place, they would stay in the scene
        // during later tests of this loop.
        if (SceneObject* o = first.Get()) engine.DestroyImmediate(*o);
        if (SceneObject* o = second.Get()) engine.DestroyImmediate(*o);
        steps(1);
    }
}

TEST_F(TriggerTest, ResolvesPairsWhicheverSideJoinsTheWorldFirst) {
    // Resting colliders made while nothing moves (a whole island of them, stacked where they
    // are made and only then placed) pair with what moves once it comes, and those made
    // while something moves pair with it at once; a character controller moves too.
    record(box("early", Vector3(0.0f), Vector3(1.0f), true), "early");
    // Made on top of the early box and moved before any step, so it must pair where it ends up,
    // not where it was made.
    box("stacked", Vector3(0.0f), Vector3(1.0f), true).GetTransform().SetPosition(Vector3(10.0f, 0.0f, 0.0f));
    steps(1);
    // The mover also lies in the stacked box, but nobody listens to that one, so only the late
    // zone shows in the journal.
    RigidBody& mover = ball("mover", Vector3(10.0f, 0.0f, 0.0f));
    mover.SetKinematic(true);
    record(box("late", Vector3(10.0f, 0.0f, 0.0f), Vector3(1.0f), true), "late");
    steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"late enter mover"}));
    // Jumping from x = 10 to 0 enters early and leaves late within one step, and the enter is told
    // first.
    mover.GetTransform().SetPosition(Vector3(0.0f));
    steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"late enter mover", "early enter mover", "late exit mover"}));

    journal.clear();
    // The journal is cleared before the mover goes, so an exit raised by destroying it would show
    // in the final comparison.
    engine.DestroyImmediate(mover.Object());
    // No RigidBody is added here: the controller alone has to count as something that moves.
    object("walker", Vector3(-10.0f, 0.0f, 0.0f)).AddComponent<CharacterController>();
    record(box("beside the walker", Vector3(-10.0f, 0.5f, 0.0f), Vector3(2.0f), true), "walker's");
    steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"walker's enter walker"}));
}

TEST_F(TriggerTest, AChangedLayerMatrixHoldsForPairsMadeBeforeAndAfterIt) {
    auto& zone = box("zone", Vector3(0.0f), Vector3(2.0f), true);
    zone.Object().SetLayer(2);
    record(zone, "zone");
    physics.SetLayersCollide(2, 3, false);   // nothing moves yet
    RigidBody& mover = ball("mover", Vector3(0.0f));
    mover.SetKinematic(true);
    mover.Object().SetLayer(3);
    steps(2);
    EXPECT_TRUE(journal.empty());
    physics.SetLayersCollide(2, 3, true);    // the mover is in the world
    steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone enter mover"}));
    // The mover has not moved, yet barring the layers ends the touch and the zone hears an exit.
    physics.SetLayersCollide(2, 3, false);   // the pair is dropped where it stands
    steps(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"zone enter mover", "zone exit mover"}));
    // Leaving for real must not raise a second exit, since the pair is already gone.
    mover.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    steps(2);
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(TriggerTest, AStepRaisesItsEntersBeforeItsExitsAndAnExitTellsOfTheLastTouch) {
    // The zone the mover leaves joined the world first, so its pair comes first by the colliders'
    // order; what the step found touching is told of first all the same.
    record(box("left", Vector3(0.0f), Vector3(1.0f), true), "left");
    record(box("entered", Vector3(5.0f, 0.0f, 0.0f), Vector3(1.0f), true), "entered");
    auto& floor = box("floor", Vector3(20.0f, -0.5f, 0.0f), Vector3(10.0f, 1.0f, 10.0f));
    RigidBody& mover = ball("mover", Vector3(0.0f));
    mover.SetKinematic(true);
    // Collisions are kept by value because they are examined after the handler has returned.
    std::vector<Collision> exits;
    connections += floor.CollisionExited.Subscribe([&](const Collision& c) { exits.push_back(c); });
    connections += floor.CollisionEntered.Subscribe([&](const Collision& c) { journal.push_back("floor enter " + c.other->Name()); });
    steps(2);
    // A single step both leaves one zone and enters the other, which puts the two events into the
    // same round.
    mover.GetTransform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
    steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"left enter mover", "entered enter mover", "left exit mover"}));

    // Pressed into the floor at two depths, then lifted off: the exit tells of the second.
    journal.clear();
    // The floor's top is at y = 0 and the mover's radius is 0.25, so it sinks in by 0.15 here and
    // by 0.05 at the next position. Being kinematic, it is not pushed out.
    mover.GetTransform().SetPosition(Vector3(20.0f, 0.1f, 0.0f));
    steps(2);
    // The mover stays in touch while it shifts from x = 20 to 21, so no second enter is raised,
    // but the contact point moves with it.
    mover.GetTransform().SetPosition(Vector3(21.0f, 0.2f, 0.0f));
    steps(2);
    mover.GetTransform().SetPosition(Vector3(20.0f, 5.0f, 0.0f));
    steps(1);
    EXPECT_EQ(journal, (std::vector<std::string>{"floor enter mover", "entered exit mover"}));
    ASSERT_EQ(exits.size(), 1u);
    EXPECT_EQ(exits[0].other.Get(), mover.Object().GetComponent<Collider>());
    // An x of 20 here would mean that the exit still carried the first contact, or the position it
    // was lifted to.
    EXPECT_NEAR(exits[0].point.x, 21.0f, 0.01f);
    EXPECT_NEAR(exits[0].normal.y, -1.0f, 1e-3f);
}
