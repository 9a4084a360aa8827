// A ray cast or an overlap test made again may be answered from what the same query found
// before, or tested against a layer's few colliders alone; after any change round it the
// answer must be the one a query made afresh gives, to the bit.
#include "physics_fixture.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

using namespace physics_test;

namespace {

constexpr int Zone = 5;    // the layer the queries ask for
constexpr int Other = 6;   // one they do not
const Vector3 Centre(0.0f);
const Vector3 RayFrom(-3.0f, 0.0f, 0.0f);
const Vector3 Along(1.0f, 0.0f, 0.0f);
constexpr float RayLength = 10.0f;
// Far behind the ray's start: a ray this long is always tested afresh.
constexpr float FreshBack = 150.0f;
// Layers nothing is on: a query that asks for one of them too is another query, never asked
// before, and meets the same colliders as one that does not.
constexpr int FirstEmptyLayer = 20;
constexpr int EmptyLayers = 12;

struct QueryReuseTest : PhysicsFixture {
    SceneObject& onLayer(SceneObject& o, int layer) {
        o.SetLayer(layer);
        return o;
    }
    BoxCollider& zoneBox(const std::string& name, const Vector3& at, bool trigger = false) {
        BoxCollider& c = box(name, at, Vector3(0.5f), trigger);
        onLayer(c.Object(), Zone);
        return c;
    }
    RigidBody& still(const std::string& name, const Vector3& at, int layer) {
        RigidBody& body = ball(name, at);
        body.SetKinematic(true);
        onLayer(body.Object(), layer);
        return body;
    }

    // The mask of a query never asked before (the first of each new kind each case).
    LayerMask fresh() { return LayerBit(Zone) | LayerBit(FirstEmptyLayer + freshAsked++ % EmptyLayers); }

    std::vector<std::string> overlap(LayerMask mask = LayerBit(Zone)) {
        std::vector<std::string> out;
        for (Collider* c : physics.OverlapSphere(Centre, 1.0f, mask)) out.push_back(c->Object().Name());
        return out;
    }
    struct Hits {
        std::vector<std::string> names;
        std::vector<float> distances;
    };
    Hits ray(const Vector3& from = RayFrom, float length = RayLength, LayerMask mask = LayerBit(Zone)) {
        Hits out;
        for (const RaycastHit& hit : physics.RaycastAll(from, Along, length, mask)) {
            out.names.push_back(hit.object->Name());
            out.distances.push_back(hit.distance);
        }
        return out;
    }
    // The nearest hit, every field of it: its name, distance, point and normal.
    std::string nearest(LayerMask mask = LayerBit(Zone)) {
        const auto hit = physics.Raycast(RayFrom, Along, RayLength, mask);
        if (!hit) return "none";
        const auto bits = [](float v) { return std::to_string(std::bit_cast<std::uint32_t>(v)); };
        return hit->object->Name() + " " + bits(hit->distance) + " " + bits(hit->point.x) + " " + bits(hit->point.y) + " " +
               bits(hit->point.z) + " " + bits(hit->normal.x) + " " + bits(hit->normal.y) + " " + bits(hit->normal.z);
    }
    static std::string nameOf(const std::string& nearest) { return nearest.substr(0, nearest.find(' ')); }
    // Each query remembered (asked twice) answers as one asked for the first time.
    void expectAsFresh(const std::string& label) {
        EXPECT_EQ(overlap(), overlap(fresh())) << label;
        const Hits all = ray(), freshAll = ray(RayFrom, RayLength, fresh());
        EXPECT_EQ(all.names, freshAll.names) << label;
        EXPECT_EQ(all.distances, freshAll.distances) << label;
        EXPECT_EQ(nearest(), nearest(fresh())) << label;
    }

    int freshAsked = 0;
    // The same ray as a longer one from further back, which nothing is kept of.
    Hits freshRay() {
        Hits out = ray(RayFrom - Along * FreshBack, RayLength + FreshBack);
        std::vector<std::string> names;
        std::vector<float> distances;
        for (size_t i = 0; i < out.names.size(); ++i)
            if (out.distances[i] - FreshBack <= RayLength) {
                names.push_back(out.names[i]);
                distances.push_back(out.distances[i] - FreshBack);
            }
        return Hits{names, distances};
    }
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(QueryReuseTest, AQueryMadeAgainAnswersAsAFreshOneAfterEveryChange) {
    struct World {
        BoxCollider* near = nullptr;    // in the sphere and on the ray
        BoxCollider* far = nullptr;     // on the ray only
        BoxCollider* ghost = nullptr;   // a trigger in the sphere, off the ray
        RigidBody* ball = nullptr;      // a body on the layer, out of reach
        RigidBody* stone = nullptr;     // a body on another layer, in the sphere and on the ray
        BoxCollider* post = nullptr;    // a collider on another layer, in the sphere and on the ray
    };
    struct Case {
        const char* change;
        std::function<void(QueryReuseTest&, World&)> apply;
        Names overlap;
        Names ray;
    };
    const auto sync = [](QueryReuseTest& t) { t.physics.SyncTransforms(); };
    const Case cases[] = {
        {"nothing", [](QueryReuseTest&, World&) {}, {"near"}, {"near", "far"}},
        {"a collider moved out",
         [&](QueryReuseTest& t, World& w) {
             w.near->GetTransform().SetPosition(Vector3(0.5f, 0.0f, 8.0f));
             sync(t);
         },
         {},
         {"far"}},
        {"a collider moved in",
         [&](QueryReuseTest& t, World& w) {
             w.far->GetTransform().SetPosition(Vector3(-0.5f, 0.0f, 0.0f));
             sync(t);
         },
         {"near", "far"},
         {"far", "near"}},
        {"a collider put on another layer", [](QueryReuseTest&, World& w) { w.near->Object().SetLayer(Other); }, {}, {"far"}},
        {"a collider put on the layer", [](QueryReuseTest&, World& w) { w.post->Object().SetLayer(Zone); }, {"near", "post"},
         {"post", "near", "far"}},
        {"a collider joined", [](QueryReuseTest& t, World&) { t.zoneBox("new", Vector3(0.0f, 0.0f, 0.3f)); }, {"near", "new"},
         {"near", "far"}},
        {"a collider switched off", [](QueryReuseTest&, World& w) { w.near->SetEnabled(false); }, {}, {"far"}},
        {"a collider destroyed", [](QueryReuseTest& t, World& w) { t.engine.DestroyImmediate(w.near->Object()); }, {}, {"far"}},
        {"a collider made a trigger", [](QueryReuseTest&, World& w) { w.near->SetTrigger(true); }, {}, {"far"}},
        {"a trigger made solid", [](QueryReuseTest&, World& w) { w.ghost->SetTrigger(false); }, {"near", "ghost"},
         {"near", "far"}},
        {"a body on the layer moved in",
         [&](QueryReuseTest& t, World& w) {
             w.ball->GetTransform().SetPosition(Vector3(0.0f, 0.0f, 0.1f));
             sync(t);
         },
         {"near", "ball"},
         {"ball", "near", "far"}},
        {"a body on another layer moved",
         [&](QueryReuseTest& t, World& w) {
             w.stone->GetTransform().SetPosition(Vector3(0.3f, 0.0f, 0.0f));
             sync(t);
         },
         {"near"},
         {"near", "far"}},
        {"a body near put on the layer", [](QueryReuseTest&, World& w) { w.stone->Object().SetLayer(Zone); }, {"near", "stone"},
         {"stone", "near", "far"}},
    };
    // With few colliders on the layer and few bodies they are looked at one by one; with many
    // of either, through the broadphase.
    enum Crowd { None, Colliders, Bodies };
    for (const Crowd crowd : {None, Colliders, Bodies}) {
        for (const Case& c : cases) {
            const std::string label =
                std::string(c.change) + (crowd == Colliders ? " (crowded layer)" : crowd == Bodies ? " (many bodies)" : "");
            World w;
            w.near = &zoneBox("near", Vector3(0.5f, 0.0f, 0.0f));
            w.far = &zoneBox("far", Vector3(5.0f, 0.0f, 0.0f));
            w.ghost = &zoneBox("ghost", Vector3(0.0f, 0.0f, -0.5f), true);
            w.ball = &still("ball", Vector3(0.0f, 5.0f, 0.0f), Zone);
            w.stone = &still("stone", Vector3(0.0f, 0.0f, -0.1f), Other);
            w.post = &box("post", Vector3(-0.8f, 0.0f, 0.0f), Vector3(0.2f));
            onLayer(w.post->Object(), Other);
            // A ground of many cells under everything, on a layer not asked for.
            for (int i = 0; i < 100; ++i)
                onLayer(box("cell", Vector3(float(i % 10) - 5.0f, -0.5f, float(i / 10) - 5.0f), Vector3(1.0f)).Object(), Other);
            if (crowd == Colliders)
                for (int i = 0; i < 80; ++i) zoneBox("distant", Vector3(40.0f + float(i), 0.0f, 40.0f));
            if (crowd == Bodies)
                for (int i = 0; i < 80; ++i) still("crowd", Vector3(40.0f + float(i), 0.0f, 40.0f), Zone);
            steps(1);

            const Names before = overlap();
            EXPECT_EQ(overlap(), before) << label;
            const Hits rayBefore = ray();
            EXPECT_EQ(ray().distances, rayBefore.distances) << label;
            const std::string nearestBefore = nearest();
            EXPECT_EQ(nearest(), nearestBefore) << label;

            c.apply(*this, w);
            EXPECT_EQ(overlap(), c.overlap) << label;
            EXPECT_EQ(overlap(), c.overlap) << label << ", asked again";
            const Hits after = ray();
            EXPECT_EQ(after.names, c.ray) << label;
            const Hits again = ray();
            EXPECT_EQ(again.names, after.names) << label << ", asked again";
            EXPECT_EQ(again.distances, after.distances) << label << ", asked again";
            const Hits fresh = freshRay();
            ASSERT_EQ(fresh.names, after.names) << label;
            // A ray meets a small box a little off its face, by how far it comes from.
            for (size_t i = 0; i < fresh.distances.size(); ++i)
                EXPECT_NEAR(after.distances[i], fresh.distances[i], 0.02f) << label;
            EXPECT_EQ(nameOf(nearest()), c.ray.empty() ? "none" : c.ray.front()) << label;
            EXPECT_EQ(nameOf(nearest()), nameOf(nearest())) << label << ", asked again";
            expectAsFresh(label);

            // The next frame takes every change into the world: still the same answers.
            steps(1);
            EXPECT_EQ(overlap(), c.overlap) << label << ", a frame later";
            EXPECT_EQ(ray().names, c.ray) << label << ", a frame later";
            expectAsFresh(label + ", a frame later");
            while (!scene().Roots().empty()) engine.DestroyImmediate(*scene().Roots().front());
        }
    }
}
