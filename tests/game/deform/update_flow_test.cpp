/*
 * Runs a deformer manager frame by frame on a one-triangle mesh and checks the mesh it shows. A
 * typical test adds probe deformers to the fixture's object, sets the update mode, steps the
 * engine and compares the shown vertices with the base triangle shifted by the probes' steps. The
 * probes also write their calls and the bounds they are handed to a shared log, which gives the
 * order and number of passes. The first step runs Start's instant update as well as the frame's
 * own, so settings meant for every pass must be in place before it.
 */
#include "deform_fixture.h"
#include "probe_deformer.h"

#include "platform/runtime/log.h"

namespace Ostrivale::Game::Deform::test {
namespace {

using ::testing::ElementsAre;

struct UpdateFlow : ManagerFixture {
    ProbeLog log;   // outlives the engine's objects
    platform::MeshFilter* filter = nullptr;
    // Flat in the y = 0 plane, so its recalculated normal points straight up. Whole-number
    // coordinates and steps keep the float sums exact, which is why positions can be compared with
    // EXPECT_EQ.
    const std::vector<Vector3> triangle{{1, 0, 0}, {0, 0, 1}, {1, 0, 1}};

    void SetUp() override {
        ManagerFixture::SetUp();
        filter = &giveMesh(triangle);
        manager->SetTarget(*filter, true);
    }
    // Returns a reference so that a test can change the step between frames. With the default zero
    // step a probe still logs its calls but moves nothing.
    ProbeDeformer& probe(const std::string& tag, Vector3 step = {0, 0, 0}) {
        auto& p = object->AddComponent<ProbeDeformer>(log, tag);
        p.step = step;
        return p;
    }
    // Reads the shown mesh, not meshData.vertices: the working set is back at the base positions
    // once a pass is over.
    std::vector<Vector3> shown() const { return manager->GetCurrentMesh()->Vertices(); }
    // Shifts the undeformed triangle, so expectations are absolute offsets, not offsets from the
    // last frame.
    std::vector<Vector3> shifted(Vector3 by) const {
        std::vector<Vector3> out = triangle;
        for (Vector3& v : out) v += by;
        return out;
    }
};

TEST_F(UpdateFlow, TargetTakesTwoCopiesOfTheMesh) {
    EXPECT_EQ(manager->OriginalMesh()->Name(), "Original");
    EXPECT_EQ(manager->GetCurrentMesh()->Name(), "Deformed Deform Mesh");
    EXPECT_TRUE(manager->GetCurrentMesh()->IsDynamic());
    EXPECT_NE(manager->GetCurrentMesh(true).get(), manager->GetCurrentMesh().get());
    EXPECT_EQ(manager->VertexCount(), 3);
    EXPECT_EQ(manager->meshData.baseVertices, triangle);
    EXPECT_EQ(manager->OriginalNormals().size(), 3u);
    EXPECT_EQ(filter->SharedMesh(), manager->GetCurrentMesh());
}

// The filter check compares which mesh it holds, not that mesh's vertices; the base positions are
// looked for in the manager's current mesh.
TEST_F(UpdateFlow, DiscardingChangesLeavesTheFilterWithWhatItShows) {
    manager->updateMode = UpdateMode::UpdateInstant;
    probe("a", {0, 1, 0});
    step();
    const auto shownBefore = filter->SharedMesh();
    ASSERT_TRUE(manager->DiscardChanges());
    EXPECT_EQ(filter->SharedMesh(), shownBefore);
    EXPECT_EQ(manager->GetCurrentMesh()->Vertices(), triangle);
}

TEST_F(UpdateFlow, MeshColliderFollowsTheDeformedMesh) {
    manager->updateMode = UpdateMode::UpdateInstant;
    auto& collider = object->AddComponent<platform::MeshCollider>();
    manager->meshCollider = &collider;
    probe("a", {0, 1, 0});
    step();
    EXPECT_EQ(collider.GetMesh(), manager->GetCurrentMesh());
    // Holding the same mesh would not prove that the collider took in the moved vertices, hence
    // the version check.
    EXPECT_GT(collider.BuiltVersion(), 1u);
}

// SetUp gives a target to the fixture's manager only, so this second one has none. Its deformer is
// listed all the same, but no pass calls it.
TEST_F(UpdateFlow, WithoutATargetTheManagerStaysIdle) {
    auto& idle = scene().CreateObject("Bare").AddComponent<DeformerComponentManager>();
    auto& p = idle.Object().AddComponent<ProbeDeformer>(log, "bare");
    step(3);
    EXPECT_TRUE(log.Calls().empty());
    EXPECT_FALSE(idle.HasTarget());
    EXPECT_EQ(idle.GetDeformers(), std::vector<DeformerComponent*>{&p});
}

TEST_F(UpdateFlow, InstantModeShowsTheResultInTheSameFrame) {
    manager->updateMode = UpdateMode::UpdateInstant;
    auto& p = probe("a", {0, 1, 0});
    step();
    EXPECT_EQ(shown(), shifted({0, 1, 0}));
    // Steps replace each other and do not add up: a pass that built on the last output would show
    // 1 + 2 = 3 here, not 2.
    p.step = {0, 2, 0};
    step();
    EXPECT_EQ(shown(), shifted({0, 2, 0}));
    // Every pass starts again from the base positions.
    EXPECT_EQ(manager->meshData.vertices, triangle);
}

// Sets no update mode, so it depends on the manager starting out in the async one.
TEST_F(UpdateFlow, AsyncModeShowsTheResultOneFrameLater) {
    auto& p = probe("a", {0, 1, 0});
    step();   // start (instant) and the first background update
    EXPECT_TRUE(manager->AsyncUpdateInProgress());
    // Set once the first background update has begun, so the next frame still shows 1 and the 5
    // appears a frame later.
    p.step = {0, 5, 0};
    step();   // shows the first background result, starts the next one
    EXPECT_EQ(shown(), shifted({0, 1, 0}));
    step();
    EXPECT_EQ(shown(), shifted({0, 5, 0}));
}

// Each pass runs through the whole list before the next begins, so b:pre comes before a:modify.
// The probes move along different axes, so the sum (1, 0, 2) shows that both took part.
TEST_F(UpdateFlow, PassesRunInListOrderAndEachSeesTheOneBefore) {
    manager->updateMode = UpdateMode::UpdateInstant;
    probe("a", {1, 0, 0});
    probe("b", {0, 0, 2});
    step();
    EXPECT_EQ(shown(), shifted({1, 0, 2}));
    EXPECT_THAT(log.Calls(), ElementsAre("a:pre", "b:pre", "a:modify", "b:modify", "a:post", "b:post",   // Start
                                         "a:pre", "b:pre", "a:modify", "b:modify", "a:post", "b:post"));
}

TEST_F(UpdateFlow, EmptyStackShowsTheUndeformedMesh) {
    manager->updateMode = UpdateMode::UpdateInstant;
    step(2);
    EXPECT_EQ(shown(), triangle);
}

TEST_F(UpdateFlow, SwitchedOffDeformerIsSkippedByEveryPassButStaysListed) {
    manager->updateMode = UpdateMode::UpdateInstant;
    auto& off = probe("off", {9, 9, 9});
    off.update = false;
    probe("on", {0, 1, 0});
    step();
    EXPECT_EQ(shown(), shifted({0, 1, 0}));
    // rfind with position 0 matches only at the start of the string, so this is a prefix test on
    // the probe's tag.
    for (const std::string& call : log.Calls()) EXPECT_EQ(call.rfind("off", 0), std::string::npos) << call;
    EXPECT_EQ(manager->GetDeformers().size(), 2u);
}

TEST_F(UpdateFlow, DestroyedDeformerLeavesTheList) {
    manager->updateMode = UpdateMode::UpdateInstant;
    probe("gone", {5, 0, 0});
    auto& kept = probe("kept", {0, 1, 0});
    step();
    ASSERT_TRUE(object->RemoveComponent<ProbeDeformer>());   // the first one, "gone"
    step();
    EXPECT_EQ(shown(), shifted({0, 1, 0}));
    EXPECT_EQ(manager->GetDeformers(), std::vector<DeformerComponent*>{&kept});
}

TEST_F(UpdateFlow, ReAddedDeformerGoesLastUntilTheOrderIsRefreshed) {
    // With automatic ordering off, {b, a} is the order AddDeformer itself leaves, and only the
    // explicit refresh restores the order in which the components were added.
    manager->autoUpdateDeformerOrder = false;
    auto& a = probe("a");
    auto& b = probe("b");
    step();
    manager->RemoveDeformer(a);
    manager->AddDeformer(a);
    manager->AddDeformer(a);   // already listed: no second entry
    EXPECT_EQ(manager->GetDeformers(), (std::vector<DeformerComponent*>{&b, &a}));
    manager->RefreshDeformerOrder();
    EXPECT_EQ(manager->GetDeformers(), (std::vector<DeformerComponent*>{&a, &b}));
}

TEST_F(UpdateFlow, OrderRefreshKeepsOnlyRegisteredDeformers) {
    auto& a = probe("a");
    auto& b = probe("b");
    step();
    // Takes a off the manager's list only; it stays a component of the object, and the next frame
    // must not pick it up again from there.
    manager->RemoveDeformer(a);
    step();
    EXPECT_EQ(manager->GetDeformers(), std::vector<DeformerComponent*>{&b});
}

TEST_F(UpdateFlow, StopModeShowsTheBaseWithTheUndeformedNormals) {
    manager->updateMode = UpdateMode::UpdateInstant;
    manager->normalsCalculation = NormalsCalculationMode::Maintain;
    probe("a", {0, 3, 0});
    step();
    ASSERT_EQ(shown(), shifted({0, 3, 0}));
    manager->updateMode = UpdateMode::Stop;
    // A decoy in the working set: if Stop showed the working vertices instead of the base ones,
    // this corner would appear at (7, 7, 7).
    manager->meshData.vertices[0] = {7, 7, 7};
    step();
    EXPECT_EQ(shown(), triangle);
    EXPECT_EQ(manager->GetCurrentMesh()->Normals(), manager->OriginalNormals());
}

TEST_F(UpdateFlow, PauseModeLeavesTheMeshAsItIs) {
    manager->updateMode = UpdateMode::UpdateInstant;
    auto& p = probe("a", {0, 3, 0});
    step();
    manager->updateMode = UpdateMode::Pause;
    p.step = {0, 9, 0};
    // Drops the calls of the first step, so an empty log afterwards proves that no pass ran while
    // paused.
    log.Clear();
    step(2);
    EXPECT_EQ(shown(), shifted({0, 3, 0}));
    EXPECT_TRUE(log.Calls().empty());
}

TEST_F(UpdateFlow, BoundsHandedToADeformerHoldTheOrigin) {
    manager->updateMode = UpdateMode::UpdateInstant;
    // The points span (5, 5, 5) to (6, 6, 7), well away from the origin, so a minimum of zero can
    // only come from adding the origin. InstantUpdate is called directly, without a step, so each
    // probe logs its bounds exactly once.
    manager->meshData = WorkingSet({{5, 5, 5}, {6, 5, 5}, {5, 6, 7}});
    probe("a", {1, 0, 0});
    probe("b");
    manager->InstantUpdate();
    ASSERT_EQ(log.bounds.size(), 2u);
    EXPECT_EQ(log.bounds[0], Bounds::FromMinMax({0, 0, 0}, {6, 6, 7}));
    // The second deformer sees the first one's output.
    EXPECT_EQ(log.bounds[1], Bounds::FromMinMax({0, 0, 0}, {7, 6, 7}));
}

TEST_F(UpdateFlow, ADeformerThatDoesNotReadTheBoundsIsHandedEmptyOnes) {
    struct Blind final : ProbeDeformer {
        using ProbeDeformer::ProbeDeformer;
        bool ReadsBounds() const override { return false; }
    };
    manager->updateMode = UpdateMode::UpdateInstant;
    manager->meshData = WorkingSet({{5, 5, 5}, {6, 5, 5}});
    // Added by hand because probe() creates only the plain type. The deformer still runs and logs
    // one entry; with real bounds that entry would reach from the origin to (6, 5, 5).
    object->AddComponent<Blind>(log, "blind");
    manager->InstantUpdate();
    ASSERT_EQ(log.bounds.size(), 1u);
    EXPECT_EQ(log.bounds[0], Bounds{});
}

TEST_F(UpdateFlow, NormalsFollowTheMode) {
    manager->updateMode = UpdateMode::UpdateInstant;
    probe("flip", {0, 0, 0});
    struct Case {
        NormalsCalculationMode mode;
        std::vector<Vector3> normals;
    };
    const Vector3 up{0, 1, 0};
    // Working normals along x and shown normals along z mark the two possible sources, so a mode
    // that takes its normals from the wrong place is caught. Recalculate and Smooth agree because
    // a single flat face leaves nothing to average.
    manager->meshData.normals.assign(3, {1, 0, 0});
    for (const Case& c : {Case{NormalsCalculationMode::Recalculate, {up, up, up}},
                          Case{NormalsCalculationMode::Smooth, {up, up, up}},
                          Case{NormalsCalculationMode::Original, manager->OriginalNormals()}}) {
        platform::Mesh& shownMesh = *manager->GetCurrentMesh();
        // Restored for every case, or the result of the mode before could pass for this one's.
        shownMesh.SetNormals(std::vector<Vector3>(3, Vector3{0, 0, 1}));
        manager->ApplyVertexDataToTarget(c.mode);
        EXPECT_THAT(shownMesh.Normals(), AllNear(c.normals)) << int(c.mode);
    }
    manager->GetCurrentMesh()->SetNormals(std::vector<Vector3>(3, Vector3{0, 0, 1}));
    manager->ApplyVertexDataToTarget(NormalsCalculationMode::Maintain);
    EXPECT_THAT(manager->GetCurrentMesh()->Normals(), AllNear({{0, 0, 1}, {0, 0, 1}, {0, 0, 1}}));
}

TEST_F(UpdateFlow, ApplyRecomputesTheShownBounds) {
    // The target's triangle reaches z = 1 and this one stays at z = 0, so bounds left over from
    // the target would fail the check.
    manager->meshData.vertices = {{0, 0, 0}, {4, 0, 0}, {0, 2, 0}};
    manager->ApplyVertexDataToTarget(NormalsCalculationMode::Maintain);
    EXPECT_EQ(manager->GetCurrentMesh()->GetBounds(), Bounds::FromMinMax({0, 0, 0}, {4, 2, 0}));
}

TEST_F(UpdateFlow, FailedPassIsLoggedNotShownAndStartsCleanNextFrame) {
    manager->updateMode = UpdateMode::UpdateInstant;
    auto& broken = probe("broken", {0, 1, 0});
    // Makes the probe return fewer vertices than it was given, in Start's update as well as in the
    // frame's.
    broken.dropVertex = true;
    platform::LogCapture capture;
    step();
    EXPECT_EQ(shown(), triangle);
    EXPECT_TRUE(capture.Contains("ERROR#dfm101upd"));
    // The working set has all three vertices again after the failure; the next frame's pass
    // depends on that.
    EXPECT_EQ(manager->meshData.vertices, triangle);
    broken.dropVertex = false;
    step();
    EXPECT_EQ(shown(), shifted({0, 1, 0}));
}

TEST_F(UpdateFlow, CompletionCallbackRunsAfterEachShownUpdate) {
    manager->updateMode = UpdateMode::UpdateInstant;
    int completed = 0;
    // Set before the first step so that Start's update counts too: 1 + 3 = 4. No deformer is
    // added, so the callback runs for an empty stack as well.
    manager->onDeformComplete = [&] { ++completed; };
    step(3);   // Start's update and three frames
    EXPECT_EQ(completed, 4);
}

TEST_F(UpdateFlow, SyncedTimeFollowsTheFrames) {
    manager->updateMode = UpdateMode::UpdateInstant;
    step(3);
    EXPECT_FLOAT_EQ(manager->SyncedTime, static_cast<float>(engine.GetTime().time));
    EXPECT_NEAR(manager->SyncedDeltaTime, 1.0f / 60.0f, 1e-5f);
    object->GetTransform().SetPosition({1, 2, 3});
    // The synced transform is a copy taken during a frame, so the new position is visible only
    // after another step.
    step();
    EXPECT_EQ(manager->SyncedTransform.position, Vector3(1, 2, 3));
}

TEST_F(UpdateFlow, DeformerRegistersWithItsObjectsManager) {
    auto& p = probe("a");
    step();
    EXPECT_EQ(p.Manager(), manager);
    EXPECT_EQ(manager->GetDeformers(), std::vector<DeformerComponent*>{&p});
}

TEST_F(UpdateFlow, DestroyedObjectRunsNoMorePasses) {
    probe("a");
    step();
    engine.Destroy(*object);
    // Gives the destruction a frame to take effect; whatever that frame logs is cleared before the
    // frames that count.
    step();
    log.Clear();
    step(2);
    EXPECT_TRUE(log.Calls().empty());
}

}  // namespace
}  // namespace Ostrivale::Game::Deform::test
