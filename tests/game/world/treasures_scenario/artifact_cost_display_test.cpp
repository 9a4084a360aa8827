/*
 * Runs the sale counter in an empty scene with fixed frames and reads its text and visibility.
 * ShowAndRun gets the value, the counting time and the holding time; the tests then step the
 * engine and look in between.
 */
#include "game/treasures/artifact_cost_display.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/text.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;

namespace {

constexpr float Frame = 0.05f;

struct CostDisplay : ::testing::Test {
    platform::Engine engine;
    ArtifactCostDisplay* display = nullptr;
    platform::ui::Text* text = nullptr;

    CostDisplay() {
        engine.RegisterScene("Main", [](platform::Scene&) {});
        engine.StartWithScene("Main");
        platform::SceneObject& o = engine.ActiveScene()->CreateObject("Counter");
        text = &o.AddComponent<platform::ui::Text>();
        display = &o.AddComponent<ArtifactCostDisplay>();
        display->SetTemplateParts(text);
        display->Hide();
    }
    std::string shown() const { return text->GetText(); }
    bool visible() const { return display->Object().ActiveSelf(); }
    // The added half rounds to the nearest frame: 1.4 / 0.05 may come out just below 28 and would
    // be cut to 27.
    void seconds(float s) { engine.RunFrames(static_cast<int>(s / Frame + 0.5f), Frame); }
};

}  // namespace

TEST_F(CostDisplay, CountsUpToTheSaleHoldsItAndHides) {
    display->ShowAndRun(250.0, 2.0f, 1.5f);
    EXPECT_TRUE(visible());
    EXPECT_EQ(shown(), "<sprite=0>0");
    seconds(1.0f);
    EXPECT_EQ(shown(), "<sprite=0>125");
    seconds(1.0f);
    EXPECT_EQ(shown(), "<sprite=0>250");
    // Counting ends at 2 s and the hold at 3.5 s, so the checks at 3.4 s and 3.6 s lie on either
    // side.
    seconds(1.4f);
    EXPECT_TRUE(visible());
    seconds(0.2f);
    EXPECT_FALSE(visible());
}

TEST_F(CostDisplay, WithoutCountingTimeTheValueShowsAtOnceAndANewSaleStartsFromZero) {
    display->ShowAndRun(87.5, 0.0f, 1.0f);
    EXPECT_EQ(shown(), "<sprite=0>88") << "the display rule takes halves away from zero";
    seconds(0.5f);
    display->ShowAndRun(40.0, 1.0f, 1.0f);
    EXPECT_EQ(shown(), "<sprite=0>0");
    // The first hold would have ended at 1.0 s; this is 1.3 s.
    seconds(0.8f);
    EXPECT_TRUE(visible()) << "the first sale's hold was cut short";
}
