// A collider moved only by code against the ground's meshes: its contact points are found only
// while someone listens for its collision events, and nothing else the world does depends on them.
#include "physics_fixture.h"
#include "platform/physics/character_controller.h"

#include <cstring>
#include <string>
#include <vector>

using namespace physics_test;

namespace {

struct WalkInput final : CharacterInput {
    Vector2 amount{0.8f, 0.6f};
    float GetHorizontalMovementInput() override { return amount.x; }
    float GetVerticalMovementInput() override { return amount.y; }
    bool IsJumpKeyPressed() override { return false; }
};

// Ground of 3 x 3 mesh cells, a walker crossing several of them, and balls dropped on its way
// and beside it: the balls roll against the cells and the walker pushes into some of them.
struct Walk final : PhysicsFixture {
    void TestBody() override {}

    WalkInput input;
    CharacterController* walker = nullptr;
    std::vector<MeshCollider*> cells;
    std::vector<RigidBody*> balls;
    std::vector<std::string> journal;
    Connections connections;

    explicit Walk(int ballCount = 12) {
        for (int z = -1; z <= 1; ++z)
            for (int x = -1; x <= 1; ++x) cells.push_back(&meshGround(GridMesh(8, 4.0f), Vector3(4.0f * x, 0.0f, 4.0f * z)));
        walker = &object("walker", Vector3(-4.5f, 1.2f, -4.5f)).AddComponent<CharacterController>();
        walker->SetInput(&input);
        walker->SetMovementSpeed(3.0f);
        for (int i = 0; i < ballCount; ++i) {
            const float t = static_cast<float>(i);
            balls.push_back(&ball("ball" + std::to_string(i), Vector3(-4.0f + 0.7f * t, 0.5f + 0.3f * t, -4.2f + 0.55f * t), 0.3f));
            balls.back()->SetVelocity(Vector3(0.3f * (t - 6.0f), 0.0f, -0.2f * t));
        }
    }

    void listen(Collider& c) {
        connections += c.CollisionEntered.Subscribe([this, &c](const Collision& h) { journal.push_back(c.Name() + " enter " + h.other->Name()); });
        connections += c.CollisionExited.Subscribe([this, &c](const Collision& h) { journal.push_back(c.Name() + " exit " + h.other->Name()); });
    }

    std::vector<float> poses() const {
        std::vector<float> out;
        for (const RigidBody* b : balls) {
            const Vector3 p = b->GetTransform().Position();
            const Quaternion q = b->GetTransform().Rotation();
            const Vector3 v = b->Velocity();
            out.insert(out.end(), {p.x, p.y, p.z, q.w, q.x, q.y, q.z, v.x, v.y, v.z});
        }
        const Vector3 w = walker->GetTransform().Position();
        out.insert(out.end(), {w.x, w.y, w.z});
        return out;
    }
};

bool sameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

}  // namespace

TEST(UnfeltPairTest, AWalkerHeardOrNotLeavesEveryBodyWhereItWouldBe) {
    Walk heard, unheard;
    heard.listen(*heard.walker);
    for (int chunk = 0; chunk < 12; ++chunk) {
        // Pressed into the ground now and then, as code may place it, so that it touches the cells.
        for (Walk* w : {&heard, &unheard}) {
            const Vector3 p = w->walker->GetTransform().Position();
            w->walker->GetTransform().SetPosition(Vector3(p.x, -0.2f, p.z));
        }
        heard.steps(25);
        unheard.steps(25);
        ASSERT_TRUE(sameBits(heard.poses(), unheard.poses())) << "after " << (chunk + 1) * 25 << " steps";
    }
    EXPECT_GT(heard.walker->GetTransform().Position().x, 2.0f) << "the walk crosses the cells";
    int groundTouches = 0;
    for (const std::string& line : heard.journal) groundTouches += line.rfind("walker enter ground", 0) == 0;
    EXPECT_GE(groundTouches, 1) << "a walker listened to hears the ground it stands on";
}

TEST(UnfeltPairTest, AListenerOnTheGroundHearsTheWalkerComeAndGo) {
    Walk walk(0);
    for (MeshCollider* cell : walk.cells) walk.listen(*cell);
    for (int chunk = 0; chunk < 8; ++chunk) {
        const Vector3 p = walk.walker->GetTransform().Position();
        walk.walker->GetTransform().SetPosition(Vector3(p.x, -0.2f, p.z));
        walk.steps(25);
    }
    walk.walker->GetTransform().SetPosition(Vector3(0.0f, 40.0f, 0.0f));
    walk.steps(1);
    int enters = 0, exits = 0;
    for (const std::string& line : walk.journal) {
        enters += line == "ground enter walker";
        exits += line == "ground exit walker";
    }
    EXPECT_GE(enters, 1);
    EXPECT_EQ(enters, exits) << "lifted off, the walker has left every cell it touched";
}
