/*
 * Walks a capsule character over small built scenes and checks where it ends up and which events
 * it raised. Each test lays its ground and boxes, places the character with hero(), sets the
 * shared stick input and advances the world with steps(). Fifty steps make one second, so at the
 * speed of 2 set in hero() a free walk covers 0.04 units per step, and the expected positions
 * follow from that. Landings and jumps gather in the fixture's vectors, so a test that counts only
 * later ones clears them first.
 */
#include "physics_fixture.h"

#include "platform/physics/character_controller.h"

using namespace physics_test;

namespace {

// Holds its values until a test changes them: a jump left true is still pressed on the next step.
struct StickInput final : CharacterInput {
    Vector2 amount{0.0f};
    bool jump = false;
    float GetHorizontalMovementInput() override { return amount.x; }
    float GetVerticalMovementInput() override { return amount.y; }
    bool IsJumpKeyPressed() override { return jump; }
};

// Flat for x below 1, then rising 0.5 per unit (about 27 degrees).
std::shared_ptr<Mesh> SlopeMesh() {
    auto mesh = GridMesh(40, 10.0f);
    std::vector<Vector3> vertices = mesh->Vertices();
    // The height is clamped at 0, so x = -2 stays flat while x = 3 rises to 1.
    for (Vector3& v : vertices) v.y = std::max(0.0f, (v.x - 1.0f) * 0.5f);
    mesh->SetVertices(vertices);
    return mesh;
}

struct ControllerTest : PhysicsFixture {
    StickInput input;
    std::vector<Vector3> landings, jumps;
    // Declared after the vectors its handlers write to, so it is destroyed before them.
    Connections connections;

    CharacterController& hero(const Vector3& position) {
        auto& controller = object("hero", position).AddComponent<CharacterController>();
        // The controller is given the address of the fixture's input, so a test can change the
        // stick after this call and the character follows.
        controller.SetInput(&input);
        controller.SetMovementSpeed(2.0f);
        connections += controller.Landed.Subscribe([this](const Vector3& v) { landings.push_back(v); });
        connections += controller.Jumped.Subscribe([this](const Vector3& v) { jumps.push_back(v); });
        return controller;
    }
};

}  // namespace

TEST_F(ControllerTest, FallsLandsOnceAndReportsTheLandingVelocity) {
    meshGround(GridMesh(10, 10.0f));
    CharacterController& c = hero(Vector3(0.0f, 2.0f, 0.0f));
    steps(100);
    ASSERT_EQ(landings.size(), 1u);
    // Downward velocity is negative; the event must carry the speed of the fall, not the zero left
    // after it.
    EXPECT_LT(landings[0].y, -5.0f);
    EXPECT_TRUE(c.IsGrounded());
    EXPECT_NEAR(c.GetTransform().Position().y, 0.0f, 0.05f);
    EXPECT_NEAR(glm::length(c.Velocity()), 0.0f, 1e-3f);
}

TEST_F(ControllerTest, WalksUpASlopeTurningTowardWhereItWalks) {
    meshGround(SlopeMesh());
    // Starts 0.1 above the ground, so the first ten steps bring the one landing that is counted at
    // the end.
    CharacterController& c = hero(Vector3(-2.0f, 0.1f, 0.0f));
    steps(10);
    input.amount = Vector2(1.0f, 0.0f);
    steps(100);   // two seconds at 2 units per second
    const Vector3 p = c.GetTransform().Position();
    EXPECT_NEAR(p.x, 2.0f, 0.25f);
    // On the slope the capsule's round bottom touches uphill of its axis: its origin rests
    // r (1 / cos a - 1) above the ground, 0.035 here.
    EXPECT_NEAR(p.y, std::max(0.0f, (p.x - 1.0f) * 0.5f) + 0.035f, 0.03f) << "stays on the ground";
    EXPECT_TRUE(c.IsGrounded());
    const Vector3 forward = c.GetTransform().Forward();
    EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
    EXPECT_GT(c.Velocity().y, 0.5f) << "climbing";
    EXPECT_EQ(landings.size(), 1u) << "walking up the slope is no landing";
}

TEST_F(ControllerTest, WalksOffALedgeFallsAndLandsBelow) {
    // The ledge spans x from -4 to 0 with its top at 1, so the character leaves it after about 25
    // steps and falls 2 units.
    box("ledge", Vector3(-2.0f, 0.5f, 0.0f), Vector3(4.0f, 1.0f, 4.0f));
    meshGround(GridMesh(10, 20.0f), Vector3(0.0f, -1.0f, 0.0f));
    CharacterController& c = hero(Vector3(-1.0f, 1.0f, 0.0f));
    steps(5);
    // Settling on the ledge may count as a landing; only the one below is wanted.
    landings.clear();
    input.amount = Vector2(1.0f, 0.0f);
    steps(60);
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_NEAR(c.GetTransform().Position().y, -1.0f, 0.05f);
}

TEST_F(ControllerTest, StepsOverSmallBumpsButNotOverWalls) {
    meshGround(GridMesh(10, 20.0f));
    box("bump", Vector3(1.0f, 0.1f, 0.0f), Vector3(0.4f, 0.2f, 4.0f));
    box("wall", Vector3(4.0f, 1.0f, 0.0f), Vector3(0.4f, 2.0f, 20.0f));
    CharacterController& c = hero(Vector3(0.0f, 0.0f, 0.0f));
    input.amount = Vector2(1.0f, 0.0f);
    // Far enough for 6 units unhindered, so only the wall, whose near face is at 3.8, can hold x
    // below that.
    steps(150);
    const Vector3 p = c.GetTransform().Position();
    EXPECT_GT(p.x, 3.0f) << "went over the bump";
    EXPECT_LT(p.x, 3.8f - c.Radius() + 0.05f) << "stopped at the wall";
}

TEST_F(ControllerTest, SlidesAlongAWallWhenWalkingIntoItAtAnAngle) {
    meshGround(GridMesh(10, 20.0f));
    box("wall", Vector3(1.0f, 1.0f, 0.0f), Vector3(0.4f, 2.0f, 20.0f));
    CharacterController& c = hero(Vector3(0.0f, 0.0f, 0.0f));
    input.amount = Vector2(1.0f, 1.0f);   // cut to length 1: half along the wall
    steps(100);
    const Vector3 p = c.GetTransform().Position();
    EXPECT_LT(p.x, 0.8f - c.Radius() + 0.05f);
    // Each axis gets about 0.71 of the speed, some 2.8 units along z in two seconds; a character
    // that stuck to the wall would fall short of 1.
    EXPECT_GT(p.z, 1.0f);
}

TEST_F(ControllerTest, JumpsFromTheGroundAndLandsAgain) {
    meshGround(GridMesh(10, 10.0f));
    CharacterController& c = hero(Vector3(0.0f, 0.0f, 0.0f));
    steps(5);
    landings.clear();
    input.jump = true;
    steps(1);
    // Released after a single step, or the character would jump again on landing and spoil the
    // counts.
    input.jump = false;
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_FLOAT_EQ(jumps[0].y, c.JumpSpeed());
    EXPECT_FALSE(c.IsGrounded());
    steps(60);
    EXPECT_EQ(landings.size(), 1u);
    EXPECT_TRUE(c.IsGrounded());
}

TEST_F(ControllerTest, InputIsReadInTheReferenceFrame) {
    meshGround(GridMesh(10, 20.0f));
    SceneObject& camera = object("camera");
    camera.GetTransform().SetEulerAngles(Vector3(30.0f, 90.0f, 0.0f));   // looking down along +x
    CharacterController& c = hero(Vector3(0.0f, 0.0f, 0.0f));
    c.SetMovementReference(&camera.GetTransform());
    input.amount = Vector2(0.0f, 1.0f);
    steps(50);
    const Vector3 p = c.GetTransform().Position();
    // The camera's downward tilt must not slow the walk: using only the level part of its forward,
    // cos 30 of 2 units, would give 1.73 and fail.
    EXPECT_NEAR(p.x, 2.0f, 0.1f);
    EXPECT_NEAR(p.z, 0.0f, 0.01f);
}

TEST_F(ControllerTest, TriggersSeeTheControllerWalkInAndOut) {
    meshGround(GridMesh(10, 20.0f));
    auto& zone = box("stall zone", Vector3(2.0f, 0.5f, 0.0f), Vector3(1.0f), true);
    std::vector<std::string> seen;
    connections += zone.TriggerEntered.Subscribe([&](Collider& o) { seen.push_back("in " + o.Name()); });
    connections += zone.TriggerExited.Subscribe([&](Collider& o) { seen.push_back("out " + o.Name()); });
    CharacterController& c = hero(Vector3(0.0f, 0.0f, 0.0f));
    input.amount = Vector2(1.0f, 0.0f);
    steps(150);
    EXPECT_GT(c.GetTransform().Position().x, 4.0f) << "a trigger does not block";
    EXPECT_EQ(seen, (std::vector<std::string>{"in hero", "out hero"}));
}

namespace {

// Flat ground at 0 with a round pit of radius 0.8 whose floor lies 1 down and whose wall
// is steeper than the slope limit: a hole as a shovel leaves it.
std::shared_ptr<Mesh> PitMesh() {
    auto mesh = GridMesh(80, 8.0f);
    std::vector<Vector3> vertices = mesh->Vertices();
    for (Vector3& v : vertices) {
        const float d = std::hypot(v.x, v.z);
        // The wall drops 4 per unit, about 76 degrees: at d = 0.7 the depth is 0.4, and from d =
        // 0.55 inward the floor is level at -1.
        v.y = -std::clamp((0.8f - d) * 4.0f, 0.0f, 1.0f);
    }
    mesh->SetVertices(vertices);
    return mesh;
}

}  // namespace

TEST_F(ControllerTest, WalksOutOfAPitDeeperThanItsStepAndSteeperThanItsSlopeLimit) {
    meshGround(PitMesh());
    CharacterController& c = hero(Vector3(0.0f, -0.9f, 0.0f));
    steps(30);
    // Without this check a character that never reached the floor could pass the test without
    // climbing the full wall.
    ASSERT_LT(c.GetTransform().Position().y, -0.9f) << "it stands on the pit's floor";
    input.amount = Vector2(1.0f, 0.0f);
    steps(75);   // a second and a half at 2 units per second
    const Vector3 p = c.GetTransform().Position();
    EXPECT_GT(p.x, 1.5f) << "out of the pit";
    // Three units is the most it can walk in this time, so a larger x would mean it was flung out.
    EXPECT_LT(p.x, 3.5f) << "still on the ground";
    EXPECT_NEAR(p.y, 0.0f, 0.05f);
    EXPECT_TRUE(c.IsGrounded());
}

TEST_F(ControllerTest, ACapsuleStartedInsideABoxIsPushedOutAndWalksOn) {
    meshGround(GridMesh(10, 20.0f));
    box("block", Vector3(0.45f, 0.5f, 0.0f), Vector3(0.4f, 1.0f, 4.0f));
    CharacterController& c = hero(Vector3(0.0f, 0.0f, 0.0f));   // its radius reaches into the block
    // The stick points only along z, so any movement in x comes from being pushed out of the
    // block, whose near face is at 0.25.
    input.amount = Vector2(0.0f, 1.0f);
    steps(50);
    const Vector3 p = c.GetTransform().Position();
    EXPECT_LT(p.x, 0.25f - c.Radius() + 0.05f) << "out of the block";
    EXPECT_GT(p.z, 1.5f) << "and walking along it";
}
