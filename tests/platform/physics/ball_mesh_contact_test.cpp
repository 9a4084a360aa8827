// Balls on fine ground meshes, stepped in two Bullet worlds built alike, one finding ball-mesh
// contacts Bullet's own way and one the world's: every pose, velocity and contact point must
// agree to the bit.
#include "ball_mesh_contacts.h"
#include "bullet_ground.h"

#include "platform/runtime/random.h"

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using platform::RandomSource;
using platform::physics_detail::BallMeshContacts;

// A collision object of the world's own for each cell of the shared fine ground.
struct Cell {
    bullet_ground::Cell* ground = nullptr;
    std::unique_ptr<btCollisionObject> object;
};

struct Ball {
    std::unique_ptr<btSphereShape> sphere;
    std::unique_ptr<btCompoundShape> compound;   // the game's bodies hold their shapes in one
    std::unique_ptr<btRigidBody> body;
};

struct World {
    btDefaultCollisionConfiguration configuration;
    BallMeshContacts contacts;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    RandomSource random{11};
    bullet_ground::Ground ground{random};   // flat, bumpy, pitted, stretched and turned cells
    std::vector<Cell> cells;
    std::vector<Ball> balls;

    explicit World(bool ours) {
        if (ours) installed = contacts.Install(dispatcher);
        world.setGravity(btVector3(0, -9.81f, 0));
        // A few balls join before the cells, so that their pairs name the ball first.
        constexpr int ballsFirst = 6;
        for (int i = 0; i < ballsFirst; ++i) addBall(random, i);
        for (auto& shared : ground.cells) {
            Cell& cell = cells.emplace_back(Cell{shared.get(), std::make_unique<btCollisionObject>()});
            cell.object->setCollisionShape(shared->scaled.get());
            cell.object->setWorldTransform(shared->object->getWorldTransform());
            world.addCollisionObject(cell.object.get());
        }
        for (int i = ballsFirst; i < 40; ++i) addBall(random, i);
    }
    ~World() {
        for (Ball& b : balls) world.removeRigidBody(b.body.get());
        for (Cell& c : cells) world.removeCollisionObject(c.object.get());
    }

    // Coins (balls in a compound that do not turn) and plain rolling balls, thrown over the cells.
    void addBall(RandomSource& random, int i) {
        Ball b;
        const bool coin = i % 3 != 0;
        b.sphere = std::make_unique<btSphereShape>(coin ? 0.12f : random.Range(0.1f, 0.4f));
        btCollisionShape* shape = b.sphere.get();
        if (coin) {
            b.compound = std::make_unique<btCompoundShape>(true, 1);
            b.compound->addChildShape(btTransform::getIdentity(), b.sphere.get());
            shape = b.compound.get();
        }
        btVector3 inertia(0, 0, 0);
        shape->calculateLocalInertia(1.0f, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, shape, inertia);
        b.body = std::make_unique<btRigidBody>(info);
        const btVector3 at(random.Range(-2.3f, 2.3f), random.Range(0.2f, 1.5f), random.Range(-2.3f, 2.3f));
        b.body->setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
        const float speed = i % 5 == 0 ? 9.0f : 2.0f;   // some fast enough to sink into a cell in a step
        b.body->setLinearVelocity(btVector3(random.Range(-speed, speed), random.Range(-speed, 1.0f), random.Range(-speed, speed)));
        b.body->setFriction(0.8f);
        b.body->setRestitution(0.4f);
        b.body->setDamping(0.1f, 0.05f);
        if (coin) b.body->setAngularFactor(btVector3(0, 0, 0));
        world.addRigidBody(b.body.get());
        balls.push_back(std::move(b));
    }

    // The pit's middle dug deeper, its tree refitted and its pairs dropped, as the game digs.
    void dig() {
        Cell& cell = cells[2 * 5 + 3];
        std::vector<float>& positions = cell.ground->positions;
        for (size_t v = 0; v < positions.size(); v += 3) {
            const float x = positions[v], z = positions[v + 2];
            if (x * x + z * z < 0.1f) positions[v + 1] -= 0.3f;
        }
        cell.ground->mesh->refitTree(btVector3(-1, -3, -1), btVector3(1, 1, 1));
        broadphase.getOverlappingPairCache()->cleanProxyFromPairs(cell.object->getBroadphaseHandle(), &dispatcher);
        world.updateSingleAabb(cell.object.get());
        for (Ball& b : balls) b.body->activate(true);
    }

    int contactPoints() {
        int n = 0;
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) n += dispatcher.getManifoldByIndexInternal(i)->getNumContacts();
        return n;
    }

    // Every contact point of every manifold: where, how deep, and which triangle and part it is of.
    std::vector<std::uint32_t> points() {
        std::vector<std::uint32_t> out;
        const auto put = [&out](const btVector3& v) {
            for (int k = 0; k < 3; ++k) out.push_back(std::bit_cast<std::uint32_t>(v[k]));
        };
        for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
            const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            for (int j = 0; j < m->getNumContacts(); ++j) {
                const btManifoldPoint& p = m->getContactPoint(j);
                put(p.m_localPointA);
                put(p.m_localPointB);
                put(p.m_normalWorldOnB);
                out.push_back(std::bit_cast<std::uint32_t>(p.m_distance1));
                for (int id : {p.m_partId0, p.m_partId1, p.m_index0, p.m_index1, p.m_lifeTime})
                    out.push_back(static_cast<std::uint32_t>(id));
            }
        }
        return out;
    }

    std::vector<std::uint32_t> state() const {
        std::vector<std::uint32_t> out;
        const auto put = [&out](const btVector3& v) {
            for (int k = 0; k < 3; ++k) out.push_back(std::bit_cast<std::uint32_t>(v[k]));
        };
        for (const Ball& b : balls) {
            const btTransform& t = b.body->getWorldTransform();
            put(t.getOrigin());
            put(t.getBasis()[0]);
            put(t.getBasis()[1]);
            put(t.getBasis()[2]);
            put(b.body->getLinearVelocity());
            put(b.body->getAngularVelocity());
            out.push_back(static_cast<std::uint32_t>(b.body->getActivationState()));
        }
        return out;
    }

    bool installed = false;
};

TEST(BallMeshContactTest, BallsOnMeshesMoveAsWithBulletsOwnContactsToTheBit) {
    auto bullets = std::make_unique<World>(false);
    auto ours = std::make_unique<World>(true);
    ASSERT_TRUE(ours->installed);
    int mostPoints = 0;
    for (int step = 1; step <= 600; ++step) {
        if (step == 200) {
            bullets->dig();
            ours->dig();
        }
        bullets->world.stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
        ours->world.stepSimulation(1.0f / 60.0f, 0, 1.0f / 60.0f);
        ASSERT_EQ(bullets->state(), ours->state()) << "step " << step;
        ASSERT_EQ(bullets->dispatcher.getNumManifolds(), ours->dispatcher.getNumManifolds()) << "step " << step;
        ASSERT_EQ(bullets->contactPoints(), ours->contactPoints()) << "step " << step;
        ASSERT_EQ(bullets->points(), ours->points()) << "step " << step;
        mostPoints = std::max(mostPoints, ours->contactPoints());
    }
    // The balls did meet the ground, and came to rest on it (some asleep), none fallen through.
    EXPECT_GT(mostPoints, 20);
    int asleep = 0, onGround = 0;
    for (const Ball& b : ours->balls) {
        asleep += b.body->getActivationState() == ISLAND_SLEEPING ? 1 : 0;
        onGround += b.body->getWorldTransform().getOrigin().y() > -1.5f ? 1 : 0;
    }
    EXPECT_GT(asleep, 0);
    EXPECT_GT(onGround, 20);
}

}  // namespace
