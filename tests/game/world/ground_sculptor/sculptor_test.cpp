/*
 * Drives a ground sculptor through single strokes and compares the vertices its mesh shows with
 * movements worked out by hand, mostly for the vertex at (2, 0, 2). Tests usually call make() with
 * an optional lambda that tunes the settings, then stroke, then read shown(). Apart from the last
 * test, which lowers the vertex limit, strokes finish inside the call, so results are read
 * straight afterwards without waiting. Shown, working and origin vertices are separate views of
 * the same ground: strokes change the first two, and restore brings them back to the third.
 */
#include "sculptor_fixture.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene.h"

namespace Ostrivale::Game::test {
namespace {

using ::testing::FloatNear;

struct Sculptor : SculptorFixture {
    const Vector3 down{0, -1, 0};
    // Strokes straight down on the vertex at (2, 0, 2). The default radius of 1.5 takes in the
    // direct neighbours at distance 1 and the diagonal ones at about 1.41, but not the vertices
    // two cells away.
    void lowerAtCentre(float radius = 1.5f, float strength = 1.0f) {
        sculptor->SS_Funct_DoSculpting({2, 0, 2}, down, radius, strength, SS_State_Internal::Lower);
    }
};

TEST_F(Sculptor, PreparationGivesTheGroundItsOwnMeshAColliderAndABrush) {
    make();
    platform::MeshFilter& filter = *ground->GetComponent<platform::MeshFilter>();
    // The sculptor edits a mesh of its own, so the name and the dynamic flag show that the swap
    // has happened.
    EXPECT_EQ(filter.SharedMesh()->Name(), "temp_mesh");
    EXPECT_TRUE(filter.SharedMesh()->IsDynamic());
    EXPECT_NE(sculptor->Collider(), nullptr);
    ASSERT_TRUE(sculptor->SS_BrushProjection);
    EXPECT_EQ(sculptor->SS_BrushProjection->Name(), "Brush_Object");
    // The brush starts hidden; SS_Funct_SetBasics is what shows it.
    EXPECT_FALSE(sculptor->SS_BrushProjection->ActiveSelf());
    EXPECT_NE(sculptor->SS_BrushProjection->GetComponent<platform::MeshRenderer>(), nullptr);
    // A collider on the brush could catch rays meant for the ground beneath it.
    EXPECT_EQ(sculptor->SS_BrushProjection->GetComponent<platform::MeshCollider>(), nullptr);
    EXPECT_EQ(sculptor->OriginVertices(), shown());
    EXPECT_FALSE(sculptor->Threaded());
}

TEST_F(Sculptor, TakesTheScenesCameraAndReportsAMissingOne) {
    make();
    EXPECT_EQ(sculptor->SS_MainCamera.Get(), camera);
    withCamera = false;
    // The camera has to be gone before the second make() looks for one, hence the immediate
    // destroy. The log capture is opened before that call because the error is raised during it.
    engine.DestroyImmediate(camera->Object());
    platform::LogCapture log;
    make();
    EXPECT_TRUE(log.Contains("ERROR#gsc3nocamera; There is no main camera assigned!"));
}

TEST_F(Sculptor, WithoutAMeshFilterNothingIsPrepared) {
    platform::LogCapture log;
    platform::SceneObject& bare = engine.ActiveScene()->CreateObject("Bare");
    // The component is added by hand instead of through make(), so the object has no mesh filter
    // when step() starts it. The stroke and the restore that follow must still return normally,
    // and the restore reports an error of its own.
    auto& s = bare.AddComponent<GroundDeformable>();
    step();
    s.SS_Funct_DoSculpting({0, 0, 0}, {0, -1, 0}, 1, 1, SS_State_Internal::Lower);
    EXPECT_TRUE(log.Contains("ERROR#gsc1nomesh"));
    s.SS_Funct_RestoreOriginal();
    EXPECT_TRUE(log.Contains("ERROR#gsc5nofilter; Ground Sculptor: The object doesn't contain Mesh Filter."));
}

TEST_F(Sculptor, LowerPushesAlongTheBrushWithAnExponentialFalloff) {
    make();
    lowerAtCentre();
    // The expected move is 0.05 * strength * (radius - distance). The centre drops by 0.05 * 1.5 =
    // 0.075, a direct neighbour by 0.05 * 0.5 = 0.025, a diagonal one by about 0.0043, and a
    // vertex at distance 2 lies outside the radius and stays at exactly 0.
    EXPECT_THAT(shown()[at(2, 2)].y, FloatNear(-0.05f * 1.5f, 1e-6f));
    EXPECT_THAT(shown()[at(3, 2)].y, FloatNear(-0.05f * 0.5f, 1e-6f));
    EXPECT_THAT(shown()[at(3, 3)].y, FloatNear(-0.05f * (1.5f - std::sqrt(2.0f)), 1e-6f));
    EXPECT_EQ(shown()[at(4, 2)].y, 0.0f);
    EXPECT_EQ(sculptor->WorkingVertices(), shown());
}

TEST_F(Sculptor, LinearSculptingIgnoresTheDistance) {
    make([](GroundDeformable& s) { s.SS_SculptingType = SS_SculptingType_Internal::Linear; });
    lowerAtCentre();
    // Inside the radius the step is a flat 0.05 * strength, so the centre and its neighbour at
    // distance 1 drop equally.
    EXPECT_THAT(shown()[at(2, 2)].y, FloatNear(-0.05f, 1e-6f));
    EXPECT_THAT(shown()[at(3, 2)].y, FloatNear(-0.05f, 1e-6f));
}

TEST_F(Sculptor, HeightLimitsStopLoweringBelowAndRaisingAbove) {
    make();   // limits on, (0, 0)
    // The limit is judged on the height before the step. The centre starts at 0, which is still
    // allowed, and ends at -0.075, past the limit; the second stroke then finds it below 0 and
    // leaves it alone.
    lowerAtCentre();
    const float once = shown()[at(2, 2)].y;
    lowerAtCentre();
    EXPECT_EQ(shown()[at(2, 2)].y, once);
    // Without the restore, raising from -0.075 would only bring the centre back to about 0, and
    // the check for a height above 0 would fail.
    sculptor->SS_Funct_RestoreOriginal();
    sculptor->SS_Funct_DoSculpting({2, 0, 2}, down, 1.5f, 1.0f, SS_State_Internal::Raise);
    const float raised = shown()[at(2, 2)].y;
    EXPECT_GT(raised, 0.0f);   // raising moves against the brush direction
    sculptor->SS_Funct_DoSculpting({2, 0, 2}, down, 1.5f, 1.0f, SS_State_Internal::Raise);
    EXPECT_EQ(shown()[at(2, 2)].y, raised);
}

TEST_F(Sculptor, DistanceLimitKeepsVerticesNearTheirStart) {
    make([](GroundDeformable& s) {
        // The height limits have to be off: they would halt the centre at -0.075 after one stroke,
        // which meets both bounds below without the distance limit doing anything.
        s.SS_EnableHeightLimitations = false;
        s.SS_EnableDistanceLimitations = true;
        s.SS_DistanceLimitation = 0.1f;
    });
    // Unlimited, ten strokes of 0.075 would reach -0.75. The second would already pass the allowed
    // 0.1, so the centre has to end between -0.05 and -0.1.
    for (int i = 0; i < 10; ++i) lowerAtCentre();
    EXPECT_GE(shown()[at(2, 2)].y, -0.1f);
    EXPECT_LT(shown()[at(2, 2)].y, -0.05f);
}

TEST_F(Sculptor, RevertMovesATenthOfTheWayBack) {
    make();
    lowerAtCentre();
    const float lowered = shown()[at(2, 2)].y;
    sculptor->SS_Funct_DoSculpting({2, 0, 2}, down, 1.5f, 1.0f, SS_State_Internal::Revert);
    // The start height is 0, so a tenth of the way back from -0.075 leaves -0.0675.
    EXPECT_THAT(shown()[at(2, 2)].y, FloatNear(lowered * 0.9f, 1e-6f));
}

// The four modes take the direction from the vertex's own position towards the origin, from a
// fixed vector, from another object's axis, or from the direction passed to the stroke. The
// expected vectors all differ, so a mode that picks the wrong source shows up.
TEST_F(Sculptor, DirectionModes) {
    struct Case {
        SS_MeshSculptMode_Internal mode;
        Vector3 expectedMove;   // of the centre vertex (2, 0, 2), linear step 0.05
    };
    for (const Case& c : {Case{SS_MeshSculptMode_Internal::VerticesDirection, Vector3{-2, 0, -2} * 0.05f},
                          Case{SS_MeshSculptMode_Internal::CustomDirection, Vector3{1, 0, 0} * 0.05f},
                          Case{SS_MeshSculptMode_Internal::CustomDirectionObject, Vector3{0, -1, 0} * 0.05f},
                          Case{SS_MeshSculptMode_Internal::InternalScriptDirection, Vector3{0, 0, 1} * 0.05f}}) {
        // The move is measured from (2, 0, 2), so each case needs newly made ground instead of the
        // result of the case before.
        make([&](GroundDeformable& s) {
            s.SS_SculptingType = SS_SculptingType_Internal::Linear;
            s.SS_EnableHeightLimitations = false;
            s.SS_MeshSculptMode = c.mode;
            s.SS_CustomDirection = {1, 0, 0};
            s.SS_CustomDirObjDirection = SS_CustomDirObjDirection_Internal::Down;
            s.SS_CustomDirectionObject = &engine.ActiveScene()->CreateObject("Pointer");
        });
        // With radius 0.5 the stroke reaches the centre vertex alone. The passed direction (0, 0,
        // 1) should matter in the last case only.
        sculptor->SS_Funct_DoSculpting({2, 0, 2}, {0, 0, 1}, 0.5f, 1.0f, SS_State_Internal::Lower);
        const Vector3 moved = shown()[at(2, 2)] - Vector3{2, 0, 2};
        EXPECT_NEAR(moved.x, c.expectedMove.x, 1e-6f) << int(c.mode);
        EXPECT_NEAR(moved.y, c.expectedMove.y, 1e-6f) << int(c.mode);
        EXPECT_NEAR(moved.z, c.expectedMove.z, 1e-6f) << int(c.mode);
    }
}

TEST_F(Sculptor, NoiseMovesOnlyTheNamedComponentsByAtMostAHundredth) {
    make([](GroundDeformable& s) { s.SS_NoiseFunctionDirections = SS_NoiseFunctionDirections_Internal::XZ; });
    sculptor->SS_Funct_DoSculpting({2, 0, 2}, down, 1.5f, 2.0f, SS_State_Internal::Noise);
    // The bound is a hundredth times the strength: 0.01 * 2 = 0.02 on x and z, while y must stay
    // exactly 0. The last check rules out a stroke that moved nothing.
    const Vector3 moved = shown()[at(2, 2)] - Vector3{2, 0, 2};
    EXPECT_EQ(moved.y, 0.0f);
    EXPECT_LE(std::abs(moved.x), 0.02f);
    EXPECT_LE(std::abs(moved.z), 0.02f);
    EXPECT_NE(moved, Vector3{0.0f});
}

TEST_F(Sculptor, NoiseDrawsFromTheRunsSourceSoASeedRepeatsIt) {
    make();
    // Noise adds to the current positions, so equal results need both the same seed and the same
    // start. That is why each later run is preceded by a restore as well as a reseed.
    const auto brush = [&] {
        for (int i = 0; i < 3; ++i) sculptor->SS_Funct_DoSculpting({2, 0, 2}, down, 1.5f, 2.0f, SS_State_Internal::Noise);
        return shown();
    };
    random.Reseed(99);
    const std::vector<Vector3> first = brush();
    sculptor->SS_Funct_RestoreOriginal();
    random.Reseed(99);
    EXPECT_EQ(brush(), first);
    sculptor->SS_Funct_RestoreOriginal();
    random.Reseed(100);
    EXPECT_NE(brush(), first);
}

TEST_F(Sculptor, UnthreadedSmoothAndStylizeAreRefused) {
    make();
    platform::LogCapture log;
    // Each refused stroke logs once and leaves the mesh as it was, so two states give a count of
    // 2.
    for (SS_State_Internal state : {SS_State_Internal::Smooth, SS_State_Internal::Stylize}) {
        sculptor->SS_Funct_DoSculpting({2, 0, 2}, down, 1.5f, 1.0f, state);
        EXPECT_EQ(shown(), sculptor->OriginVertices());
    }
    EXPECT_EQ(log.Count("ERROR#gsc4unthreaded; Due to the performance & safety, the Smooth & Stylize functions"), 2);
}

TEST_F(Sculptor, HistoryKeepsTheNewestRecordsAndUndoTakesThemBack) {
    make();
    sculptor->SS_Funct_Undo();   // nothing to undo: nothing happens
    EXPECT_EQ(shown(), sculptor->OriginVertices());
    for (int i = 0; i < 8; ++i) {
        sculptor->SS_Funct_RecordToHistory();
        // With the limits on, strokes after the first would be stopped and the later records would
        // all hold the same vertices.
        sculptor->SS_EnableHeightLimitations = false;
        lowerAtCentre();
    }
    // A record is dropped only once the list holds more than the maximum.
    ASSERT_EQ(sculptor->historyRecords.size(), 6u);
    // Eight records less the six kept means that two were dropped, so the front one is number 2.
    // The newest is number 5 and not 7, so the number in the note is not a running count of
    // records.
    EXPECT_EQ(sculptor->historyRecords.front().historyNotes, "History 2");
    EXPECT_EQ(sculptor->historyRecords.back().historyNotes, "History 5");
    // Copied before the undo, because undoing removes the record from the list.
    const auto last = sculptor->historyRecords.back().VertexPositions;
    sculptor->SS_Funct_Undo(-1);
    EXPECT_EQ(shown(), last);
    EXPECT_EQ(sculptor->historyRecords.size(), 5u);
    const auto first = sculptor->historyRecords.front().VertexPositions;
    // Five records are left here, so seven steps back would reach past the start of the list; the
    // oldest record is used instead.
    sculptor->SS_Funct_Undo(-7);   // clamped to the first
    EXPECT_EQ(shown(), first);
    // The collider has to share the filter's mesh after an undo, or physics would still meet the
    // old shape.
    EXPECT_EQ(sculptor->Collider()->GetMesh().get(), ground->GetComponent<platform::MeshFilter>()->SharedMesh().get());
}

TEST_F(Sculptor, RestoreBringsBackTheStartAndClearsTheHistory) {
    make([](GroundDeformable& s) { s.SS_RecordHistory = true; });
    // Pressing the control is what records the state before the stroke; lowerAtCentre() adds no
    // record itself.
    sculptor->GlobalReceived_SetControlInput(true);
    lowerAtCentre();
    sculptor->GlobalReceived_SetControlInput(false);
    ASSERT_EQ(sculptor->historyRecords.size(), 1u);
    sculptor->SS_Funct_RestoreOriginal();
    EXPECT_EQ(shown(), sculptor->OriginVertices());
    EXPECT_EQ(sculptor->WorkingVertices(), sculptor->OriginVertices());
    EXPECT_TRUE(sculptor->historyRecords.empty());
}

TEST_F(Sculptor, BakeAppliesOnlyTheScale) {
    make();
    platform::Transform& t = ground->GetTransform();
    t.SetPosition({10, 0, 0});
    t.SetEulerAngles({0, 90, 0});
    t.SetLocalScale({2, 1, 3});
    sculptor->SS_Funct_BakeMesh();
    // Vertex (1, 0, 1) scaled by (2, 1, 3) becomes (2, 0, 3). The turn of 90 degrees is not baked
    // in, and the local scale goes back to 1 so that the size is not applied twice.
    EXPECT_EQ(shown()[at(1, 1)], Vector3(2, 0, 3));
    EXPECT_EQ(t.LocalScale(), Vector3(1.0f));
    EXPECT_EQ(t.Position(), Vector3(10, 0, 0));
    EXPECT_EQ(sculptor->WorkingVertices(), shown());
}

TEST_F(Sculptor, HeldControlsStartOneStrokeAndUseTheFirstEnabledFunction) {
    make([](GroundDeformable& s) {
        s.SS_RecordHistory = true;
        s.SS_EnableHeightLimitations = false;
    });
    platform::RaycastHit hit;
    hit.point = {2, 0, 2};
    GroundDeformable::HeldControls held;
    held.raise = true;   // not enabled: skipped
    held.lower = true;
    sculptor->SS_Funct_SetBasics(1.5f, 1.0f, true, hit.point, {0, 1, 0});   // the brush faces down into the ground
    // The first call starts the stroke and records history; the second finds the control still
    // held and carries on, so there is one record. Empty controls end the stroke.
    sculptor->SS_Funct_ManageControls(hit, held);
    sculptor->SS_Funct_ManageControls(hit, held);
    EXPECT_TRUE(sculptor->ControlsDown());
    EXPECT_EQ(sculptor->historyRecords.size(), 1u);
    EXPECT_LT(shown()[at(2, 2)].y, 0.0f);
    sculptor->SS_Funct_ManageControls(hit, {});
    EXPECT_FALSE(sculptor->ControlsDown());
}

TEST_F(Sculptor, MobileUsesTheChosenStateWhileTouched) {
    make([](GroundDeformable& s) {
        s.SS_MobileSupport = true;
        s.SS_UseRaiseFunct = true;
        s.SS_EnableHeightLimitations = false;
    });
    // On mobile a touch carries no choice of function, so the state has to be set beforehand.
    sculptor->SS_Funct_ChangeBrushState(1);   // Raise
    sculptor->SS_Funct_SetBasics(1.5f, 1.0f, false, {2, 0, 2}, {0, 1, 0});
    platform::RaycastHit hit;
    hit.point = {2, 0, 2};
    GroundDeformable::HeldControls touch;
    touch.touchCount = 1;
    sculptor->SS_Funct_ManageControls(hit, touch);
    EXPECT_GT(shown()[at(2, 2)].y, 0.0f);
}

TEST_F(Sculptor, SetBasicsPlacesTheBrushBackwardAlongTheDirection) {
    make();
    sculptor->SS_Funct_SetBasics(0.8f, 0.2f, true, {1, 2, 3}, {0, 1, 0});
    const platform::Transform& brush = sculptor->SS_BrushProjection->GetTransform();
    EXPECT_EQ(brush.Position(), Vector3(1, 2, 3));
    // The direction passed in is the ground's upward normal, and the brush looks the opposite way,
    // down into it.
    EXPECT_NEAR(brush.Forward().y, -1.0f, 1e-6f);
    EXPECT_EQ(brush.LocalScale(), Vector3(0.8f));
    EXPECT_TRUE(sculptor->SS_BrushProjection->ActiveSelf());
    EXPECT_FLOAT_EQ(sculptor->SS_BrushSize, 0.8f);
}

TEST_F(Sculptor, LargeMeshesAreSculptedOnAWorker) {
    // Set before make() because preparation decides on the worker. The ground has more than ten
    // vertices, so the sculptor goes threaded without being asked to.
    preferences.vertexLimit = 10;
    make();
    EXPECT_TRUE(sculptor->Threaded());
    EXPECT_TRUE(sculptor->WorkerAlive());
}

}  // namespace
}  // namespace Ostrivale::Game::test
