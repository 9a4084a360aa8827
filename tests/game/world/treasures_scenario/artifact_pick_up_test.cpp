// The real game, headless: a dug-out artifact is picked up by its button, carried, dropped
// onto the ground, kept on the ground as it is dug deeper, picked up again and sold.
#include "game/hero/hero_artifact_pick_up_controller.h"
#include "game/hero/hero_manager.h"
#include "game/services/camera_controller.h"
#include "game/signals/project_signals.h"
#include "game/treasures/artifact.h"
#include "game/treasures/artifact_carrying.h"
#include "game/treasures/artifact_pick_up_controller.h"
#include "game/ui/ui_artifact_pick_up_button.h"
#include "platform/camera/camera.h"
#include "platform/runtime/log.h"
#include "platform/ui/canvas.h"
#include "wexmoorly/ui/ov_custom_button.h"

#include "treasure_scenario.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;
using platform::Vector3;
using State = Artifact::ArtifactState;

namespace {

// Adds the three things the pick-up tests handle: an artifact, its pick-up controller and a plain
// scene object acting as the hands. All are null until bootWithDugOutArtifact fills them, and they
// point into the running scene without owning anything, so they are of no use once the artifact is
// destroyed or the scene is gone.
struct ArtifactPickUp : Testing::TreasureScenario {
    Artifact* artifact = nullptr;
    ArtifactPickUpController* pickUp = nullptr;
    platform::SceneObject* hands = nullptr;

    // Brings a test to the state where picking up begins: game booted, first artifact dug out,
    // hands waiting beside it. It returns void because the ASSERT macros leave a function with a
    // plain return. The fixture pointers are usable only after it has run.
    void bootWithDugOutArtifact() {
        game.Boot();
        // These tests stand in for the hero's hands themselves: the hero's own are taken off,
        // so that they neither hear the requests and stalls nor tell the buttons where it is.
        HeroFacade* hero = game.Get<Wexmoorly::Interfaces::ICurrent<HeroFacade>>().Current();
        ASSERT_NE(hero, nullptr);
        ASSERT_TRUE(hero->Object().RemoveComponent<HeroArtifactPickUpController>());
        game.RunFrames(1);
        artifact = artifacts().Artifacts().at(0);
        pickUp = artifact->Object().GetComponent<ArtifactPickUpController>();
        ASSERT_NE(pickUp, nullptr);
        enterZone(*artifact);
        digOver(*artifact, 60);
        game.RunFrames(frames(0.5f));
        ASSERT_EQ(artifact->State(), State::DugOut);
        hands = &game.Engine().ActiveScene()->CreateObject("Hands");
        // The hands stand three units along x from the artifact and at height 1. The later checks
        // on where a dropped artifact lands count on that offset, so moving the hands here changes
        // their expected numbers.
        hands->GetTransform().SetPosition({artifact->GetTransform().Position().x + 3.0f, 1.0f, 0.0f});
    }
    bool buttonShown() { return pickUp->Button()->IsShown(); }
};

}  // namespace

TEST(ArtifactNearRule, CloseInThePlaneAndNotTooFarBehind) {
    struct Case {
        Vector3 hero;
        bool near;
    };
    const Vector3 artifact{4.0f, -0.8f, 6.0f};
    // The rows bracket two limits around an artifact at x 4, z 6. In the plane 0.5 away is near
    // and 0.9 is not, while past the artifact in z the limit is tighter: 0.29 still counts and 0.5
    // does not. The last row has the hero 5.8 above the artifact and still near, so only x and z
    // take part.
    const Case cases[] = {
        {{4.5f, 0.0f, 6.0f}, true},    // 0.5 along x
        {{4.0f, 0.0f, 6.5f}, false},   // 0.5 past it in z
        {{4.0f, 0.0f, 5.5f}, true},    // 0.5 before it in z
        {{4.0f, 0.0f, 6.29f}, true},
        {{4.9f, 0.0f, 6.0f}, false},   // 0.9 away
        {{3.1f, 0.0f, 6.0f}, false},
        {{4.0f, 0.0f, 5.1f}, false},
        {{4.5f, 5.0f, 6.0f}, true},    // height does not count
    };
    for (const Case& c : cases)
        EXPECT_EQ(ArtifactPickUpController::IsHeroNear(c.hero, artifact), c.near) << c.hero.x << "," << c.hero.z;
}

TEST_F(ArtifactPickUp, TheButtonShowsForANearHeroWithEmptyHandsOnly) {
    bootWithDugOutArtifact();
    const Vector3 at = artifact->GetTransform().Position();
    EXPECT_TRUE(pickUp->IsTrackingHero());
    EXPECT_FALSE(buttonShown());
    // A missing position must leave the button as it was rather than count as a hero far away;
    // here that means it stays hidden.
    pickUp->TrackHero(std::nullopt, false);
    EXPECT_FALSE(buttonShown()) << "no hero, no change";
    pickUp->TrackHero(at + Vector3(0.5f, 0.8f, 0.0f), false);
    EXPECT_TRUE(buttonShown());
    // The same spot as before with only the flag changed, so the button can hide for no other
    // reason than the full hands.
    pickUp->TrackHero(at + Vector3(0.5f, 0.8f, 0.0f), true);
    EXPECT_FALSE(buttonShown()) << "a carrying hero takes nothing more";
    // Tracked once more with empty hands, so that the next step changes the distance alone.
    // Otherwise the button would still be hidden from the carrying step and the last check would
    // prove nothing about walking off.
    pickUp->TrackHero(at + Vector3(0.5f, 0.8f, 0.0f), false);
    pickUp->TrackHero(at + Vector3(0.9f, 0.8f, 0.0f), false);
    EXPECT_FALSE(buttonShown()) << "walked off";
}

TEST_F(ArtifactPickUp, ATapOnTheButtonAsksToPickUpItsArtifact) {
    bootWithDugOutArtifact();
    std::vector<ArtifactPickUpController*> requests;
    // Keeps the controller each request names, so the comparison below shows both that there was
    // exactly one request and that it was for this artifact.
    connections += bus().Subscribe<Signals::SignalRequestToPickUpArtifact>(
        [&](const Signals::SignalRequestToPickUpArtifact& s) { requests.push_back(s.Artifact.Get()); });
    UI::UIArtifactPickUpButton* button = pickUp->Button();
    pickUp->TrackHero(artifact->GetTransform().Position() + Vector3(0.3f, 0.8f, 0.0f), false);
    ASSERT_TRUE(buttonShown());
    // Invokes the click event directly and so goes round hit testing; the canvas camera that hit
    // testing needs is checked separately below.
    button->Object().GetComponent<Wexmoorly::UI::OVCustomButton>()->OnClick.Invoke();
    EXPECT_EQ(requests, std::vector<ArtifactPickUpController*>{pickUp});

    // Hit-tested through the current camera, taken once there is one.
    auto* canvas = button->Object().GetComponent<platform::ui::Canvas>();
    EXPECT_EQ(canvas->WorldCamera(), nullptr);
    platform::SceneObject& cameraObject = game.Engine().ActiveScene()->CreateObject("Camera");
    auto& camera = cameraObject.AddComponent<platform::Camera>();
    // The canvas has no camera until one is made current. The frame run after this gives the
    // button the chance to take it over.
    game.Scene().Resolve<Other::ICurrentCameraSetter>().SetCurrent(&camera);
    game.RunFrames(1);
    EXPECT_EQ(canvas->WorldCamera(), &camera);
}

TEST_F(ArtifactPickUp, CarriedDroppedPickedUpAgainAndSold) {
    bootWithDugOutArtifact();
    // Counts light haptics over the whole test; two pick-ups, one drop and one sale must add up to
    // three.
    int light = 0;
    connections += bus().Subscribe<Other::SignalHapticLight>([&] { ++light; });
    const Vector3 lying = artifact->GetTransform().Position();
    // Noted before the pick-up, because picking up moves the artifact under the hands and the drop
    // has to return it to this same parent.
    platform::SceneObject* home = artifact->Object().Parent();

    pickUp->PickUp(hands->GetTransform());
    EXPECT_EQ(artifact->State(), State::InHands);
    EXPECT_EQ(artifact->Object().Parent(), hands);
    EXPECT_EQ(artifact->GetTransform().LocalPosition(), Vector3(0.0f));
    EXPECT_FALSE(pickUp->IsTrackingHero());
    // In hands the artifact swaps its looks: the common root is switched off and the in-hands root
    // on.
    EXPECT_FALSE(artifact->Object().FindChild("CommonRoot")->ActiveSelf());
    EXPECT_TRUE(artifact->Object().FindChild("InHandsRoot")->ActiveSelf());

    // Carried three cells off, dropped onto the ground there.
    game.RunFrames(frames(0.5f));
    pickUp->Drop();
    EXPECT_EQ(artifact->State(), State::DugOut);
    EXPECT_EQ(artifact->Object().Parent(), home);
    const Vector3 dropped = artifact->GetTransform().Position();
    EXPECT_NEAR(dropped.x, lying.x + 3.0f, 1e-4f);
    // The hands held it at height 1, so the drop has lowered it to the ground. The digging reached
    // only one cell to each side of the artifact, which leaves the ground three cells away at its
    // original height of about 0.
    EXPECT_NEAR(dropped.y, 0.0f, 0.05f) << "on the untouched ground surface";
    EXPECT_TRUE(pickUp->IsTrackingHero());

    pickUp->PickUp(hands->GetTransform());
    std::vector<double> sales;
    connections += bus().Subscribe<Signals::SignalArtifactHasSold>(
        [&](const Signals::SignalArtifactHasSold& s) { sales.push_back(s.Value); });
    // Only an artifact in hands is sold at a stall, hence the second pick-up above. No frame is
    // run between the signal and the check, so the sale has to happen while the signal is being
    // fired.
    bus().Fire(Signals::SignalHeroInArtifactStallZone(3));
    EXPECT_EQ(sales.size(), 1u);
    EXPECT_EQ(light, 3);
}

TEST_F(ArtifactPickUp, DroppedOffTheGroundItLandsOnTheNearestGroundCell) {
    bootWithDugOutArtifact();
    pickUp->PickUp(hands->GetTransform());
    // Moved after the pick-up: the artifact hangs under the hands and goes along with them, so the
    // drop starts from here.
    hands->GetTransform().SetPosition({-40.0f, 1.0f, -40.0f});  // far out over the water
    platform::LogCapture log;
    pickUp->Drop();
    const Vector3 p = artifact->GetTransform().Position();
    const IslandData& island = game.Scene().Resolve<IslandData>();
    // Finds the nearest ground mark by going through all of them, as a yardstick independent of
    // the drop. Distances stay squared, and a mark's y is the world's z: a mark at (0, 0) would
    // give 40 * 40 + 40 * 40 = 3200.
    float best = 1e9f;
    for (const auto& m : island.GroundMarks) {
        const float dx = static_cast<float>(m.Position.x) + 40.0f, dz = static_cast<float>(m.Position.y) + 40.0f;
        best = std::min(best, dx * dx + dz * dz);
    }
    const float dx = p.x + 40.0f, dz = p.z + 40.0f;
    // Compares distances and not cells, so if two cells are equally near, either one is a right
    // answer.
    EXPECT_NEAR(dx * dx + dz * dz, best, 1e-3f);
    EXPECT_NEAR(p.y, 0.0f, 0.05f);
    EXPECT_TRUE(log.Errors().empty());

    // Where neither ray finds ground (no ground marks at all), it stays and says so.
    game.ExpectErrors("ERROR#apu1noground");
    IslandData& writable = const_cast<IslandData&>(island);
    // A copy, since clearing the island's own list would empty a reference too. It is put back
    // right after the drop, before the checks, so the rest of the run has its ground marks again.
    const auto marks = writable.GroundMarks;
    writable.GroundMarks.clear();
    pickUp->PickUp(hands->GetTransform());
    pickUp->Drop();
    writable.GroundMarks = marks;
    // The pick-up had taken it from the shore back to the hands at x -40, and with no ground to be
    // found the drop leaves it there.
    EXPECT_NEAR(artifact->GetTransform().Position().x, -40.0f, 1e-4f);
    // The capture has been open since before the first drop, so a count of one also says that only
    // the drop without ground marks logged this.
    EXPECT_EQ(log.Count("ERROR#apu1noground"), 1);
}

TEST_F(ArtifactPickUp, ALyingArtifactFollowsTheGroundDownAndIsNeverLifted) {
    bootWithDugOutArtifact();
    pickUp->PickUp(hands->GetTransform());
    pickUp->Drop();
    const Vector3 onGround = artifact->GetTransform().Position();
    ASSERT_NEAR(onGround.y, 0.0f, 0.05f);
    // The hero digs the cell under it down.
    std::vector<platform::Weak<platform::SceneObject>> cells;
    // Gathers the cells around the place where the artifact was dropped, by world position.
    // digOver goes by the treasure's CellPosition instead, and this artifact has been carried away
    // from where it was dug out.
    for (const auto& g : game.Scene().Resolve<GroundManager>().Grounds())
        if (g && std::abs(g->GetTransform().Position().x - onGround.x) <= 1.0f &&
            std::abs(g->GetTransform().Position().z - onGround.z) <= 1.0f)
            cells.emplace_back(&g->Object());
    // Thirty strokes in a row with no frame between them, each 0.03 deeper than the last, from 0
    // down to -0.87. The artifact gets its time to follow only in the frames run afterwards.
    for (int i = 0; i < 30; ++i)
        bus().Fire(Signals::SignalTryDigging(Vector3(onGround.x, -0.03f * i, onGround.z), 0.8f, 1.0f, 1.0f, cells));
    game.RunFrames(frames(0.35f));
    EXPECT_LT(artifact->GetTransform().Position().y, -0.5f) << "followed the ground down";

    // Pushed below the ground, it is not lifted.
    artifact->GetTransform().SetPosition(artifact->GetTransform().Position() - Vector3(0.0f, 0.2f, 0.0f));
    const float below = artifact->GetTransform().Position().y;
    game.RunFrames(frames(0.5f));
    // Compared exactly, not within a tolerance: half a second of frames must not move it at all.
    EXPECT_EQ(artifact->GetTransform().Position().y, below);
}

TEST_F(ArtifactPickUp, TheHandsHoldOneArtifactAndLetItGoAtTheStallWithoutDroppingIt) {
    bootWithDugOutArtifact();
    // The carrying logic under test, built by hand in place of the hero's own; the fixture's hands
    // is only the scene object it carries things under.
    ArtifactCarrying hands_(bus());
    std::vector<std::string> popups;
    connections += bus().Subscribe<UI::PopupManager::RequestToShowPopupSignal>(
        [&](const UI::PopupManager::RequestToShowPopupSignal& s) { popups.push_back(s.Text + " " + std::to_string(s.Time)); });
    int sold = 0;
    connections += bus().Subscribe<Signals::SignalArtifactHasSold>([&](const Signals::SignalArtifactHasSold&) { ++sold; });
    // The hero's side hears the stall after the artifact (it subscribed at its start) ...
    bool toNothing = false;
    connections += bus().Subscribe<Signals::SignalHeroInArtifactStallZone>(
        [&](const Signals::SignalHeroInArtifactStallZone&) { toNothing = hands_.OnArtifactStallEntered(); });

    // A stall entered with empty hands answers false and shows the popup for 1.5 seconds. The time
    // is put through std::to_string on both sides, so the two texts are formatted alike as
    // 1.500000.
    bus().Fire(Signals::SignalHeroInArtifactStallZone(1));
    EXPECT_FALSE(toNothing);
    EXPECT_EQ(popups, std::vector<std::string>{"YOU HAVE NO FINDS " + std::to_string(1.5f)});

    ASSERT_TRUE(hands_.OnPickUpRequest(platform::Weak<ArtifactPickUpController>(pickUp), hands->GetTransform()));
    EXPECT_EQ(artifact->State(), State::InHands);
    // The refused request must leave the first artifact in place, which the check of Current
    // further down confirms.
    EXPECT_FALSE(hands_.OnPickUpRequest(platform::Weak<ArtifactPickUpController>(pickUp), hands->GetTransform()))
        << "one at a time";
    hands_.OnModeChanged(true);
    EXPECT_EQ(hands_.Current(), pickUp);

    bus().Fire(Signals::SignalHeroInArtifactStallZone(1));
    EXPECT_TRUE(toNothing);
    EXPECT_EQ(hands_.Current(), nullptr);
    hands_.OnModeChanged(false);  // the hero goes to nothing: the artifact is not dropped
    // A drop would have put the state back to DugOut, so Sold shows that leaving the carrying mode
    // touched nothing.
    EXPECT_EQ(artifact->State(), State::Sold);
    EXPECT_EQ(sold, 1);
    // Still the one popup from the empty-handed visit; a visit that sells shows none.
    EXPECT_EQ(popups.size(), 1u);
}

TEST_F(ArtifactPickUp, TheHandsLetGoFirstAndTheArtifactStillSells) {
    bootWithDugOutArtifact();
    ArtifactCarrying hands_(bus());
    int sold = 0;
    connections += bus().Subscribe<Signals::SignalArtifactHasSold>([&](const Signals::SignalArtifactHasSold&) { ++sold; });
    ASSERT_TRUE(hands_.OnPickUpRequest(platform::Weak<ArtifactPickUpController>(pickUp), hands->GetTransform()));
    // ... or before it: the order of the two handlers does not matter.
    EXPECT_TRUE(hands_.OnArtifactStallEntered());
    // The hands have already let go, so leaving the mode drops nothing and the artifact stays
    // InHands. Were it dropped here it would be DugOut again, and the stall signal below would not
    // sell it.
    hands_.OnModeChanged(false);
    bus().Fire(Signals::SignalHeroInArtifactStallZone(1));
    EXPECT_EQ(sold, 1);
    EXPECT_EQ(artifact->State(), State::Sold);
}

TEST_F(ArtifactPickUp, LeavingTheCarryingModeDropsAndADestroyedArtifactCountsAsNone) {
    bootWithDugOutArtifact();
    ArtifactCarrying hands_(bus());
    ASSERT_TRUE(hands_.OnPickUpRequest(platform::Weak<ArtifactPickUpController>(pickUp), hands->GetTransform()));
    // With an artifact still held, leaving the mode is a drop: the state goes back to DugOut and
    // the hands are free for the next request.
    hands_.OnModeChanged(false);
    EXPECT_EQ(artifact->State(), State::DugOut);
    EXPECT_EQ(hands_.Current(), nullptr);

    ASSERT_TRUE(hands_.OnPickUpRequest(platform::Weak<ArtifactPickUpController>(pickUp), hands->GetTransform()));
    // Destroyed while it is being carried. The hands were given a weak reference, so Current has
    // to turn null by itself, with no one telling them.
    game.Engine().DestroyImmediate(artifact->Object());
    EXPECT_EQ(hands_.Current(), nullptr);
    platform::LogCapture log;
    hands_.OnModeChanged(false);  // nothing to drop, nothing touched
    EXPECT_TRUE(log.Errors().empty());
    std::vector<std::string> popups;
    connections += bus().Subscribe<UI::PopupManager::RequestToShowPopupSignal>(
        [&](const UI::PopupManager::RequestToShowPopupSignal& s) { popups.push_back(s.Text); });
    // Once its artifact is destroyed the carrying behaves as if it had never held one: the stall
    // answers false and the popup appears.
    EXPECT_FALSE(hands_.OnArtifactStallEntered()) << "empty hands";
    EXPECT_EQ(popups.size(), 1u);
    // The fixture's artifact and pickUp point to a destroyed object by now, so another artifact is
    // taken from the manager. There may be none left, and then this last step is skipped.
    Artifact* other = artifacts().Artifacts().empty() ? nullptr : artifacts().Artifacts().front();
    if (other) {
        auto* otherPickUp = other->Object().GetComponent<ArtifactPickUpController>();
        EXPECT_TRUE(hands_.OnPickUpRequest(platform::Weak<ArtifactPickUpController>(otherPickUp), hands->GetTransform()));
    }
}
