/*
 * Checks where elements end up on the screen, given their anchors, pivot, offsets, scale, canvas
 * scaling and layout groups. Each test builds a few elements under the fixture's canvas and
 * compares their screen rectangles with numbers worked out by hand. Two directions of y meet here:
 * positions and offsets grow upwards, while screen rectangles count down from the top-left corner.
 * The screen is 1280 x 720 unless a test sets another size. Rectangles are asked for right after a
 * change, without running a frame.
 */
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_builder.h"

#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::ui;
using ov_test::UiTestScene;

namespace {

struct LayoutFixture : ::testing::Test {
    UiTestScene t;
    SceneObject& canvas = CreateCanvas(t.Scene(), "Canvas");

    // Compares with a small tolerance, since the rectangles come from float arithmetic. The assert
    // leaves only this helper, which is enough to keep an empty optional from being read; the
    // calling test goes on.
    static void expectRect(const std::optional<Rect>& actual, Rect expected) {
        ASSERT_TRUE(actual.has_value());
        EXPECT_NEAR(actual->min.x, expected.min.x, 1e-3f);
        EXPECT_NEAR(actual->min.y, expected.min.y, 1e-3f);
        EXPECT_NEAR(actual->size.x, expected.size.x, 1e-3f);
        EXPECT_NEAR(actual->size.y, expected.size.y, 1e-3f);
    }
    // The object must have a RectTransform, which is dereferenced without a check.
    static std::optional<Rect> screenRectOf(const SceneObject& o) { return o.GetComponent<RectTransform>()->ScreenRect(); }
};

struct PlacementCase {
    const char* name;
    RectSpec place;
    Rect screen;   // x, y from the top-left; width, height
};

}  // namespace

TEST_F(LayoutFixture, AnchorsPivotAndPositionPlaceAnElementOnTheScreen) {
    // The default place is centred: (1280 - 100) / 2 = 590 and (720 - 100) / 2 = 310. In the
    // bottom-right case the inset of 10 and the width of 100 give 1280 - 10 - 100 = 1170, and
    // likewise 720 - 20 - 50 = 650 downwards.
    const PlacementCase cases[] = {
        {"centred", RectSpec{}, Rect{{590, 310}, {100, 100}}},
        {"top-left corner", RectSpec::At({0, 1}, {10, -20}, {100, 50}), Rect{{10, 20}, {100, 50}}},
        {"bottom-right corner", RectSpec::At({1, 0}, {-10, 20}, {100, 50}), Rect{{1170, 650}, {100, 50}}},
        {"stretched with an inset", RectSpec::Fill(10), Rect{{10, 10}, {1260, 700}}},
        {"stretched across the top", RectSpec{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 80}}, Rect{{0, 0}, {1280, 80}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        expectRect(screenRectOf(CreateElement(canvas, c.name, c.place)), c.screen);
    }
}

TEST_F(LayoutFixture, OffsetsMoveTheEdgesOfAStretchedElement) {
    RectTransform& rt = Place(CreateElement(canvas, "Panel"), RectSpec::Fill());
    rt.SetOffsetMin(Vector2{10, 20});
    rt.SetOffsetMax(Vector2{-30, -40});
    // The minimum offset counts from the bottom-left corner and the maximum from the top-right
    // one. The width is 1280 - 10 - 30 = 1240, the height 720 - 20 - 40 = 660, and the top edge
    // lies 40 down.
    expectRect(rt.ScreenRect(), Rect{{10, 40}, {1240, 660}});
    EXPECT_EQ(rt.OffsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(rt.OffsetMax(), (Vector2{-30, -40}));
}

TEST_F(LayoutFixture, ChildrenArePlacedInTheirParentsRectangle) {
    SceneObject& parent = CreateElement(canvas, "Parent", RectSpec::At({0, 1}, {10, -20}, {200, 100}));
    SceneObject& child = CreateElement(parent, "Child", RectSpec::At({1, 0}, {-5, 5}, {50, 30}));
    // The parent ends at x 210 and y 120 on the screen. The child is anchored to that corner, 5
    // inwards both ways, so it starts at 210 - 5 - 50 = 155 and 120 - 5 - 30 = 85.
    expectRect(screenRectOf(child), Rect{{155, 85}, {50, 30}});
}

TEST_F(LayoutFixture, LocalScaleScalesAboutThePivotAndCarriesToChildren) {
    SceneObject& parent = CreateElement(canvas, "Parent", RectSpec{{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 200}});
    parent.GetTransform().SetLocalScale(Vector3{0.5f});
    SceneObject& child = CreateElement(parent, "Child", RectSpec::At({0.5f, 0.5f}, {100, 0}, {20, 20}));
    expectRect(screenRectOf(parent), Rect{{590, 310}, {100, 100}});
    // The parent's scale halves both the child's offset and its size: its centre lies 50 right of
    // the screen's centre, at 690, and it is 10 wide, so it starts at 685.
    expectRect(screenRectOf(child), Rect{{685, 355}, {10, 10}});
}

TEST_F(LayoutFixture, ATransformNudgeMovesTheElement) {
    SceneObject& button = CreateElement(canvas, "Button", RectSpec::At({0, 1}, {0, 0}, {100, 50}));
    // Minus one in y is one unit down, so the top edge moves from 0 to 1 on the screen.
    button.GetTransform().SetLocalPosition(Vector3{0, -1, 0});
    expectRect(screenRectOf(button), Rect{{0, 1}, {100, 50}});
}

TEST_F(LayoutFixture, SizeWithCurrentAnchorsAccountsForTheStretch) {
    SceneObject& parent = CreateElement(canvas, "Parent", RectSpec::At({0, 1}, {0, 0}, {300, 100}));
    RectTransform& rt = Place(CreateElement(parent, "Row"), RectSpec{{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 40}});
    rt.SetSizeWithCurrentAnchors(Axis::Horizontal, 100);
    rt.SetSizeWithCurrentAnchors(Axis::Vertical, 70);
    // Across, the anchors already span the parent's 300, so a width of 100 needs a delta of 100 -
    // 300 = -200. Downwards the anchors coincide, and the delta is the height itself.
    EXPECT_EQ(rt.SizeDelta(), (Vector2{-200, 70}));
    EXPECT_EQ(rt.LocalRect().size, (Vector2{100, 70}));
}

struct ScaleCase {
    Vector2 screen;
    float match;
    float factor;
};

TEST_F(LayoutFixture, AReferenceResolutionScalesTheCanvasWithTheScreen) {
    Canvas& c = *canvas.GetComponent<Canvas>();
    EXPECT_EQ(c.ScaleFactor(Vector2{1920, 1080}), 1.0f) << "without a reference the factor is constant";
    // For 1920 x 720 the width ratio is 1.5 and the height ratio 1. Match 0 takes the first, match
    // 1 the second, and 0.5 their geometric mean, the square root of 1.5. An ordinary average
    // would give 1.25.
    const ScaleCase cases[] = {
        {{1280, 720}, 0.5f, 1.0f},   {{2560, 1440}, 0.5f, 2.0f},        {{640, 360}, 0.5f, 0.5f},
        {{1920, 720}, 0.0f, 1.5f},   {{1920, 720}, 1.0f, 1.0f},         {{1920, 720}, 0.5f, std::sqrt(1.5f)},
        {{1280, 1440}, 0.5f, std::sqrt(2.0f)},
    };
    c.SetReferenceResolution(Vector2{1280, 720});
    for (const auto& s : cases) {
        c.SetReferenceResolution(Vector2{1280, 720}, s.match);
        EXPECT_NEAR(c.ScaleFactor(s.screen), s.factor, 1e-5f) << s.screen.x << "x" << s.screen.y << " match " << s.match;
    }
}

TEST_F(LayoutFixture, AScaledCanvasKeepsCornerElementsInTheCorners) {
    t.Ui().SetScreenSize(Vector2{2560, 1440});
    canvas.GetComponent<Canvas>()->SetReferenceResolution(Vector2{1280, 720});
    // The factor is 2, so inset and size both double: 2560 - 20 - 200 = 2340 across and 20 down.
    expectRect(screenRectOf(CreateElement(canvas, "Corner", RectSpec::At({1, 1}, {-10, -10}, {100, 50}))),
               Rect{{2340, 20}, {200, 100}});
}

TEST_F(LayoutFixture, ABadScreenSizeIsRefused) {
    LogCapture log;
    t.Ui().SetScreenSize(Vector2{0, 720});
    // The fixture has not changed the size before, so the default still being there means that the
    // call had no effect.
    EXPECT_EQ(t.Ui().ScreenSize(), layout::DefaultScreenSize);
    EXPECT_TRUE(log.Contains("ERROR#UI"));
}

TEST_F(LayoutFixture, ARowSkipsInactiveChildrenAndFollowsSiblingOrder) {
    SceneObject& row = CreateElement(canvas, "Row", RectSpec::At({0, 1}, {0, 0}, {300, 100}));
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.SetPadding(Padding{10, 0, 5, 0});
    group.SetSpacing(4);
    // The group places its children itself, so the position of 99, 99 given here must not show in
    // the result.
    SceneObject& a = CreateElement(row, "A", RectSpec::At({0.5f, 0.5f}, {99, 99}, {50, 20}));
    SceneObject& b = CreateElement(row, "B", RectSpec::At({0.5f, 0.5f}, {}, {60, 30}));
    CreateElement(row, "Hidden", RectSpec::At({0.5f, 0.5f}, {}, {70, 30})).SetActive(false);
    SceneObject& d = CreateElement(row, "D", RectSpec::At({0.5f, 0.5f}, {}, {40, 10}));
    expectRect(screenRectOf(a), Rect{{10, 5}, {50, 20}});
    // Padding, the first child and the spacing add up to 10 + 50 + 4 = 64. The next active child
    // starts at 64 + 60 + 4 = 128, so the inactive one takes neither width nor spacing.
    expectRect(screenRectOf(b), Rect{{64, 5}, {60, 30}});
    expectRect(screenRectOf(d), Rect{{128, 5}, {40, 10}});

    b.SetSiblingIndex(0);
    EXPECT_EQ(b.SiblingIndex(), 0);
    expectRect(screenRectOf(b), Rect{{10, 5}, {60, 30}});
    expectRect(screenRectOf(a), Rect{{74, 5}, {50, 20}});
    d.SetSiblingIndex(1000);   // past the end: last
    // Three is the last index among four children: the inactive one takes no room in the row but
    // still counts as a sibling.
    EXPECT_EQ(d.SiblingIndex(), 3);
}

TEST_F(LayoutFixture, AColumnAlignsItsBlockAndCanStretchItsChildrenAcross) {
    SceneObject& column = CreateElement(canvas, "Column", RectSpec::At({0, 1}, {0, 0}, {200, 200}));
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    group.SetPadding(Padding{10, 10, 10, 10});
    group.SetSpacing(5);
    group.SetChildAlignment(TextAnchor::MiddleCenter);
    group.SetControlsChildCrossSize(true);
    SceneObject& first = CreateElement(column, "First", RectSpec::At({0.5f, 0.5f}, {}, {30, 20}));
    SceneObject& second = CreateElement(column, "Second", RectSpec::At({0.5f, 0.5f}, {}, {30, 30}));
    // The two children and the gap are 20 + 5 + 30 = 55 high. Centred in the 180 left inside the
    // padding, they start at 10 + (180 - 55) / 2 = 72.5. Across, they are stretched to the full
    // 180.
    expectRect(screenRectOf(first), Rect{{10, 72.5f}, {180, 20}});
    expectRect(screenRectOf(second), Rect{{10, 97.5f}, {180, 30}});

    // The child goes back to its width of 30, so the stretching did not overwrite the child's own
    // size. On the right it then starts at 200 - 10 - 30 = 160.
    group.SetControlsChildCrossSize(false);
    group.SetChildAlignment(TextAnchor::UpperRight);
    expectRect(screenRectOf(first), Rect{{160, 10}, {30, 20}});
}

TEST_F(LayoutFixture, AnElementUnderNoCanvasHasNoScreenRect) {
    SceneObject& loose = t.Scene().CreateObject("Loose");
    // Without a canvas there is no mapping to the screen, so callers get an empty optional that
    // they must check before use.
    EXPECT_FALSE(Place(loose, RectSpec{}).ScreenRect().has_value());
}
