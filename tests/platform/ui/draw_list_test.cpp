/*
 * Checks the walk over the canvases that yields one DrawItem per visible element, from back to
 * front, and what those items carry: rectangles, group alpha and graphic. Scenes are built in code
 * and then compared by the order of names, by single items or as a text dump against a stored
 * file. The same walk also serves hit-testing, so later tests raycast into the sample canvas and
 * compare the two kinds of walk item by item. Fill amounts and alphas are tested on a lone object
 * without any scene.
 */
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/tree_dump.h"
#include "platform/ui/ui_builder.h"

#include "ov_test/sample_canvas.h"
#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

using namespace platform;
using namespace platform::ui;
using ov_test::BuildSampleCanvas;
using ov_test::SampleCanvas;
using ov_test::UiTestScene;

namespace {

// A file that cannot be opened yields an empty string, so a missing golden shows up as a failed
// comparison that prints the dump.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Collects the names in the order the walk visits them, which puts what is drawn last, and so on
// top, at the end.
std::vector<std::string> namesInDrawOrder(const UiModule& ui) {
    std::vector<std::string> out;
    ui.Walk([&](const DrawItem& item) { out.push_back(item.object->Name()); });
    return out;
}

}  // namespace

TEST(DrawList, CanvasesAndElementsComeInDrawOrder) {
    UiTestScene t;
    SceneObject& top = CreateCanvas(t.Scene(), "Top");
    top.GetComponent<Canvas>()->SetSortingOrder(5);
    CreateElement(top, "TopChild");
    SceneObject& hud = CreateCanvas(t.Scene(), "Hud");
    SceneObject& a = CreateElement(hud, "A");
    CreateElement(a, "A1");
    CreateElement(hud, "B");
    CreateElement(hud, "Hidden").SetActive(false);
    SceneObject& world = CreateCanvas(t.Scene(), "World", RenderMode::WorldSpace);
    CreateElement(world, "W");
    // The world-space canvas comes first although it was created last, then the screen canvases by
    // sorting order. Within a canvas a parent comes before its children and siblings follow their
    // order; the inactive element is missing.
    EXPECT_EQ(namesInDrawOrder(t.Ui()), (std::vector<std::string>{"World", "W", "Hud", "A", "A1", "B", "Top", "TopChild"}));

    // A1 moves along with its parent. Disabling the canvas below takes its child out of the walk
    // as well.
    a.SetAsLastSibling();
    top.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_EQ(namesInDrawOrder(t.Ui()), (std::vector<std::string>{"World", "W", "Hud", "B", "A", "A1"}));
}

TEST(DrawList, GroupAlphaMultipliesIntoTheColoursBelow) {
    UiTestScene t;
    SceneObject& hud = CreateCanvas(t.Scene(), "Hud");
    SceneObject& outer = CreateElement(hud, "Outer");
    outer.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    SceneObject& inner = CreateElement(outer, "Inner");
    inner.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    AddImage(inner, "dot", Color{1, 0, 0, 0.8f});
    const auto items = t.Ui().DrawList();
    // Hud, Outer and Inner, in that order, so the image is on the last item.
    ASSERT_EQ(items.size(), 3u);
    // The two groups give 0.5 * 0.5 = 0.25, and the image's own alpha of 0.8 brings the final
    // alpha to 0.2.
    EXPECT_FLOAT_EQ(items[2].groupAlpha, 0.25f);
    EXPECT_FLOAT_EQ(items[2].FinalColor().a, 0.2f);
    EXPECT_EQ(items[2].image->SpriteId(), "dot");
    // An element that has only a group still gets an item, with no graphic, so code that reads
    // items must check for null.
    EXPECT_EQ(items[1].graphic, nullptr);
}

TEST(DrawList, FillAmountsAndAlphasAreClampedAndNaNIsEmpty) {
    SceneObject o("o");
    Image& image = o.AddComponent<Image>();
    CanvasGroup& group = o.AddComponent<CanvasGroup>();
    // NaN compares false with both limits, so comparisons alone would let it through; it has to
    // come out as 0.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1.0f, 0.0f}, {1.5f, 1.0f}, {std::nanf(""), 0.0f}};
    for (const auto& [in, out] : cases) {
        image.SetFillAmount(in);
        group.SetAlpha(in);
        EXPECT_EQ(image.FillAmount(), out) << in;
        EXPECT_EQ(group.Alpha(), out) << in;
    }
}

TEST(DrawList, LinearFillsShowTheFilledPart) {
    SceneObject o("o");
    Image& image = o.AddComponent<Image>();
    const Rect r{{10, 20}, {100, 40}};
    // The second pair of a Rect is its size, not its far corner, so this one ends at x 110 and y
    // 60.
    EXPECT_EQ(image.VisibleRect(r), r) << "not a filled image";
    image.SetType(ImageType::Filled);
    image.SetFillAmount(0.25f);
    image.SetFillMethod(FillMethod::Horizontal);
    // A quarter of the width of 100 is 25, starting at the left edge.
    EXPECT_EQ(image.VisibleRect(r), (Rect{{10, 20}, {25, 40}}));
    image.SetFillOrigin(1);
    // Origin 1 fills from the other end, so the visible part starts at 10 + 100 - 25 = 85.
    EXPECT_EQ(image.VisibleRect(r), (Rect{{85, 20}, {25, 40}}));
    image.SetFillMethod(FillMethod::Vertical);
    // The image keeps its settings between the steps, so the origin has to be put back before the
    // vertical case.
    image.SetFillOrigin(0);
    EXPECT_EQ(image.VisibleRect(r), (Rect{{10, 20}, {100, 10}}));
    image.SetFillMethod(FillMethod::Radial360);
    // A radial fill cuts out a shape that is not a rectangle, so there is no rectangle to return.
    EXPECT_FALSE(image.VisibleRect(r).has_value());
}

TEST(DrawList, TheSampleCanvasDumpMatchesItsGolden) {
    UiTestScene t(Vector2{1920, 1080});
    BuildSampleCanvas(t.Scene());
    const std::string dump = DumpTree(t.Ui());
    // OV_TEST_DATA_DIR must be defined by the build as a string literal that names the folder of
    // the stored dumps.
    const std::string golden = readFile(std::string(OV_TEST_DATA_DIR) + "/sample_canvas.dump.txt");
    EXPECT_EQ(dump, golden) << "dump:\n" << dump;
}

TEST(DrawList, TheSampleCanvasTakesPointersWhereItShouldBeHit) {
    UiTestScene t(Vector2{1920, 1080});
    const SampleCanvas sample = BuildSampleCanvas(t.Scene());
    struct Case {
        Vector2 point;
        const char* hit;   // nullptr: nothing
    };
    const Case cases[] = {
        {{1800, 240}, "MissionButton"},
        {{1860, 180}, "Badge"},          // its count label is no raycast target
        {{960, 540}, nullptr},           // the faded pop-up lets pointers through
        {{200, 1020}, "Fill"},           // the gem bar's fill; its label is no target
        {{960, 633}, "Fill"},            // the bar over the treasure, through the camera
        {{5, 700}, nullptr},
    };
    for (const auto& c : cases) {
        const RaycastResult hit = t.Ui().Raycast(c.point);
        // Turns a miss into a word, so a failure prints a readable name on both sides.
        const std::string name = hit.Object() ? hit.Object()->Name() : std::string("nothing");
        EXPECT_EQ(name, c.hit ? c.hit : "nothing") << c.point.x << "," << c.point.y;
    }
    // Two of the points above hit an element called "Fill", so the name alone cannot tell the bars
    // apart. Comparing the object shows that this one belongs to the world-space bar.
    EXPECT_EQ(t.Ui().Raycast(Vector2{960, 633}).Object(), sample.worldBarFill);
}

// Hit-testing walks the same elements, placed the same, as drawing: only the world corners
// are left out. The sample has screen and world canvases, groups and a row with an inactive
// child between active ones.
TEST(DrawList, TheHitTestWalkMeetsWhatTheDrawWalkMeetsWhereItMeetsIt) {
    UiTestScene t(Vector2{1920, 1080});
    BuildSampleCanvas(t.Scene());
    SceneObject& canvas = CreateCanvas(t.Scene(), "RowCanvas");
    SceneObject& row = CreateElement(canvas, "Row", RectSpec::At({0, 1}, {0, 0}, {300, 100}));
    row.AddComponent<HorizontalLayoutGroup>().SetSpacing(4);
    CreateElement(row, "A", RectSpec::At({0.5f, 0.5f}, {}, {50, 20})).AddComponent<Image>();
    CreateElement(row, "Hidden", RectSpec::At({0.5f, 0.5f}, {}, {70, 30})).SetActive(false);
    CreateElement(row, "B", RectSpec::At({0.5f, 0.5f}, {}, {40, 10})).AddComponent<Image>();
    // The items are copied, so both walks can be compared after they have ended.
    std::vector<DrawItem> drawn, hit;
    t.Ui().Walk([&](const DrawItem& item) { drawn.push_back(item); });
    // The last argument asks for the walk as hit-testing does it.
    t.Ui().Walk([&](const DrawItem& item) { hit.push_back(item); }, true);
    // Must stop the test on a mismatch, because the loop indexes both lists with one counter.
    ASSERT_EQ(hit.size(), drawn.size());
    // Two empty walks would agree as well; this makes sure that there is something to compare.
    ASSERT_GT(hit.size(), 10u);
    for (size_t i = 0; i < hit.size(); ++i) {
        SCOPED_TRACE(drawn[i].object->Name());
        EXPECT_EQ(hit[i].object, drawn[i].object);
        EXPECT_EQ(hit[i].canvas, drawn[i].canvas);
        EXPECT_EQ(hit[i].depth, drawn[i].depth);
        EXPECT_EQ(hit[i].canvasRect.min, drawn[i].canvasRect.min);
        EXPECT_EQ(hit[i].canvasRect.size, drawn[i].canvasRect.size);
        EXPECT_EQ(hit[i].screenRect.min, drawn[i].screenRect.min);
        EXPECT_EQ(hit[i].screenRect.size, drawn[i].screenRect.size);
        EXPECT_EQ(hit[i].groupAlpha, drawn[i].groupAlpha);
        EXPECT_EQ(hit[i].blocksRaycasts, drawn[i].blocksRaycasts);
        EXPECT_EQ(hit[i].graphic, drawn[i].graphic);
    }
}
