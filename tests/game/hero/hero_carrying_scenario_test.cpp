// The real game on the first island, headless: the hero digs an artifact out with its
// shovel, picks it up by a tap on its button, carries it off, drops it with the drop
// button, takes it again and carries it over the bridge into the artifact stall, which
// sells it.
#include "game/balance/balance_economy.h"
#include "game/hero/hero_artifact_pick_up_controller.h"
#include "game/progress/island_progress.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/stalls/stall_manager.h"
#include "game/treasures/artifact_pick_up_controller.h"
#include "game/ui/ui_artifact_pick_up_button.h"
#include "platform/ui/rect_transform.h"

#include "hero_treasure_scene.h"

#include <gtest/gtest.h>

using namespace hero_test;
using platform::Vector3;
using State = ::Artifact::ArtifactState;

namespace {

struct HeroCarrying : ::testing::Test, HeroTreasureScene {
    HeroCarrying() {
        game.Signals().Record<Signals::SignalRequestToPickUpArtifact>();
        game.Signals().Record<UI::PopupManager::RequestToShowPopupSignal>();
        game.Signals().Record<Signals::SignalArtifactHasSold>();
    }

    HeroArtifactPickUpController& Hands() { return *HeroObject().GetComponent<HeroArtifactPickUpController>(); }
    // The artifact of the hero's start part, nearest to the hero.
    ::Artifact& StartPartArtifact() {
        ::Artifact* best = nullptr;
        for (::Artifact* a : Artifacts().Artifacts())
            if (!best || Flat(a->GetTransform().Position(), HeroPosition()) < Flat(best->GetTransform().Position(), HeroPosition()))
                best = a;
        EXPECT_NE(best, nullptr);
        return *best;
    }
    static ArtifactPickUpController& PickUpOf(::Artifact& a) { return *a.Object().GetComponent<ArtifactPickUpController>(); }
    static bool ButtonShown(::Artifact& a) { return PickUpOf(a).Button()->IsShown(); }
    // A tap on the artifact's pick-up button, which shows to the hero standing by it with
    // empty hands; the artifact goes into the hands and the hero into carrying.
    void TakeByItsButton(::Artifact& a) {
        game.RunFrames(2);
        ASSERT_TRUE(ButtonShown(a)) << "the hero stands by it with empty hands";
        Tap("PickUpButton");
        ASSERT_EQ(a.State(), State::InHands);
        ASSERT_EQ(Hero().CurrentState(), HeroState::Carrying);
    }
    // A tap on the drop button: the artifact lies dug out under its own container again
    // and the hands are empty.
    void PutDown(::Artifact& a, platform::SceneObject* home) {
        Tap("Drop");
        EXPECT_EQ(Hero().CurrentState(), HeroState::Nothing);
        EXPECT_EQ(a.State(), State::DugOut);
        EXPECT_EQ(Hands().CurrentArtifact(), nullptr);
        EXPECT_EQ(a.Object().Parent(), home);
    }
    // The hands' own pop-ups (the gem stall by the start has one of its own).
    std::vector<UI::PopupManager::RequestToShowPopupSignal> NoFindsPopups() {
        std::vector<UI::PopupManager::RequestToShowPopupSignal> out;
        for (const auto& p : game.Signals().All<UI::PopupManager::RequestToShowPopupSignal>())
            if (p.Text == "YOU HAVE NO FINDS") out.push_back(p);
        return out;
    }
    bool Live(const char* name) {
        for (auto* rect : game.Engine().ActiveScene()->FindObjectsOfType<platform::ui::RectTransform>())
            if (rect->Object().Name() == name) return true;
        return false;
    }
};

}  // namespace

TEST_F(HeroCarrying, TheShovelDigsAnArtifactOutAndItsButtonPutsItInTheHands) {
    Boot();
    ::Artifact& artifact = StartPartArtifact();
    platform::SceneObject* home = artifact.Object().Parent();
    ASSERT_TRUE(DigOut(artifact)) << "the shovel digs the artifact out";
    ASSERT_EQ(artifact.State(), State::DugOut);
    ASSERT_NO_FATAL_FAILURE(TakeByItsButton(artifact));
    EXPECT_EQ(game.Signals().Count<Signals::SignalRequestToPickUpArtifact>(), 1);
    EXPECT_EQ(Hands().CurrentArtifact(), &PickUpOf(artifact));
    EXPECT_EQ(artifact.Object().Parent(), Hands().ArtifactCont());
    EXPECT_EQ(Inventory().Current(), nullptr) << "no tool in the carrying hands";
    EXPECT_FALSE(ButtonShown(artifact));
    EXPECT_TRUE(Live("Drop"));
    EXPECT_FALSE(Live("Digging")) << "the mode buttons give way to the drop button";

    // Turning round in the hole, the hero holds it in front of itself (a light touch of the
    // stick: the hero turns at once but walks slowly, and stays in the hole).
    HoldStick({0.0f, -0.1f});
    RunSeconds(0.3);
    HoldStick({0.0f, 0.0f});
    game.RunFrames(2);
    const Vector3 held = artifact.GetTransform().Position();
    EXPECT_LT(held.z, HeroPosition().z) << "it turned south with the hero";

    PutDown(artifact, home);
    const Vector3 down = artifact.GetTransform().Position();
    EXPECT_NEAR(Flat(down, held), 0.0f, 1e-3f) << "straight down from the hands";
    EXPECT_LT(down.y, 0.0f) << "onto the dug ground by the hole";
}

TEST_F(HeroCarrying, CarriedOffDroppedTakenAgainAndSoldAtTheArtifactStallAcrossTheBridge) {
    // A player who has opened the bridge to part 1 and its artifact stall (100).
    game.Boot();
    {
        auto& before = game.Scene().Resolve<StorageData::IslandProgress>();
        before.GetIslandPartProgress(1).Unlock();
        before.GetIslandPartProgress(1).StallContProgress().GetStallProgress(0).Unlock();
    }
    game.Quit();
    game.Boot();
    // The progress read back by this run: the first run's died with it.
    auto& saved = game.Scene().Resolve<StorageData::IslandProgress>();
    Stall* stall = game.Scene().Resolve<StallManager>().StallById(100);
    ASSERT_NE(stall, nullptr);

    ::Artifact& artifact = StartPartArtifact();
    platform::SceneObject* home = artifact.Object().Parent();
    const Vector3 lying = artifact.GetTransform().Position();
    const Cell cell = artifact.CellPosition();
    // The hero stands by on the untouched ground south of it while a shaft is dug over it.
    ASSERT_TRUE(WalkTo(lying + Vector3(0.0f, 0.0f, -0.65f), 0.05f, 0.4f));
    ASSERT_TRUE(DigShaftOver(artifact));
    ASSERT_NO_FATAL_FAILURE(TakeByItsButton(artifact));

    // Carried three cells east (the upgrade stall in the south corner would ask for its window).
    const Vector3 away = HeroPosition() + Vector3(3.0f, 0.0f, 0.0f);
    ASSERT_TRUE(WalkTo(away, 0.1f));
    EXPECT_LT(Flat(artifact.GetTransform().Position(), HeroPosition()), 0.6f) << "it went along in the hands";

    PutDown(artifact, home);
    const Vector3 dropped = artifact.GetTransform().Position();
    EXPECT_LT(Flat(dropped, HeroPosition()), 0.6f) << "put down where the hero stands";
    EXPECT_NEAR(dropped.y, 0.0f, 0.05f) << "on the untouched ground";

    // Back to it from the south, and up again.
    ASSERT_TRUE(WalkTo(dropped + Vector3(0.0f, 0.0f, -1.5f), 0.1f));
    ASSERT_TRUE(WalkTo(dropped + Vector3(0.0f, 0.0f, -0.5f), 0.05f, 0.4f));
    ASSERT_NO_FATAL_FAILURE(TakeByItsButton(artifact));

    // A second request while carrying changes nothing.
    ::Artifact* other = nullptr;
    for (::Artifact* a : Artifacts().Artifacts())
        if (a != &artifact) other = a;
    ASSERT_NE(other, nullptr);
    const State otherState = other->State();
    Bus().Fire(Signals::SignalRequestToPickUpArtifact(platform::Weak<ArtifactPickUpController>(&PickUpOf(*other))));
    EXPECT_EQ(other->State(), otherState);
    EXPECT_EQ(Hands().CurrentArtifact(), &PickUpOf(artifact));

    // Over the bridge into the artifact stall: the artifact sells itself there and the
    // hands let it go without putting it down.
    const platform::Weak<::Artifact> sold(&artifact);
    const Vector3 booth = stall->GetTransform().Position();
    ASSERT_TRUE(WalkTo({7.5f, 0.0f, 4.0f}, 0.3f));
    ASSERT_TRUE(WalkTo({10.5f, 0.0f, 4.0f}, 0.3f)) << "across the open bridge";
    EXPECT_EQ(game.Signals().Count<Signals::SignalArtifactHasSold>(), 0);
    ASSERT_TRUE(WalkTo(booth, 0.3f));
    ASSERT_EQ(game.Signals().Count<Signals::SignalArtifactHasSold>(), 1);
    const Signals::SignalArtifactHasSold sale = game.Signals().All<Signals::SignalArtifactHasSold>().front();
    EXPECT_EQ(sale.StallId, 100);
    const double reward = game.Scene().Resolve<BalanceEconomy>().GetRewardOfArtifact(artifact.Level());
    EXPECT_GE(sale.Value, reward * 0.95 - 0.5);
    EXPECT_LE(sale.Value, reward * 1.05 + 0.5);
    EXPECT_EQ(Hero().CurrentState(), HeroState::Nothing);
    EXPECT_EQ(Hands().CurrentArtifact(), nullptr);
    EXPECT_TRUE(Live("Digging"));
    EXPECT_TRUE(NoFindsPopups().empty());
    bool marked = false;
    for (const auto* e : saved.TreasureProgress().GetPositionDataList())
        marked = marked || (e->StartPos.x == cell.x && e->StartPos.y == cell.y && e->DugOut);
    EXPECT_TRUE(marked) << "its saved entry is marked at the sale";
    RunSeconds(1.0);
    EXPECT_FALSE(sold) << "dissolved and gone";

    // Out and back in with empty hands: the pop-up, and the hero's mode stays.
    ASSERT_TRUE(WalkTo(booth + Vector3(-3.0f, 0.0f, 0.0f), 0.3f));
    Tap("Detector");
    ASSERT_TRUE(WalkTo(booth, 0.3f));
    ASSERT_EQ(NoFindsPopups().size(), 1u);
    const auto popup = NoFindsPopups().front();
    EXPECT_FLOAT_EQ(popup.Time, 1.5f);
    EXPECT_EQ(popup.PopupType, UI::PopupType::Simple);
    EXPECT_EQ(Hero().CurrentState(), HeroState::Detector);
    EXPECT_EQ(game.Signals().Count<Signals::SignalArtifactHasSold>(), 1);
}

TEST_F(HeroCarrying, AnArtifactDestroyedInTheHandsCountsAsNone) {
    Boot();
    ::Artifact& artifact = StartPartArtifact();
    ASSERT_TRUE(WalkTo(artifact.GetTransform().Position() + Vector3(0.0f, 0.0f, -0.65f), 0.05f, 0.4f));
    ASSERT_TRUE(DigShaftOver(artifact));
    ASSERT_NO_FATAL_FAILURE(TakeByItsButton(artifact));
    game.Engine().DestroyImmediate(artifact.Object());
    EXPECT_EQ(Hands().CurrentArtifact(), nullptr);

    Bus().Fire(Signals::SignalHeroInArtifactStallZone(100));
    EXPECT_EQ(NoFindsPopups().size(), 1u) << "empty hands";
    EXPECT_EQ(game.Signals().Count<Signals::SignalArtifactHasSold>(), 0);
    Tap("Drop");   // nothing to put down
    EXPECT_EQ(Hero().CurrentState(), HeroState::Nothing);
    RunSeconds(0.5);
}
