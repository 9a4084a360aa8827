// The developer readouts, read from the immediate-mode list the renderer draws.
#include "game/services/diagnostics.h"
#include "platform/di/container.h"
#include "platform/ui/button.h"
#include "platform/ui/pointer_driver.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/utils/fast_screen_log.h"

#include "game/startup/game_application.h"
#include "game_harness.h"
#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using platform::ui::GuiLabel;
constexpr platform::Color Black{0, 0, 0, 1}, White{1, 1, 1, 1}, Green{0, 1, 0, 1}, Red{1, 0, 0, 1};

// The order of the members matters: both modules are added to the engine of ui, so ui has to be
// built first. The references stay bound to what the engine holds, and the tests read gui's label
// list after running frames.
struct DiagnosticsTest : ::testing::Test {
    ov_test::UiTestScene ui;   // a 1280 x 720 screen
    platform::ui::ImmediateGui& gui = ui.Engine().AddModule<platform::ui::ImmediateGui>(ui.Engine());
    Wexmoorly::Utils::FastScreenLog& screenLog = ui.Engine().AddModule<Wexmoorly::Utils::FastScreenLog>(ui.Engine());

    // Binds this very instance, so whoever resolves the interface list from the project container
    // draws into the one the tests read.
    DiagnosticsTest() { ui.Engine().ProjectContainer()->Bind<platform::ui::ImmediateGui>().FromInstance(gui); }

    // Asks for the scene on each call, so a component placed after a reload lands in the scene
    // that is current then.
    template <typename T>
    T& place() {
        return ui.Scene().CreateObject(platform::TypeNameOf<T>()).template AddComponent<T>();
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) ui.Frame(1.0f / 60.0f);
    }
    // Returns copies in list order, which stay valid when a later pass rewrites the list. In
    // outlined text the coloured label follows its black copies, so back() gives that one; it
    // needs at least one match.
    std::vector<GuiLabel> labelsWithText(const std::string& text) const {
        std::vector<GuiLabel> out;
        for (const auto& l : gui.Labels())
            if (l.text == text) out.push_back(l);
        return out;
    }
};

// Fifteen frames are 0.25 s and give no reading yet. The sixteenth gives 16 frames over 16/60 s,
// which is 60. The next reading comes after only 15 more frames but still spans 16/60 s, as one
// frame's time is carried over: 15 x 60 / 16 = 56.25, drawn as "56".
TEST_F(DiagnosticsTest, FpsGuiAtSixtyFramesASecondReadsSixtyAfterSixteenFramesThenFiftySixAndAQuarter) {
    auto& counter = place<FPS_GUI>();
    frames(15);
    EXPECT_EQ(counter.Fps(), 0.0f);
    frames(1);
    EXPECT_NEAR(counter.Fps(), 60.0f, 1e-3);
    frames(15);
    EXPECT_NEAR(counter.Fps(), 56.25f, 1e-3);
    ASSERT_EQ(gui.Labels().size(), 1u);
    EXPECT_EQ(gui.Labels()[0].text, "56");
    EXPECT_EQ(gui.Labels()[0].rect, (platform::ui::Rect{{10, 10}, {100, 20}}));
}

TEST_F(DiagnosticsTest, FpsGuiWithoutAPositiveUpdateRateGivesNoReading) {
    for (int rate : {0, -4}) {
        auto& counter = place<FPS_GUI>();
        counter.updateRate = rate;
        // Two seconds of frames, far more than the sixteen that give the first reading at the
        // default rate.
        frames(120);
        EXPECT_EQ(counter.Fps(), 0.0f);
    }
}

TEST(FpsGuiFormat, IsAWholeNumberWithGroupSeparators) {
    // Rounded, not cut: dropping the fraction would give 59.
    EXPECT_EQ(FPS_GUI::FormatN0(59.999996f), "60");
    EXPECT_EQ(FPS_GUI::FormatN0(0.0f), "0");
    EXPECT_EQ(FPS_GUI::FormatN0(1234.4f), "1,234");
    EXPECT_EQ(FPS_GUI::FormatN0(2.5f), "2");   // halves to even
    EXPECT_EQ(FPS_GUI::FormatN0(1234567.0f), "1,234,567");
}

TEST_F(DiagnosticsTest, FpsDisplayDrawsGreenTextInABlackRingOfSixteenCopies) {
    auto& display = place<FPSDisplay>();
    EXPECT_EQ(display.Text(), "0 FPS\n0 AVG\n1.00 SCALE");   // no frame yet: 1 / 0 reads 0
    // 130 frames are about 2.17 s, so the average has had two full seconds to settle.
    frames(130);
    EXPECT_NEAR(display.AverageFps(), 60.0f, 1.0f);
    const std::vector<GuiLabel> labels = gui.Labels();
    ASSERT_EQ(labels.size(), 17u);
    const platform::ui::Rect screen{{0, 0}, {1280, 720}};
    std::vector<platform::Vector2> offsets;
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(labels[i].tint, Black);
        // The copies are shifted and not resized: each keeps the screen's size, and its offset is
        // the distance between the two corners.
        offsets.push_back(labels[i].rect.min - screen.min);
        EXPECT_EQ(labels[i].rect.size, screen.size);
    }
    // The border of a 5 x 5 grid has 25 - 9 = 16 cells, as many as there are copies. The loop
    // looks for the ten in the columns x = -2 and x = 2.
    for (int j = -2; j <= 2; ++j) {
        EXPECT_NE(std::find(offsets.begin(), offsets.end(), platform::Vector2(-2, j)), offsets.end());
        EXPECT_NE(std::find(offsets.begin(), offsets.end(), platform::Vector2(2, j)), offsets.end());
    }
    EXPECT_EQ(labels[16].tint, White);
    EXPECT_EQ(labels[16].rect, screen);
    EXPECT_EQ(labels[16].style.textColor, Green);
    // Integer division: 720 / 50 gives 14, not 14.4.
    EXPECT_EQ(labels[16].style.fontSize, 720 / 50);
    EXPECT_EQ(labels[16].style.alignment, platform::ui::TextAnchor::UpperRight);
    EXPECT_EQ(labels[16].text, "60 FPS\n60 AVG\n1.00 SCALE");
}

TEST_F(DiagnosticsTest, ASecondWithoutFramesKeepsTheLastAverage) {
    auto& display = place<FPSDisplay>();
    // 70 frames pass the one-second mark and leave ten frames counted towards the second reading.
    frames(70);
    display.SetEnabled(false);   // no updates: from the third second on no frames are counted
    frames(55);                  // the second reading, over the ten frames before
    const float average = display.AverageFps();
    // Without a positive average here, the equality at the end could hold between two zeros.
    ASSERT_GT(average, 0.0f);
    // Brings the total to 195 frames, 3.25 s, so the third second ends with no frame counted. The
    // average must then stay as it was and not fall to zero.
    frames(70);
    EXPECT_EQ(display.AverageFps(), average);
}

TEST_F(DiagnosticsTest, TheScreenLogIsRedInTheStepItWasWrittenAndGreenAfter) {
    screenLog.Log("dig", "1");
    frames(1);   // 1/60 s: no physics step yet
    EXPECT_EQ(labelsWithText("dig: 1").back().style.textColor, Red);
    frames(1);   // the first 0.02 s step clears the mark before this frame's pass
    ASSERT_NE(screenLog.Display(), nullptr);
    // The display belongs to the persistent scene and not to the scene under test.
    EXPECT_EQ(screenLog.Display()->Object().GetScene(), &ui.Engine().PersistentScene());
    ASSERT_EQ(labelsWithText("dig: 1").size(), 17u);
    EXPECT_EQ(labelsWithText("dig: 1").back().style.textColor, Green);
    screenLog.Log("dig", "2");   // the same key: replaced
    // A null pointer is logged as the word "null".
    const int* none = nullptr;
    screenLog.Log("hero", none);
    // Called directly so that no time passes. Another frame would bring the clock to 3/60 = 0.05
    // s, past the physics step at 0.04 s, and the red mark would be gone before it could be
    // checked.
    gui.OnRender();   // an interface pass before the next physics step
    EXPECT_TRUE(labelsWithText("dig: 1").empty());
    EXPECT_EQ(labelsWithText("dig: 2").back().style.textColor, Red);
    EXPECT_EQ(labelsWithText("hero: null").back().style.textColor, Red);
    EXPECT_EQ(labelsWithText("hero: null").back().style.alignment, platform::ui::TextAnchor::LowerCenter);
    // Three messages under two keys leave two entries.
    EXPECT_EQ(screenLog.Display()->Entries().size(), 2u);
}

TEST_F(DiagnosticsTest, AnInactiveScreenLogMakesNoDisplayAndChangesNothing) {
    // The flag is tried in both states: before the first message it keeps the display from being
    // made, and once a display exists it keeps the old entry, still "1", from being replaced.
    screenLog.Activated = false;
    screenLog.Log("dig", "1");
    EXPECT_EQ(screenLog.Display(), nullptr);
    screenLog.Activated = true;
    screenLog.Log("dig", "1");
    screenLog.Activated = false;
    screenLog.Log("dig", "2");
    EXPECT_EQ(screenLog.Display()->Entries().front().second.Log, "1");
}

TEST_F(DiagnosticsTest, TheReloadButtonReloadsTheActiveSceneOncePerClick) {
    int loads = 0;
    // Subscribed after the test scene was first loaded, so only reloads are counted.
    platform::Connection c = ui.Engine().SceneLoaded.Subscribe([&](platform::Scene& s) { loads += s.Name() == "Interface"; });
    // Builds the canvas and the button anew in the current scene. The returned pointer is good
    // only until the next reload, so each tap makes its own.
    auto make = [this] {
        platform::SceneObject& canvas = platform::ui::CreateCanvas(ui.Scene(), "Dev");
        platform::SceneObject& button = platform::ui::CreateElement(canvas, "Reload", platform::ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {80, 80}));
        platform::ui::AddImage(button, "Reload");
        button.AddComponent<platform::ui::Button>();
        button.AddComponent<DU_ReloadSceneButton>();
        return &button;
    };
    platform::ui::PointerDriver finger(ui.Ui());
    ASSERT_TRUE(finger.Tap(*make()));
    frames(1);
    EXPECT_EQ(loads, 1);
    ASSERT_TRUE(finger.Tap(*make()));   // the reloaded scene starts afresh: place the button again
    frames(1);
    EXPECT_EQ(loads, 2);
}

}  // namespace

namespace {

TEST(DevReadouts, TheDevOptionPlacesTheReadoutsAndTheReloadButtonInTheGameSceneOnly) {
    for (bool dev : {false, true}) {
        SCOPED_TRACE(dev);
        ov_test::GameHarness game;
        // Set before Start, on a new harness for each pass, so neither pass sees the other's
        // scene.
        game.SetDevTools(dev);
        game.Start();
        EXPECT_EQ(game.Engine().ActiveScene()->FindObjectOfType<FPSDisplay>(), nullptr);   // the loading scene has none
        game.RunFrames(10);
        ASSERT_EQ(game.Engine().ActiveSceneName(), "Game");
        platform::Scene& scene = *game.Engine().ActiveScene();
        // Comparing with dev checks both directions: present with the option, absent without it.
        EXPECT_EQ(scene.FindObjectOfType<FPSDisplay>() != nullptr, dev);
        EXPECT_EQ(scene.FindObjectOfType<FPS_GUI>() != nullptr, dev);
        EXPECT_EQ(scene.FindObjectOfType<DU_ReloadSceneButton>() != nullptr, dev);
        const auto* gui = game.Engine().Module<platform::ui::ImmediateGui>();
        EXPECT_EQ(gui->Labels().size(), dev ? 18u : 0u);   // 17 for the outlined readout, one plain label
    }
}

}  // namespace
