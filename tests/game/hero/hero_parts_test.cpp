// The hero's parts in the running game: tool models by level, hand-over to the hands, the
// animator feed, the hand goals and the dirt throws.
#include "game/hero/hero_anim_controller.h"
#include "game/hero/hero_ground_particles_controller.h"
#include "game/hero/hero_manager.h"
#include "game/inventory/inventory_items.h"
#include "platform/motion/animator.h"
#include "platform/ui/text.h"

#include "hero_scene.h"

using namespace hero_test;
using platform::Vector3;
using Inventory::InventoryType;

namespace {

// The game is booted in the constructor, and gtest builds a new fixture for each test, so every
// test starts from its own freshly running game.
struct HeroParts : ::testing::Test, HeroScene {
    HeroParts() : HeroScene() { Boot(); }
    platform::Animator& Animator() { return *HeroObject().GetComponentInChildren<platform::Animator>(); }
    HeroAnimController& Anim() { return *HeroObject().GetComponent<HeroAnimController>(); }
};

// A null item and an item of another type both give -1, as dynamic_cast returns null for either.
int shovelIndexOf(Inventory::InventoryItem* item) {
    auto* shovel = dynamic_cast<Inventory::Shovel*>(item);
    return shovel ? shovel->ShovelIndex() : -1;
}

}  // namespace

TEST_F(HeroParts, EachStepOfLevelsShowsItsModelAndLevelsPastTheTableTheSuperOne) {
    Inventory::InventoryManager& inventory = Inventory();
    ASSERT_TRUE(inventory.Initialized());
    const int perModel = game.Scene().Resolve<BalanceGameValue>().BalanceGameValuesSettings().ShovelLevelsPerGround;
    // The cases below are written for ten levels per model, so a changed balance value fails here
    // first and not as a puzzling wrong model.
    ASSERT_EQ(perModel, 10);
    struct Case {
        int level, model;
    };
    // The model is the level divided by ten, rounded down: 95 gives 9. Level 100 gives 10, which
    // is past the table and so shows the super shovel, index 10000.
    for (Case c : {Case{0, 0}, Case{9, 0}, Case{10, 1}, Case{95, 9}, Case{100, 10000}, Case{10000, 10000}}) {
        inventory.SetCurrent(InventoryType::Shovel, c.level);
        EXPECT_EQ(shovelIndexOf(inventory.Current()), c.model) << "level " << c.level;
        EXPECT_TRUE(inventory.Current()->Activated());
    }
    // The super shovel digs with its own config.
    const auto& shovels = game.Scene().Resolve<Inventory::ShovelDataCollection>();
    // This relies on the last case above, level 10000, having left the super shovel current.
    auto* super = dynamic_cast<Inventory::Shovel*>(inventory.Current());
    EXPECT_EQ(super->ShovelConfig().RadiusMax(), shovels.GetSuperShovelData().Config.RadiusMax());
    // Exactly one model is shown.
    int shown = 0;
    // Each flag adds 0 or 1. The models 0, 1 and 9 were shown earlier in the loop, so the sum also
    // proves that replaced ones were switched off.
    for (int i : {0, 1, 5, 9, 10000}) shown += inventory.Item(InventoryType::Shovel, i)->Activated();
    EXPECT_EQ(shown, 1);

    inventory.SetCurrent(InventoryType::Detector, 35);
    // Detectors step by ten levels as well: 35 gives model 3.
    EXPECT_EQ(inventory.Current(), inventory.Item(InventoryType::Detector, 3));
    EXPECT_FALSE(super->Activated());
    inventory.ResetCurrent();
    EXPECT_EQ(inventory.Current(), nullptr);
    // With nothing current, the parts hang under the inventory's own container again and not in a
    // hand.
    EXPECT_TRUE(inventory.Item(InventoryType::Detector, 3)->Parts().front()->IsDescendantOf(inventory.Cont()->Object()));
}

TEST_F(HeroParts, ADetectorIndexPastTheTableMakesNoItemAndSaysSo) {
    game.ExpectErrors("ERROR#99dk");
    platform::LogCapture log;
    auto& factory = game.Scene().Resolve<Inventory::Detector::Factory>();
    // Indices start at 0, so the count itself is the first index past the table.
    const int past = game.Scene().Resolve<Inventory::TreasureDetectorDataCollection>().Count();
    EXPECT_EQ(factory.Create(past), nullptr);
    EXPECT_EQ(log.Count("ERROR#99dk"), 1);
    EXPECT_NE(factory.Create(0), nullptr);
}

TEST_F(HeroParts, PartsGoToTheirContainersAndTheLastContainerTakesTheRest) {
    platform::Scene& scene = *game.Engine().ActiveScene();
    platform::SceneObject& itemObject = scene.CreateObject("Item");
    auto& item = itemObject.AddComponent<Inventory::Detector>();
    std::vector<platform::SceneObject*> parts;
    for (const char* name : {"A", "B", "C"}) {
        platform::SceneObject& part = itemObject.CreateChild(name);
        // Offset and scale are set to odd values so that the reset on hand-over can be seen.
        part.GetTransform().SetLocalPosition({1, 2, 3});
        part.GetTransform().SetLocalScale(Vector3(2.0f));
        parts.push_back(&part);
    }
    item.SetTemplateParts(Inventory::InventoryPosTag::Detector_Simple, parts);
    platform::SceneObject& first = scene.CreateObject("First");
    platform::SceneObject& second = scene.CreateObject("Second");
    second.GetTransform().SetPosition({5, 0, 0});
    // Parts and containers are paired by position, and parts beyond the last container share it: A
    // goes to First, B and C to Second.
    item.SetToInventoryCont({&first.GetTransform(), &second.GetTransform()});
    EXPECT_EQ(parts[0]->Parent(), &first);
    EXPECT_EQ(parts[1]->Parent(), &second);
    EXPECT_EQ(parts[2]->Parent(), &second);
    for (auto* p : parts) {
        EXPECT_EQ(p->GetTransform().LocalPosition(), Vector3(0.0f));
        EXPECT_EQ(p->GetTransform().LocalScale(), Vector3(1.0f));
    }
    EXPECT_EQ(parts[2]->GetTransform().Position(), Vector3(5, 0, 0));
    // A part destroyed with a hand it hung in is skipped from then on.
    game.Engine().DestroyImmediate(second);
    item.SetToInventoryCont(first.GetTransform());
    item.Deactivate();
    // The lost part leaves a null in its slot, so the list keeps its length and order. Code that
    // walks Parts() has to expect null entries.
    EXPECT_EQ(item.Parts()[1], nullptr);
    EXPECT_EQ(parts[0]->Parent(), &first);
    EXPECT_FALSE(parts[0]->ActiveSelf());
}

TEST_F(HeroParts, TheSameModeAgainReattachesTheSameShovelWithoutAChangeAndOtherModesHoldNoTool) {
    int changes = 0;
    auto& inventoryController = *HeroObject().GetComponent<HeroInventoryController>();
    platform::Connection c = inventoryController.OnInventoryChanged.Subscribe([&] { ++changes; });
    Tap("Digging");
    EXPECT_EQ(changes, 1);
    Inventory::InventoryItem* shovel = inventoryController.CurrentInventory();
    ASSERT_NE(shovel, nullptr);
    Tap("Digging");
    // The count stays at 1 because the second tap brings back the same shovel; only a different
    // item counts as a change.
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(inventoryController.CurrentInventory(), shovel);
    Modes().ForceChangeState(HeroState::Carrying);
    EXPECT_EQ(inventoryController.CurrentInventory(), nullptr);
    // While carrying, the mode buttons give way to the drop button.
    EXPECT_FALSE(Modes().ModePanelRoot()->ActiveSelf());
    EXPECT_TRUE(Modes().DropButton()->Object().ActiveSelf());
    Modes().ForceChangeState(HeroState::Nothing);
    EXPECT_EQ(inventoryController.CurrentInventory(), nullptr);
    // An upgrade while digging swaps the model and says so.
    Tap("Digging");
    const int before = changes;
    game.Scene().Resolve<StorageData::InventoryProgress>().SetShovelLevel(10);
    // The new level takes effect inside the setter, with no frame run in between.
    EXPECT_EQ(changes, before + 1);
    EXPECT_EQ(shovelIndexOf(inventoryController.CurrentInventory()), 1);
    // Labels count from one while stored levels count from zero, so level 10 reads 11 and the
    // untouched detector at level 0 reads 1.
    EXPECT_EQ(Modes().ShovelLevelText()->GetText(), "lvl. 11");
    EXPECT_EQ(Modes().DetectorLevelText()->GetText(), "lvl. 1");
}

TEST_F(HeroParts, PressingTheCurrentModeAnnouncesItAgain) {
    std::vector<HeroState> heard;
    platform::Connection c = Modes().OnStateChanged.Subscribe([&] { heard.push_back(Modes().CurrentState()); });
    Tap("Detector");
    Tap("Detector");
    // Both taps are heard although the state did not change in between, so listeners must cope
    // with being told the same state twice.
    EXPECT_EQ(heard, (std::vector<HeroState>{HeroState::Detector, HeroState::Detector}));
    const auto& buttons = Modes().Buttons();
    for (const auto& b : buttons) EXPECT_EQ(b.RootActive->ActiveSelf(), b.State == HeroState::Detector);
}

TEST_F(HeroParts, TheModeBoolsFollowTheStateAndHardLandingsTriggerOnLand) {
    struct Case {
        HeroState state;
        bool digging, carrying, detecting;
    };
    for (Case c : {Case{HeroState::Digging, true, false, false}, Case{HeroState::Carrying, false, true, false},
                   Case{HeroState::Detector, false, false, true}, Case{HeroState::Nothing, false, false, false},
                   Case{HeroState::Unknow, false, false, false}}) {
        // The state is set on the animation controller directly, so the bools are checked apart
        // from the mode buttons and the tools.
        Anim().SetStateMode(c.state);
        EXPECT_EQ(Animator().GetBool("IsDigging"), c.digging);
        EXPECT_EQ(Animator().GetBool("IsCarrying"), c.carrying);
        EXPECT_EQ(Animator().GetBool("IsDetecting"), c.detecting);
    }
    auto& controller = *HeroObject().GetComponent<platform::CharacterController>();
    // The two landings close in on the limit: a fall speed of 4.9 is still soft, while exactly 5.0
    // already triggers.
    controller.Landed(Vector3{0.0f, -4.9f, 0.0f});
    EXPECT_EQ(Animator().TriggerCount("OnLand"), 0);
    controller.Landed(Vector3{1.0f, -5.0f, 0.0f});
    EXPECT_EQ(Animator().TriggerCount("OnLand"), 1);
}

TEST_F(HeroParts, TheDetectorGripWinsOverCarryingAndOnlyTheRightHandMoves) {
    Animator().SetBool("IsDetecting", true);
    Animator().SetBool("IsCarrying", true);
    // The hand goals are worked out during a frame, so each change of the bools needs one before
    // the goals are read.
    game.RunFrames(1);
    const auto& right = Animator().Goal(platform::IKGoal::RightHand);
    EXPECT_EQ(right.positionWeight, 1.0f);
    EXPECT_EQ(right.rotationWeight, 1.0f);
    platform::SceneObject* grip = HeroObject().FindChild("Forward/DetectorHandPos");
    ASSERT_NE(grip, nullptr);
    EXPECT_LT(glm::length(right.position - grip->GetTransform().Position()), 1e-5f);
    // Carrying alone would raise the left hand too, as the next step shows, so a weight of 0 here
    // means the detector has won.
    EXPECT_EQ(Animator().Goal(platform::IKGoal::LeftHand).positionWeight, 0.0f);

    Animator().SetBool("IsDetecting", false);
    game.RunFrames(1);
    EXPECT_EQ(Animator().Goal(platform::IKGoal::LeftHand).positionWeight, 1.0f);
    Animator().SetBool("IsCarrying", false);
    game.RunFrames(1);
    // With neither bool set the hand is released to the animation again.
    EXPECT_EQ(Animator().Goal(platform::IKGoal::RightHand).positionWeight, 0.0f);
}

TEST_F(HeroParts, TwentyThrowsPlayAtOnceAndAKindWithoutAnchorThrowsFromTheDigSpot) {
    game.ExpectErrors("ERROR#hgp2anchor");
    platform::LogCapture log;
    auto& particles = *HeroObject().GetComponent<HeroGroundParticlesController>();
    const platform::Color c{0.5f, 0.4f, 0.3f, 1.0f};
    // All the throws are started without a frame in between, so none can finish and be reused
    // before the pool is full.
    for (int i = 0; i < HeroGroundParticlesController::PoolSize; ++i)
        particles.RunNext(0, 1.0f, GroundParticlesPosTag::Shovel_Simple, c, c, Vector3(0.0f));
    const std::vector<GroundParticles*> pool = particles.Pool(0);
    ASSERT_EQ(pool.size(), 20u);
    for (auto* p : pool) EXPECT_TRUE(p->IsRun());
    platform::SceneObject* anchor = HeroObject().FindChild("Forward/DigSpot/DirtSimple");
    EXPECT_LT(glm::length(pool[0]->GetTransform().Position() - anchor->GetTransform().Position()), 1e-5f);
    // A 21st while all play shows nothing: still twenty, all playing, none moved.
    const Vector3 thrown = pool[0]->GetTransform().Position();
    // The hero, and the anchor with it, moves two units first, so a playing throw wrongly reused
    // for the 21st would show up as moved.
    HeroObject().GetTransform().Translate({2.0f, 0.0f, 0.0f});
    particles.RunNext(0, 1.0f, GroundParticlesPosTag::Shovel_Simple, c, c, Vector3(0.0f));
    EXPECT_EQ(particles.Pool(0).size(), 20u);
    // The dirt stays where it was thrown while the hero walks on.
    EXPECT_EQ(pool[0]->GetTransform().Position(), thrown);
    // Once played out, a throw is the next one taken.
    RunSeconds(2.0);
    for (auto* p : pool) EXPECT_FALSE(p->IsRun());
    particles.RunNext(0, 1.0f, GroundParticlesPosTag::Shovel_Simple, c, c, Vector3(0.0f));
    // The search for an idle throw begins at the front of the pool: with all twenty idle, only the
    // first one starts.
    EXPECT_TRUE(pool[0]->IsRun());
    EXPECT_FALSE(pool[1]->IsRun());
    EXPECT_LT(glm::length(pool[0]->GetTransform().Position() - anchor->GetTransform().Position()), 1e-5f);
    // This is checked before the throw with the unknown tag, which logs an error on purpose.
    EXPECT_TRUE(log.Errors().empty());

    // A tag without an anchor is reported, but the dirt is still thrown, from DigPos.
    particles.RunNext(1, 0.5f, GroundParticlesPosTag::Unknown, c, c, Vector3(0.0f, 90.0f, 0.0f));
    EXPECT_EQ(log.Count("ERROR#hgp2anchor"), 1);
    platform::SceneObject* digPos = HeroObject().FindChild("Forward/DigSpot/DigPos");
    EXPECT_LT(glm::length(particles.Pool(1)[0]->GetTransform().Position() - digPos->GetTransform().Position()), 1e-5f);
}

TEST_F(HeroParts, AnIslandWithoutStartMarkOrPartMarksStillGetsAHeroAndSaysSoOnce) {
    game.ExpectErrors("ERROR#hf3nostart");
    game.ExpectErrors("ERROR#hf2noaid");
    auto& c = game.Scene();
    // The island is copied, so removing its marks leaves the running game's own data as it was.
    IslandData island = Island();
    std::erase_if(island.OthersMarks, [](const auto& m) { return m.Tag == MarkOtherTag::HeroStartPosition; });
    island.AidMarks.clear();
    // The factory is put together by hand because only the island differs; the other parts are the
    // ones the running game uses, and the new hero shares them with the first.
    HeroFacade::Factory factory(c.Resolve<UI::JoystickInput>(), c.Resolve<platform::SignalBus>(), c.Resolve<HeroSettings>(),
                                c.Resolve<HeroModeInput>(), c.Resolve<CommonSettings>(), c.Resolve<Inventory::InventoryManager>(),
                                c.Resolve<Inventory::ShovelDataCollection>(), c.Resolve<BalanceGameValue>(),
                                c.Resolve<HeroBackpackGem::Factory>(), c.Resolve<Other::ICurrentCameraSetter>(),
                                c.Resolve<Boosters::BoosterManager>(), c.Resolve<StorageData::IslandProgress>(),
                                c.Resolve<StorageData::InventoryProgress>(), island, c.Resolve<ArtifactManager>(),
                                c.Resolve<ChestManager>(), game.Engine());
    platform::LogCapture log;
    HeroFacade* hero = factory.Create();
    ASSERT_NE(hero, nullptr);
    // Without a start mark the hero is placed on the first ground mark. A cell's y is the world's
    // z.
    const Cell first = island.GroundMarks.front().Position;
    EXPECT_NEAR(hero->Position().x, first.x, 1e-5f);
    EXPECT_NEAR(hero->Position().z, first.y, 1e-5f);
    EXPECT_EQ(log.Count("ERROR#hf3nostart"), 1);
    // Sixty frames give the missing part marks many chances to be reported again, yet the error
    // may be logged only once.
    game.RunFrames(60);
    EXPECT_EQ(log.Count("ERROR#hf2noaid"), 1);
    // With no marks to look up, the part index falls back to 0.
    EXPECT_EQ(hero->CurrentAidIndex(), 0);
    // The extra hero is destroyed while the local island and factory it came from still exist.
    game.Engine().DestroyImmediate(hero->Object());
}

TEST_F(HeroParts, TheShineIsNotPartOfPlayButFlashesAndFadesWhenAsked) {
    auto* renderer = HeroObject().FindChild("Forward/Model")->GetComponent<platform::MeshRenderer>();
    const platform::MaterialPtr start = renderer->SharedMaterial();
    Bus().Fire(Signals::SignalHeroCollectedSomething{});
    game.RunFrames(2);
    // The same material pointer means that the collecting signal alone does not start the shine.
    EXPECT_EQ(renderer->SharedMaterial(), start);

    auto& shine = *HeroObject().GetComponent<HeroShiningController>();
    shine.OnHeroCollectedSomething();
    const float flash = renderer->SharedMaterial()->GetColor("_Color").r;
    // Comparing with start also shows that the flash leaves the original material alone; if it
    // were tinted itself, both colours would be equal.
    EXPECT_GT(flash, start->GetColor("_Color").r + 0.3f);
    RunSeconds(0.2);
    const float midway = renderer->SharedMaterial()->GetColor("_Color").r;
    EXPECT_LT(midway, flash);
    EXPECT_GT(midway, start->GetColor("_Color").r);
    // This makes 0.5 seconds since the flash: at 0.2 the colour was still between the two values,
    // and by now it must be back at the start.
    RunSeconds(0.3);
    EXPECT_NEAR(renderer->SharedMaterial()->GetColor("_Color").r, start->GetColor("_Color").r, 1e-5f);
}
