// The hands find interface elements under a window by name or by a path of the nearest
// parents' names, live ones only, in tree order: what a walk over the window's interface
// parts, kept by name, would give.
#include "autoplay/hands.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene.h"
#include "platform/ui/rect_transform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace autoplay {
namespace {

namespace ui = platform::ui;

struct HandsTest : ::testing::Test {
    platform::Engine engine;
    platform::SceneObject* window = nullptr;
    HandsTest() {
        engine.RegisterScene("s", [this](platform::Scene& scene) {
            platform::SceneObject& w = scene.CreateObject("Window");
            w.AddComponent<ui::RectTransform>();
            platform::SceneObject& row = w.CreateChild("Row");
            row.AddComponent<ui::RectTransform>();
            for (const char* name : {"Claim", "Plain", "Claim"}) {
                platform::SceneObject& item = row.CreateChild("Item");
                item.AddComponent<ui::RectTransform>();
                item.CreateChild(name).AddComponent<ui::RectTransform>();
            }
            row.CreateChild("Claim");   // no interface part: not an element
            platform::SceneObject& hidden = w.CreateChild("Hidden");
            hidden.AddComponent<ui::RectTransform>();
            hidden.CreateChild("Claim").AddComponent<ui::RectTransform>();
            hidden.SetActive(false);
            platform::SceneObject& removed = w.CreateChild("Claim");
            removed.AddComponent<ui::RectTransform>();
            removed.RemoveComponent<ui::RectTransform>();
            w.CreateChild("Claim").AddComponent<ui::RectTransform>();
            window = &w;
        });
        engine.StartWithScene("s");
    }
    // What a walk over the live interface parts under `root` keeps for a path.
    static std::vector<platform::SceneObject*> walk(const platform::SceneObject& root, const std::string& path) {
        std::vector<platform::SceneObject*> out;
        for (ui::RectTransform* rect : root.GetComponentsInChildren<ui::RectTransform>()) {
            std::string names = rect->Object().Name();
            for (const platform::SceneObject* p = rect->Object().Parent(); p && names.size() < path.size(); p = p->Parent())
                names = p->Name() + "/" + names;
            if (names == path) out.push_back(&rect->Object());
        }
        return out;
    }
};

TEST_F(HandsTest, FindLiveElementsUnderAWindowByNameOrPath) {
    struct Case {
        const char* path;
        size_t count;
    };
    for (const Case& c : {Case{"Claim", 3}, Case{"Item/Claim", 2}, Case{"Row/Item/Plain", 1}, Case{"Item", 3},
                          Case{"Window", 1}, Case{"Hidden/Claim", 0}, Case{"Nothing", 0}, Case{"Other/Claim", 0}}) {
        const auto found = Hands::ElementsUnder(*window, c.path);
        EXPECT_EQ(found, walk(*window, c.path)) << c.path;
        EXPECT_EQ(found.size(), c.count) << c.path;
    }
    window->FindChild("Hidden")->SetActive(true);
    EXPECT_EQ(Hands::ElementsUnder(*window, "Claim").size(), 4u);
    EXPECT_EQ(Hands::ElementsUnder(*window, "Claim"), walk(*window, "Claim"));
    window->SetActive(false);
    EXPECT_TRUE(Hands::ElementsUnder(*window->FindChild("Row"), "Claim").empty());   // under a hidden window
}

}  // namespace
}  // namespace autoplay
