// The interface is laid out, walked and hit-tested every frame: a head-up display of a
// few hundred elements must cost little of the frame.
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_builder.h"

#include "ov_test/sample_canvas.h"
#include "ov_test/ui_test_scene.h"

#include <benchmark/benchmark.h>

using namespace platform;
using namespace platform::ui;
using ov_test::BuildSampleCanvas;
using ov_test::SampleCanvas;
using ov_test::UiTestScene;

namespace {

// The sample canvas plus `rows` list rows of an icon and two labels each.
void build(UiTestScene& t, int rows) {
    // Must come first: the list is hung under the "HUD" element, and the result of that lookup is
    // dereferenced unchecked.
    BuildSampleCanvas(t.Scene());
    SceneObject& list = CreateElement(*t.Scene().Find("HUD"), "List", RectSpec::At({0, 0.5f}, {20, 0}, {300, 600}));
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.SetSpacing(4);
    column.SetControlsChildCrossSize(true);
    for (int i = 0; i < rows; ++i) {
        // Rows are created 0 wide and 40 high, leaving their width to the column. Each row adds
        // four elements, itself included, so 100 rows add 400.
        SceneObject& row = CreateElement(list, "Row" + std::to_string(i), RectSpec::At({0.5f, 0.5f}, {}, {0, 40}));
        AddImage(row, "row");
        AddImage(CreateElement(row, "Icon", RectSpec::At({0, 0.5f}, {4, 0}, {32, 32})), "gem");
        AddText(CreateElement(row, "Name", RectSpec::Fill(40)), "Gem " + std::to_string(i));
        AddText(CreateElement(row, "Count", RectSpec::At({1, 0.5f}, {-4, 0}, {60, 32})), std::to_string(i * 7));
    }
}

void BM_WalkHud(benchmark::State& state) {
    UiTestScene t(Vector2{1920, 1080});
    build(t, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int items = 0;
        t.Ui().Walk([&](const DrawItem&) { ++items; });
        // Keeps the count observable, so the compiler cannot drop the counting as unused work.
        benchmark::DoNotOptimize(items);
    }
}
// The argument is the number of list rows, so the two results show how the cost grows with the
// list.
BENCHMARK(BM_WalkHud)->Arg(20)->Arg(100);

void BM_RaycastHud(benchmark::State& state) {
    UiTestScene t(Vector2{1920, 1080});
    build(t, static_cast<int>(state.range(0)));
    // The point is at half the canvas height near the left edge, where the list is anchored.
    for (auto _ : state) benchmark::DoNotOptimize(t.Ui().Raycast(Vector2{100, 540}));
}
BENCHMARK(BM_RaycastHud)->Arg(20)->Arg(100);

void BM_ScreenRectOfDeepElement(benchmark::State& state) {
    UiTestScene t(Vector2{1920, 1080});
    build(t, 100);
    // Row99 exists only because 100 rows were built. The lookup by path stays outside the loop, so
    // the rectangle query alone is timed.
    const auto* count = t.Scene().Find("HUD/List/Row99/Count")->GetComponent<RectTransform>();
    for (auto _ : state) benchmark::DoNotOptimize(count->ScreenRect());
}
BENCHMARK(BM_ScreenRectOfDeepElement);

}  // namespace

BENCHMARK_MAIN();
