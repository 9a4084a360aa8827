// Pop-ups: one at a time over all types, in request order, each after the previous one
// has faded out; pools made once.
#include "game/ui/popup_manager.h"
#include "game/ui/popup_templates.h"
#include "ov_test/module_container.h"
#include "platform/motion/tweens.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "ov_test/ui_test_scene.h"

#include <gtest/gtest.h>

#include <map>

using namespace Ostrivale::Game::UI;
using Ostrivale::Game::UI::PopupManager::PopupBase;
using Ostrivale::Game::UI::PopupManager::PopupObserver;
using Ostrivale::Game::UI::PopupManager::RequestToShowPopupSignal;
using Ostrivale::Game::UI::PopupManager::SimplePopup;
using Ostrivale::Game::UI::PopupManager::RegisterPopupTemplates;
using Manager = Ostrivale::Game::UI::PopupManager::PopupManager;

namespace {

// Binary-exact frames, so times add up without drift.
constexpr float kFrame = 1.0f / 64.0f;

struct PopupScene {
    ov_test::UiTestScene t;
    Manager* manager = nullptr;

    PopupScene() {
        t.Engine().AddModule<platform::Tweens>(t.Engine().GetTime());
        // The pop-ups live across scene loads and take their tweens from the project container.
        t.Engine().SetProjectContainer(ov_test::ModuleContainer<platform::ui::UiModule, platform::Tweens>(t.Engine()));
        RegisterPopupTemplates(t.Engine().GetTemplates());
        manager = t.Engine().Instantiate("PopupManager")->GetComponent<Manager>();
    }
    // The text of the pop-up showing now, or "" when none shows.
    std::string showing() const {
        for (PopupBase* p : manager->Pool(PopupType::Simple))
            if (p->IsShowing()) return p->_text->GetText();
        return "";
    }
    // Steps until `seconds` have passed and notes when each text first showed.
    std::map<std::string, double> run(double seconds) {
        std::map<std::string, double> firstShown;
        for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
            t.Frame(kFrame);
            const std::string text = showing();
            if (!text.empty() && !firstShown.contains(text)) firstShown[text] = t.Engine().GetTime().time;
        }
        return firstShown;
    }
};

}  // namespace

TEST(PopupManager, RequestsOfOneFrameFollowEachOtherAfterEachFadeOut) {
    PopupScene s;
    s.manager->ShowPopup(PopupType::Simple, "A", 1.5f);
    s.manager->ShowPopup(PopupType::Simple, "B", 1.5f);
    s.manager->ShowPopup(PopupType::Simple, "C", 1.5f);
    const auto shown = s.run(8.0);
    ASSERT_EQ(shown.size(), 3u);
    // Scale-in 0.2 s, 1.5 s shown, fade-out 0.25 s, then the next at the following frame.
    for (const auto& [earlier, later] : {std::pair{"A", "B"}, std::pair{"B", "C"}}) {
        const double gap = shown.at(later) - shown.at(earlier);
        EXPECT_GE(gap, 1.95 - 1e-9) << earlier << later;
        EXPECT_LE(gap, 1.95 + kFrame + 1e-9) << earlier << later;
    }
    EXPECT_EQ(s.showing(), "");
    EXPECT_FALSE(s.manager->IsAnyPopupShowing());
}

TEST(PopupManager, APopupOfScaleInThenWaitThenFade) {
    PopupScene s;
    s.manager->ShowPopup(PopupType::Simple, "YOU HAVE NO GEMS", 1.5f);
    s.t.Frame(kFrame);
    PopupBase* popup = s.manager->Pool(PopupType::Simple).front();
    ASSERT_TRUE(popup->IsShowing());
    EXPECT_EQ(popup->_text->GetText(), "YOU HAVE NO GEMS");
    EXPECT_LT(popup->GetTransform().LocalScale().x, 0.5f);   // scaling in from 0.3
    auto* group = static_cast<SimplePopup*>(popup)->_canvasGroup.Get();
    s.run(1.0);
    EXPECT_FLOAT_EQ(popup->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(group->Alpha(), 1.0f);
    s.run(0.8);   // 1.8 s in: fading
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_TRUE(popup->IsShowing());
}

TEST(PopupManager, APopupWithoutTimeStaysUntilAllAreHiddenAndHoldsTheQueue) {
    PopupScene s;
    s.manager->ShowPopup(PopupType::Simple, "stays", 0.0f);
    s.manager->ShowPopup(PopupType::Simple, "waits", 1.0f);
    s.run(10.0);
    EXPECT_EQ(s.showing(), "stays");
    EXPECT_EQ(s.manager->QueuedRequests(), 1u);
    s.manager->HideAllPopupImmediately();
    EXPECT_FALSE(s.manager->IsAnyPopupShowing());
    s.t.Frame(kFrame);
    EXPECT_EQ(s.showing(), "waits");
}

// Retried every frame, a request nothing can show would hold every later one for good.
TEST(PopupManager, ARequestOfATypeWithoutPoolIsDroppedWithOneError) {
    PopupScene s;
    platform::LogCapture log;
    s.manager->ShowPopup(static_cast<PopupType>(3), "lost", 1.0f);
    s.manager->ShowPopup(PopupType::Simple, "next", 1.0f);
    s.run(0.5);
    EXPECT_EQ(log.Count("ERROR#df8989sdfklj"), 1);
    EXPECT_EQ(s.showing(), "next");
}

TEST(PopupManager, FivePopupsPerTypeAreMadeOnceAndReused) {
    PopupScene s;
    const std::vector<PopupBase*> pool = s.manager->Pool(PopupType::Simple);
    ASSERT_EQ(pool.size(), 5u);
    for (PopupBase* p : pool) EXPECT_FALSE(p->IsShowing());
    const size_t children = s.manager->Object().ChildCount();
    for (int i = 0; i < 4; ++i) s.manager->ShowPopup(PopupType::Simple, std::to_string(i), 0.1f);
    s.run(4.0);
    EXPECT_EQ(s.manager->Object().ChildCount(), children);
    EXPECT_EQ(s.manager->Pool(PopupType::Simple), pool);
    EXPECT_EQ(s.manager->QueuedRequests(), 0u);
}

TEST(PopupObserver, ForwardsRequestsUntilDisposed) {
    PopupScene s;
    platform::SignalBus bus;
    bus.DeclareSignal<RequestToShowPopupSignal>();
    PopupObserver observer(bus, *s.manager);
    observer.Initialize();
    bus.Fire(RequestToShowPopupSignal(PopupType::Simple, "YOU HAVE NO FINDS", 1.5f));
    EXPECT_EQ(s.manager->QueuedRequests(), 1u);
    observer.Dispose();
    observer.Dispose();   // twice is no error
    bus.Fire(RequestToShowPopupSignal(PopupType::Simple, "ignored", 1.5f));
    EXPECT_EQ(s.manager->QueuedRequests(), 1u);
}
