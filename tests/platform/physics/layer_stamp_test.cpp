// What the queries' memory stands on: a layer's stamp is new after every change a query of that
// layer could see (and stays as it was through changes on other layers only); and a ray whose
// line the bounds of everything it could hit stay clear of, answered without a test, hits nothing.
#include "physics_fixture.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace physics_test;

namespace {

constexpr int Ground = 3;
constexpr int Other = 5;

struct Stamps final : PhysicsFixture {
    void TestBody() override {}

    MeshCollider* cell = nullptr;
    BoxCollider* stone = nullptr;    // on the ground's layer
    BoxCollider* pebble = nullptr;   // on another layer
    RigidBody* rock = nullptr;       // a body whose collider is on the ground's layer
    RigidBody* loose = nullptr;      // a body on another layer

    Stamps() {
        cell = &meshGround(GridMesh(4, 4.0f));
        cell->Object().SetLayer(Ground);
        stone = &box("stone", Vector3(3.0f, 0.5f, 0.0f), Vector3(1.0f));
        stone->Object().SetLayer(Ground);
        pebble = &box("pebble", Vector3(-3.0f, 0.5f, 0.0f), Vector3(0.5f));
        pebble->Object().SetLayer(Other);
        rock = &ball("rock", Vector3(1.0f, 3.0f, 1.0f));
        rock->Object().SetLayer(Ground);
        loose = &ball("loose", Vector3(-1.0f, 3.0f, -1.0f));
        loose->Object().SetLayer(Other);
        steps(1);
    }

    std::uint64_t stamp() {
        physics.SyncTransforms();
        return physics.LayersChanged(LayerBit(Ground));
    }
};

std::shared_ptr<Mesh> raisedGrid() {
    auto mesh = GridMesh(4, 4.0f);
    std::vector<Vector3> vertices(mesh->Vertices().begin(), mesh->Vertices().end());
    vertices[12].y = 0.5f;   // the same triangles, one corner moved: refitted in place
    mesh->SetVertices(vertices);
    return mesh;
}

TEST(LayerStampTest, EveryChangeAQueryOfTheLayerCouldSeeRenewsItsStamp) {
    struct Case {
        std::string what;
        std::function<void(Stamps&)> change;
        bool seen;
    };
    const std::vector<Case> cases = {
        {"a collider joins", [](Stamps& s) { s.box("new", Vector3(0.0f, 2.0f, 0.0f), Vector3(1.0f)).Object().SetLayer(Ground); }, true},
        {"a collider is switched off", [](Stamps& s) { s.stone->SetEnabled(false); }, true},
        {"a collider moves", [](Stamps& s) { s.stone->GetTransform().SetPosition(Vector3(3.0f, 0.6f, 0.0f)); }, true},
        {"a collider grows", [](Stamps& s) { s.stone->GetTransform().SetLocalScale(Vector3(1.5f)); }, true},
        {"a collider leaves the layer", [](Stamps& s) { s.stone->Object().SetLayer(Other); }, true},
        {"a collider comes to the layer", [](Stamps& s) { s.pebble->Object().SetLayer(Ground); }, true},
        {"a collider turns trigger", [](Stamps& s) { s.stone->SetTrigger(true); }, true},
        {"a mesh is refitted", [](Stamps& s) { s.cell->SetMesh(raisedGrid()); }, true},
        {"a body on the layer falls", [](Stamps& s) { s.steps(1); }, true},
        {"a body stops detecting", [](Stamps& s) { s.rock->SetDetectCollisions(false); }, true},
        {"a body on the layer is moved by code", [](Stamps& s) { s.rock->GetTransform().SetPosition(Vector3(1.0f, 4.0f, 1.0f)); }, true},
        {"a collider on another layer moves",
         [](Stamps& s) { s.pebble->GetTransform().SetPosition(Vector3(-3.0f, 0.7f, 0.0f)); }, false},
        {"a body on another layer is moved by code", [](Stamps& s) { s.loose->GetTransform().SetPosition(Vector3(-1.0f, 4.0f, -1.0f)); }, false},
    };
    for (const Case& c : cases) {
        Stamps s;
        if (!c.seen) s.rock->SetKinematic(true);   // holds still: only the other layer moves
        const std::uint64_t before = s.stamp();
        EXPECT_EQ(s.stamp(), before) << c.what << ": nothing changed yet";
        c.change(s);
        if (c.seen)
            EXPECT_NE(s.stamp(), before) << c.what;
        else
            EXPECT_EQ(s.stamp(), before) << c.what;
    }
}

TEST(LayerStampTest, AStepMovesOnlyTheLayersOfTheBodiesInIt) {
    Stamps s;
    s.rock->SetKinematic(true);
    const std::uint64_t before = s.stamp();
    const std::uint64_t other = s.physics.LayersChanged(LayerBit(Other));
    s.steps(5);   // the ball on the other layer falls
    EXPECT_EQ(s.stamp(), before);
    EXPECT_NE(s.physics.LayersChanged(LayerBit(Other)), other);
    EXPECT_NE(s.physics.LayersChanged(LayerBit(Ground) | LayerBit(Other)), before);
}

TEST(LayerStampTest, ARayHitsWhatTheBoundsAlongItsLineHold) {
    struct Case {
        std::string what;
        Vector3 at;
        bool hits;
    };
    const std::vector<Case> cases = {
        {"through the ground", Vector3(1.0f, 0.0f, 1.0f), true},
        {"just over the ground", Vector3(1.0f, 0.6f, 1.0f), false},
        {"beside the ground", Vector3(2.2f, 0.0f, 0.0f), false},
        {"through a collider", Vector3(3.0f, 0.5f, 0.0f), true},
        {"through a collider on another layer", Vector3(-3.0f, 0.5f, 0.0f), false},
        {"through a trigger", Vector3(0.0f, 0.5f, 3.0f), false},
        {"through a body's part", Vector3(1.0f, 3.0f, 1.0f), true},
    };
    Stamps s;
    s.rock->SetKinematic(true);
    s.box("mist", Vector3(0.0f, 0.5f, 3.0f), Vector3(1.0f), true).Object().SetLayer(Ground);
    s.physics.SyncTransforms();
    for (const Case& c : cases) {
        // Down a short upright line through the point, as a coin's keeper looks along, from a
        // little above what it is to hit: asked again, from memory.
        for (const char* ask : {"", ", asked again"})
            EXPECT_EQ(s.physics.Raycast(c.at + Vector3(0.0f, 0.75f, 0.0f), Vector3(0.0f, -1.0f, 0.0f), 1.0f, LayerBit(Ground))
                          .has_value(),
                      c.hits)
                << c.what << ask;
    }
}

TEST(LayerStampTest, ARayWantedOnlyNearItsStartAnswersAsTheWholeRayOrNotAtAll) {
    struct Case {
        std::string what;
        Vector3 from;     // a ray straight down, 1.5 above what it hits
        float needed;
        bool answered;
    };
    const std::vector<Case> cases = {
        {"the ground, wanted past it", Vector3(1.0f, 1.5f, 1.0f), 1.6f, true},
        {"the ground, wanted only well above it", Vector3(1.0f, 1.5f, 1.0f), 1.0f, false},
        {"a collider, wanted past its top", Vector3(3.0f, 2.5f, 0.0f), 1.6f, true},
        {"a collider, wanted only well above it", Vector3(3.0f, 2.5f, 0.0f), 1.0f, false},
        {"a body's part, wanted past it", Vector3(1.0f, 4.75f, 1.0f), 1.6f, true},
        {"a body's part, wanted only well above it", Vector3(1.0f, 4.75f, 1.0f), 1.0f, false},
    };
    const Vector3 down(0.0f, -1.0f, 0.0f);
    for (const Case& c : cases) {
        Stamps s;
        s.rock->SetKinematic(true);
        s.steps(1);
        // Asked first, with nothing known of the ray: a hit only where one is wanted.
        EXPECT_EQ(s.physics.RaycastFor(c.needed, c.from, down, 3.0f, LayerBit(Ground)).has_value(), c.answered) << c.what;
        const auto whole = s.physics.Raycast(c.from, down, 3.0f, LayerBit(Ground));
        ASSERT_TRUE(whole) << c.what;
        // Once the whole ray's hit is known, it may be given where none is wanted; it is that hit.
        for (const char* ask : {", asked again", ", asked a third time"}) {
            const auto near = s.physics.RaycastFor(c.needed, c.from, down, 3.0f, LayerBit(Ground));
            if (c.answered) ASSERT_TRUE(near) << c.what << ask;
            if (!near) continue;
            EXPECT_EQ(near->collider, whole->collider) << c.what << ask;
            EXPECT_EQ(std::bit_cast<std::uint32_t>(near->distance), std::bit_cast<std::uint32_t>(whole->distance)) << c.what << ask;
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(std::bit_cast<std::uint32_t>(near->point[i]), std::bit_cast<std::uint32_t>(whole->point[i])) << c.what << ask;
                EXPECT_EQ(std::bit_cast<std::uint32_t>(near->normal[i]), std::bit_cast<std::uint32_t>(whole->normal[i])) << c.what << ask;
            }
        }
    }
}

}  // namespace
