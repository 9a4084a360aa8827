// The real game, headless: the hero's zone triggers report the zones and pick-ups it walks
// through, each sensor its own kind only.
#include "game/world/layers.h"
#include "platform/physics/collider.h"

#include "hero_scene.h"

#include <list>

using namespace hero_test;
using platform::Vector3;

namespace {

struct HeroTriggers : ::testing::Test, HeroScene {
    // Booting here means the hero already stands in the scene when a test body asks for its
    // position or places zones around it.
    HeroTriggers() : HeroScene() { Boot(); }

    // Makes a trigger box owned by the active scene. Layer and position are set before the
    // collider is added, so the box never exists on another layer or at the origin.
    platform::SceneObject& zone(const char* name, int layer, Vector3 at, Vector3 size, Vector3 centre = Vector3(0.0f)) {
        platform::SceneObject& o = game.Engine().ActiveScene()->CreateObject(name);
        o.SetLayer(layer);
        o.GetTransform().SetPosition(at);
        auto& box = o.AddComponent<platform::BoxCollider>();
        box.SetTrigger(true);
        box.SetSize(size);
        box.SetCenter(centre);
        return o;
    }
    // Measured from where the hero is at the time of the call, so zones have to be placed before
    // the walk. At height 0.5 a box one unit high spans 0 to 1.
    Vector3 ahead(float dx) {
        const Vector3 p = HeroPosition();
        return {p.x + dx, 0.5f, p.z};
    }
    // Walks through: two cells toward +x and on past, then stands.
    void walkThrough() {
        // The furthest zone used with this walk is centred 1.5 ahead and is 0.6 wide, so it ends
        // at 1.8; the walk has to carry the hero beyond that for the leaving signal to come.
        HoldStick({1.0f, 0.0f});
        RunSeconds(2.5);
        HoldStick({0.0f, 0.0f});
        RunSeconds(0.5);
    }
    // Collects what one field of one signal type pointed at, in the order heard. The member
    // pointer gives both the type and the field, so callers name no template arguments.
    template <typename S>
    std::vector<platform::SceneObject*>& record(const platform::Weak<platform::SceneObject> S::*field) {
        auto& list = heard.emplace_back();
        // The list is captured by reference because it outlives this call, the field by value
        // because the parameter does not.
        connections += Bus().Subscribe<S>([&list, field](const S& s) { list.push_back((s.*field).Get()); });
        return list;
    }
    // A list of vectors, not a vector of them: adding another record must not move the earlier
    // ones, which handlers and test bodies hold by reference.
    std::list<std::vector<platform::SceneObject*>> heard;
    // Declared after the lists and so destroyed before them.
    platform::Connections connections;
};

}  // namespace

// The three zones share one place and size and differ only in layer. A sensor that took another's
// layer would add a second entry, and each list must hold exactly its own one object.
TEST_F(HeroTriggers, WalkingThroughAZoneReportsItOnceInAndOnceOutAndOnlyToItsOwnKind) {
    using namespace Signals;
    auto& stallIn = record(&SignalHeroInStallZone::StallZoneCollider);
    auto& stallOut = record(&SignalHeroOutStallZone::StallZoneCollider);
    auto& treasureIn = record(&SignalHeroInTreasureZone::TreasureZoneCollider);
    auto& treasureOut = record(&SignalHeroOutTreasureZone::TreasureZoneCollider);
    auto& unlockIn = record(&SignalHeroInUnlockZone::UnlockZoneCollider);
    auto& unlockOut = record(&SignalHeroOutUnlockZone::UnlockZoneCollider);
    std::vector<platform::Transform*> coinStarts;
    // A second subscription to a signal already recorded, since a record keeps a single field and
    // this test also needs the coin start.
    connections += Bus().Subscribe<SignalHeroInUnlockZone>(
        [&](const SignalHeroInUnlockZone& s) { coinStarts.push_back(s.HeroCoinStartPos.Get()); });
    platform::SceneObject& stall = zone("Stall", Layers::StallZone, ahead(1.5f), {0.6f, 1.0f, 0.6f});
    platform::SceneObject& treasure = zone("Treasure", Layers::TreasureZone, ahead(1.5f), {0.6f, 1.0f, 0.6f});
    platform::SceneObject& unlock = zone("Unlock", Layers::UnlockZone, ahead(1.5f), {0.6f, 1.0f, 0.6f});
    walkThrough();
    EXPECT_EQ(stallIn, std::vector<platform::SceneObject*>{&stall});
    EXPECT_EQ(stallOut, std::vector<platform::SceneObject*>{&stall});
    EXPECT_EQ(treasureIn, std::vector<platform::SceneObject*>{&treasure});
    EXPECT_EQ(treasureOut, std::vector<platform::SceneObject*>{&treasure});
    EXPECT_EQ(unlockIn, std::vector<platform::SceneObject*>{&unlock});
    EXPECT_EQ(unlockOut, std::vector<platform::SceneObject*>{&unlock});
    ASSERT_EQ(coinStarts.size(), 1u);
    EXPECT_EQ(coinStarts.front(), &HeroObject().FindChild("CoinStartPos")->GetTransform());
}

// The hero passes right through the coin, so a report on leaving would make the count two. The
// signal must carry the hero's root transform, not that of a child.
TEST_F(HeroTriggers, ACoinIsReportedOnceWhenReachedAndNotWhenLeft) {
    std::vector<std::pair<platform::SceneObject*, platform::Transform*>> collected;
    connections += Bus().Subscribe<Signals::SignalHeroCollectCoin>(
        [&](const Signals::SignalHeroCollectCoin& s) { collected.emplace_back(s.CoinCollider.Get(), s.HeroPos.Get()); });
    platform::SceneObject& coin = zone("Coin", Layers::Coin, ahead(1.0f), Vector3(0.3f));
    walkThrough();
    ASSERT_EQ(collected.size(), 1u);
    EXPECT_EQ(collected.front().first, &coin);
    EXPECT_EQ(collected.front().second, &HeroObject().GetTransform());
}

TEST_F(HeroTriggers, GemBoxesBelowTheFeetAreReportedEveryTenthOfASecondNearestFirst) {
    std::vector<platform::SceneObject*> reported;
    connections += Bus().Subscribe<Signals::SignalHeroInZoneGemBox>(
        [&](const Signals::SignalHeroInZoneGemBox& s) { reported.push_back(s.GemBoxCollier.Get()); });
    // Taken once, so all three boxes are laid out from the same spot: centres 0.1, 0.6 and 4.0
    // away along x. Each box spans -0.735 to -0.035 in height, just under the surface.
    const Vector3 feet = HeroPosition();
    // Buried as the gem boxes are: the box hangs below its cell's surface.
    platform::SceneObject& near = zone("GemBoxNear", Layers::GemBox, {feet.x + 0.1f, 0.0f, feet.z}, Vector3(0.7f), {0, -0.385f, 0});
    platform::SceneObject& far = zone("GemBoxFar", Layers::GemBox, {feet.x + 0.6f, 0.0f, feet.z}, Vector3(0.7f), {0, -0.385f, 0});
    zone("Elsewhere", Layers::GemBox, {feet.x + 4.0f, 0.0f, feet.z}, Vector3(0.7f), {0, -0.385f, 0});
    game.RunFrames(1);
    // Drops what was heard while the boxes were being set up, so the count covers one second with
    // all of them in place.
    reported.clear();
    RunSeconds(1.0);
    ASSERT_GE(reported.size(), 18u);   // ten passes of two
    ASSERT_LE(reported.size(), 22u);
    // Reports come in pairs, one pass after another, so even places must hold the near box and odd
    // ones the far box. The bound leaves out a last report without a partner.
    for (size_t i = 0; i + 1 < reported.size(); i += 2) {
        EXPECT_EQ(reported[i], &near) << i;
        EXPECT_EQ(reported[i + 1], &far) << i;
    }
    // A box taken away is reported no more.
    game.Engine().DestroyImmediate(near);
    game.Engine().DestroyImmediate(far);
    // Cleared only after both boxes are gone: the list holds bare pointers to them, and whatever
    // is heard from here on would be a report of a destroyed box.
    reported.clear();
    RunSeconds(0.5);
    EXPECT_TRUE(reported.empty());
}
