// The immediate-mode labels are drawn over the frame in their tint.
#include "ov_test/module_container.h"
#include "platform/render/display.h"
#include "platform/render/render_module.h"
#include "platform/runtime/engine.h"
#include "platform/ui/immediate_gui.h"
#include "platform/ui/ui_module.h"

#include <gtest/gtest.h>

namespace platform::render {
namespace {

// Pixels of the picture close to the colour (0..255 per channel).
int pixelsNear(const Image& image, int r, int g, int b) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.Pixel(x, y);
            // The bytes are promoted to int, so the differences may be negative before abs. The
            // limit is strict: against (255, 0, 255), a pixel of (216, 39, 216) still counts.
            if (std::abs(p[0] - r) < 40 && std::abs(p[1] - g) < 40 && std::abs(p[2] - b) < 40) ++n;
        }
    return n;
}

TEST(ImmediateGuiDrawing, LabelsAppearInTheirColourOverTheFrame) {
    Engine engine;
    auto display = Display::Open({.title = "gui", .width = 200, .height = 100, .offscreen = true});
    ASSERT_NE(display, nullptr);
    engine.AddModule<ui::UiModule>(engine);
    auto& gui = engine.AddModule<ui::ImmediateGui>(engine);
    auto& renderer = engine.AddModule<RenderModule>(engine, std::move(display));
    engine.SetProjectContainer(ov_test::ModuleContainer<ui::UiModule, ui::ImmediateGui>(engine));
    engine.RegisterScene("Empty", [](Scene&) {});
    engine.StartWithScene("Empty");
    // Captured by reference, so the same subscriber draws nothing in the first frame and the label
    // in the second.
    bool drawLabel = false;
    Connection pass = gui.Subscribe([&](ui::ImmediateGui& g) {
        if (!drawLabel) return;
        g.SetColor({1.0f, 0.0f, 1.0f, 1.0f});
        // The label's own style is white, so magenta pixels can come only from the tint set just
        // before.
        g.Label({{0.0f, 0.0f}, {200.0f, 100.0f}}, "WWWWWW", {ui::TextAnchor::MiddleCenter, 40, {1.0f, 1.0f, 1.0f, 1.0f}});
    });
    renderer.CaptureFrame(0);
    engine.StepFrame(1.0f / 60.0f);
    ASSERT_TRUE(renderer.Captured().has_value());
    // The count without a label is the baseline: magenta already in the frame must not pass for
    // text.
    const int before = pixelsNear(*renderer.Captured(), 255, 0, 255);
    drawLabel = true;
    // Captures are asked for by frame number from zero, so this is the second step.
    renderer.CaptureFrame(1);
    engine.StepFrame(1.0f / 60.0f);
    ASSERT_TRUE(renderer.Captured().has_value());
    EXPECT_EQ(gui.Labels().size(), 1u);
    EXPECT_GT(pixelsNear(*renderer.Captured(), 255, 0, 255), before + 100);
}

}  // namespace
}  // namespace platform::render
