/*
 * Checks two small widgets on their own, without the game around them. The switcher shows one
 * child object per state and hands out the button registered for a state; the tests drive it
 * through SetState and read the children's active flags and the tree dump. The progress bar passes
 * a value on to a filled image and is shown or hidden through its own object.
 */
#include "game/ui/ui_button_state_switcher.h"
#include "game/ui/ui_progress_bar_in_game.h"
#include "platform/ui/tree_dump.h"
#include "platform/ui/ui_builder.h"

#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::ui;
using ov_test::UiTestScene;
using Ostrivale::Game::UI::UIButtonStateSwitcher;
using Ostrivale::Game::UI::UIProgressBarInGame;
using State = UIButtonStateSwitcher::State;
using Wexmoorly::UI::OVCustomButton;

namespace {

// A buy-button switcher as the upgrade rows use it: Active holds the button.
struct SwitcherScene {
    // Members are initialised in the order they are declared, and each one is built from those
    // above it. Moving a line up would use a reference before it is bound.
    UiTestScene t;
    SceneObject& canvas = CreateCanvas(t.Scene(), "Canvas");
    SceneObject& root = CreateElement(canvas, "Upgrade");
    UIButtonStateSwitcher& switcher = root.AddComponent<UIButtonStateSwitcher>();
    SceneObject& active = CreateElement(root, "Active");
    SceneObject& inactive = CreateElement(root, "Inactive");
    SceneObject& max = CreateElement(root, "Max");
    OVCustomButton& buy = active.AddComponent<OVCustomButton>();

    // Only three states get an object and only Active gets a button. The tests rely on these gaps
    // for their missing cases.
    SwitcherScene() {
        switcher.SetStateObject(State::Active, &active);
        switcher.SetStateObject(State::Inactive, &inactive);
        switcher.SetStateObject(State::Max, &max);
        switcher.SetButton(State::Active, &buy);
    }
    // The order is active, inactive, max, and the expected lists in the cases follow it.
    std::vector<bool> shown() const { return {active.ActiveSelf(), inactive.ActiveSelf(), max.ActiveSelf()}; }
};

}  // namespace

TEST(UIButtonStateSwitcher, ShowsExactlyTheObjectOfTheState) {
    struct Case {
        State state;
        std::vector<bool> shown;
    };
    const Case cases[] = {
        {State::Active, {true, false, false}},
        {State::Inactive, {false, true, false}},
        {State::Max, {false, false, true}},
        {State::Completed, {false, false, false}},   // no object for it: all hidden
        {static_cast<State>(42), {false, false, false}},
    };
    // One switcher goes through all the cases, so each step must also hide the object of the state
    // before it.
    SwitcherScene s;
    for (const auto& c : cases) {
        s.switcher.SetState(c.state);
        EXPECT_EQ(s.shown(), c.shown) << static_cast<int>(c.state);
    }
}

TEST(UIButtonStateSwitcher, TryGetButtonGivesNullForAStateWithoutOne) {
    SwitcherScene s;
    EXPECT_EQ(s.switcher.TryGetButton(State::Active), &s.buy);
    EXPECT_EQ(s.switcher.TryGetButton(State::Inactive), nullptr);
    EXPECT_EQ(s.switcher.TryGetButton(State::Loading), nullptr);
    // From here on s.active and s.buy refer to destroyed objects, so the rest of the test touches
    // only the switcher and the inactive object.
    s.t.Engine().DestroyImmediate(s.active);
    EXPECT_EQ(s.switcher.TryGetButton(State::Active), nullptr) << "a destroyed button is not handed out";
    s.switcher.SetState(State::Inactive);   // and its missing object is skipped
    EXPECT_TRUE(s.inactive.ActiveSelf());
}

TEST(UIButtonStateSwitcher, TheDumpShowsTheState) {
    SwitcherScene s;
    // Before the first SetState there is no current state and the dump says none. The rectangle is
    // 100 by 100 with its corner at 590, 310, so its centre is at 640, 360.
    EXPECT_NE(DumpTree(s.t.Ui()).find("Canvas/Upgrade  rect=(590, 310, 100, 100) state=none"), std::string::npos);
    s.switcher.SetState(State::Max);
    const std::string dump = DumpTree(s.t.Ui());
    EXPECT_NE(dump.find("Canvas/Upgrade  rect=(590, 310, 100, 100) state=Max"), std::string::npos) << dump;
    EXPECT_EQ(dump.find("Canvas/Upgrade/Active"), std::string::npos) << "hidden states are not listed";
}

TEST(UIProgressBarInGame, ShowsAndFills) {
    UiTestScene t;
    SceneObject& world = CreateCanvas(t.Scene(), "ChestBar", RenderMode::WorldSpace);
    SceneObject& barObject = CreateElement(world, "Bar", RectSpec::Fill());
    auto& bar = barObject.AddComponent<UIProgressBarInGame>();
    Image& fill = AddImage(CreateElement(barObject, "Fill", RectSpec::Fill()), "fill");
    fill.SetType(ImageType::Filled);
    bar.SetFilling(&fill);

    EXPECT_TRUE(bar.IsVisible());
    bar.SetVisible(false);
    EXPECT_FALSE(bar.IsVisible());
    EXPECT_FALSE(barObject.ActiveSelf());
    bar.SetVisible(true);
    // Values are clamped to the range 0 to 1: 0.3 passes unchanged, 1.4 gives 1 and -0.2 gives 0.
    for (const auto& [value, shown] : {std::pair{0.3f, 0.3f}, {1.4f, 1.0f}, {-0.2f, 0.0f}, {1.0f, 1.0f}}) {
        bar.SetValue(value);
        EXPECT_FLOAT_EQ(fill.FillAmount(), shown) << value;
    }
    EXPECT_TRUE(world.GetComponent<Canvas>()->IsWorldSpace());
}

TEST(UIProgressBarInGame, WithoutAFillingItReportsAndChangesNothing) {
    SceneObject o("Bar");
    auto& bar = o.AddComponent<UIProgressBarInGame>();
    // The capture must exist before SetValue, since that call is what writes the error.
    LogCapture log;
    bar.SetValue(0.5f);
    EXPECT_TRUE(log.Contains("ERROR#UIProgressBarInGame"));
}
