// The real game, headless: the hero stands on the first island, walks by the stick, stops
// while a window is open and hides behind no tree.
#include "game/decor/decor_item.h"
#include "game/hero/hero_manager.h"
#include "game/services/camera_controller.h"
#include "platform/camera/camera.h"

#include <cmath>

#include "hero_scene.h"

using namespace hero_test;
using platform::Vector2;
using platform::Vector3;

namespace {

struct HeroSpawn : ::testing::Test, HeroScene {
    HeroSpawn() : HeroScene() {}
};

int aidOf(const IslandData& island, platform::Vector2Int cell) {
    int aid = -1;
    for (const auto& m : island.AidMarks)
        if (m.Position == cell) aid = m.AidIndex;
    return aid;
}

}  // namespace

TEST_F(HeroSpawn, StandsOnTheStartMarkWithItsIslandPartKnownAtOnce) {
    platform::LogCapture log;
    Boot();
    const platform::Vector2Int start = StartMark();
    EXPECT_NEAR(HeroPosition().x, start.x, 1e-4f);
    EXPECT_NEAR(HeroPosition().z, start.y, 1e-4f);
    EXPECT_EQ(Hero().CurrentAidIndex(), aidOf(Island(), start));
    // It stands on the ground rather than falling through it.
    RunSeconds(1.0);
    EXPECT_NEAR(HeroPosition().x, start.x, 1e-3f);
    EXPECT_GT(HeroPosition().y, -0.3f);
    EXPECT_LT(HeroPosition().y, 0.5f);
    // The panel started after the hero subscribed: the hero heard its first state.
    EXPECT_EQ(Hero().CurrentState(), HeroState::Nothing);
    EXPECT_EQ(Inventory().Current(), nullptr);
    // The hero's camera is the game's, behind and above it, looking along +z and down.
    auto* camera = game.Scene().Resolve<Other::ICurrentCameraGetter>().Current();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera, Hero().HeroCamera());
    EXPECT_LT(camera->Position().z, HeroPosition().z);
    EXPECT_GT(camera->Position().y, HeroPosition().y + 1.0f);
    EXPECT_GT(camera->Forward().z, 0.0f);
    EXPECT_LT(camera->Forward().y, 0.0f);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

TEST_F(HeroSpawn, AWeakStickWalksAsOneOfThreeTenthsAndTheModelTurnsNotTheCamera) {
    Boot();
    RunSeconds(0.5);
    const Vector3 cameraForward = Hero().HeroCamera()->Forward();
    const Vector3 a = HeroPosition();
    HoldStick({0.1f, 0.0f});
    RunSeconds(1.0);
    const Vector3 b = HeroPosition();
    HoldStick({0.3f, 0.0f});
    RunSeconds(1.0);
    const Vector3 c = HeroPosition();
    HoldStick({0.0f, 0.0f});
    // The stick's x walks toward world +x; both amounts cover the same ground.
    EXPECT_GT(b.x - a.x, 0.2f);
    EXPECT_NEAR(b.x - a.x, c.x - b.x, 0.05f);
    EXPECT_NEAR(b.z, a.z, 0.05f);
    // The model faces the walk; the root and its camera keep their heading.
    EXPECT_GT(Hero().Forward().x, 0.95f);
    EXPECT_NEAR(glm::dot(Hero().HeroCamera()->Forward(), cameraForward), 1.0f, 1e-5f);

    // Walking toward +y of the stick is walking toward world +z.
    HoldStick({0.0f, 1.0f});
    RunSeconds(0.5);
    EXPECT_GT(HeroPosition().z - c.z, 0.5f);
}

TEST_F(HeroSpawn, AShownWindowStopsTheHeroAndTheLastClosedOneGivesTheStickBack) {
    Boot();
    RunSeconds(0.5);
    platform::VirtualJoystick& stick = *Joystick().Joystick();
    const Vector3 stickHome = stick.GetTransform().LocalPosition();
    HoldStick({1.0f, 0.0f});
    RunSeconds(0.3);
    Bus().Fire(Signals::SignalUIWindowShown{});
    RunSeconds(0.2);   // the walker slows to rest within a frame: its input is zero
    const Vector3 stopped = HeroPosition();
    RunSeconds(1.0);
    EXPECT_NEAR(HeroPosition().x, stopped.x, 1e-3f);
    EXPECT_EQ(Joystick().Axis(), Vector2(0.0f));

    stick.GetTransform().SetLocalPosition(stickHome + Vector3{40, 40, 0});
    int heard = 0;
    Vector2 told{9.0f};
    platform::Connection listen = stick.AmountChanged.Subscribe([&](const Vector2& a) {
        ++heard;
        told = a;
    });
    Bus().Fire(Signals::SignalUIAllWindowsHidden{});
    EXPECT_EQ(stick.GetTransform().LocalPosition(), stickHome);
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(told, Vector2(0.0f));
    HoldStick({1.0f, 0.0f});
    RunSeconds(0.5);
    EXPECT_GT(HeroPosition().x - stopped.x, 0.3f);
}

TEST_F(HeroSpawn, WalkingBehindATreeFadesItAndWalkingOnBringsItBack) {
    Boot();
    // A tree with open ground on its far side, away from the camera.
    auto isGround = [&](int x, int y) {
        for (const auto& m : Island().GroundMarks)
            if (m.Position == platform::Vector2Int{x, y}) return true;
        return false;
    };
    DecorItem* tree = nullptr;
    for (DecorItem* t : game.Engine().ActiveScene()->FindObjectsOfType<DecorItem>()) {
        const Vector3 p = t->GetTransform().Position();
        const int x = static_cast<int>(std::lround(p.x)), y = static_cast<int>(std::lround(p.z));
        if (isGround(x, y + 1) && isGround(x, y + 2) && isGround(x, y + 3) && isGround(x, y + 4)) {
            tree = t;
            break;
        }
    }
    ASSERT_NE(tree, nullptr) << "no tree with ground behind it";
    std::vector<platform::SceneObject*> overlapped, freed;
    platform::Connections connections;
    connections += Bus().Subscribe<Signals::SignalDecorOverlapHero>(
        [&](const Signals::SignalDecorOverlapHero& s) { overlapped.push_back(s.DecorCollider.Get()); });
    connections += Bus().Subscribe<Signals::SignalDecorNotOverlapHero>(
        [&](const Signals::SignalDecorNotOverlapHero& s) { freed.push_back(s.DecorCollider.Get()); });
    const Vector3 at = tree->GetTransform().Position();
    HeroObject().GetTransform().SetPosition({at.x, 0.0f, at.z + 4.0f});
    RunSeconds(0.3);
    EXPECT_TRUE(overlapped.empty());
    // Toward the tree (and the camera behind it) until the tree stands between them.
    HoldStick({0.0f, -1.0f});
    for (int i = 0; i < 120 && overlapped.empty(); ++i) game.RunFrames(1);
    HoldStick({0.0f, 0.0f});
    ASSERT_EQ(overlapped.size(), 1u);
    EXPECT_EQ(overlapped.front(), tree->DecorCollider());
    EXPECT_GT(HeroPosition().z, at.z + 0.5f);   // still behind the tree, not at it
    RunSeconds(0.5);
    EXPECT_LT(tree->DecorRenderer()->SharedMaterial()->GetColor("_Color").a, 0.5f);

    HoldStick({0.0f, 1.0f});
    RunSeconds(1.5);
    HoldStick({0.0f, 0.0f});
    RunSeconds(0.5);
    ASSERT_EQ(freed.size(), 1u);
    EXPECT_EQ(freed.front(), tree->DecorCollider());
    EXPECT_GT(tree->DecorRenderer()->SharedMaterial()->GetColor("_Color").a, 0.9f);
}

TEST_F(HeroSpawn, TheHeroGoesWithItsSceneAndANewSceneSpawnsANewOne) {
    Boot();
    platform::Weak<HeroFacade> first = &Hero();
    platform::Weak<platform::Camera> camera = Hero().HeroCamera();
    game.Engine().LoadScene("Game");
    game.RunFrames(3);
    EXPECT_TRUE(first.Expired());
    EXPECT_TRUE(camera.Expired());
    ASSERT_NE(&Hero(), nullptr);
    EXPECT_NE(&Hero(), first.Get());
    EXPECT_EQ(game.Scene().Resolve<Other::ICurrentCameraGetter>().Current(), Hero().HeroCamera());
}
