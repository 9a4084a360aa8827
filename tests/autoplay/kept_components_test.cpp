// The player's kept components answer what a walk over the scene would, whatever changes
// under them: each step of the table changes the scene and the answers are compared.
#include "autoplay/kept_components.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace autoplay {
namespace {

class Mark final : public platform::Component {};

struct KeptComponentsTest : ::testing::Test {
    platform::Engine engine;
    KeptComponentsTest() {
        engine.RegisterScene("s", [](platform::Scene& scene) {
            platform::SceneObject& pool = scene.CreateObject("pool");
            for (int i = 0; i < 4; ++i) pool.CreateChild("m" + std::to_string(i)).AddComponent<Mark>();
            pool.Child(2)->SetActive(false);
            platform::SceneObject& other = scene.CreateObject("other");
            other.CreateChild("x").AddComponent<Mark>();
            other.CreateChild("y");
        });
        engine.StartWithScene("s");
    }
    platform::Scene& scene() { return *engine.ActiveScene(); }
    platform::SceneObject& object(std::string_view path) { return *scene().Find(path); }
};

TEST_F(KeptComponentsTest, AnswerWhatAWalkFindsThroughEveryKindOfChange) {
    KeptComponents<Mark> kept({}, 1000);   // no walk on the cadence within the test
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"as built", [] {}},
        {"one shown", [&] { object("pool/m2").SetActive(true); }},
        {"one hidden", [&] { object("pool/m0").SetActive(false); }},
        {"a branch hidden", [&] { object("other").SetActive(false); }},
        {"the branch shown", [&] { object("other").SetActive(true); }},
        {"moved before its siblings", [&] { object("pool/m3").SetSiblingIndex(0); }},
        {"a parent moved before the other root", [&] { object("other").SetSiblingIndex(0); }},
        {"moved under another parent", [&] { object("pool/m1").SetParent(&object("other/y")); }},
        {"a pool grown", [&] { object("pool").CreateChild("m4").AddComponent<Mark>(); }},
        {"one removed", [&] { object("pool/m2").RemoveComponent<Mark>(); }},
        {"one destroyed", [&] {
             engine.DestroyImmediate(object("other/x"));
         }},
        {"another scene", [&] {
             engine.RegisterScene("t", [](platform::Scene& next) { next.CreateObject("z").AddComponent<Mark>(); });
             engine.LoadScene("t");
             engine.StepFrame(1.0f / 60.0f);
         }},
    };
    for (const auto& [what, change] : steps) {
        change();
        EXPECT_EQ(kept.Live(scene()), scene().FindObjectsOfType<Mark>()) << "after " << what;
    }
}

TEST_F(KeptComponentsTest, KeepOnlyWhatTheFilterHoldsForEvenAfterARename) {
    KeptComponents<Mark> named([](const Mark& m) { return m.Object().Name() == "m1"; }, 1000);
    ASSERT_EQ(named.Live(scene()).size(), 1u);
    EXPECT_EQ(named.Live(scene()).front(), object("pool/m1").GetComponent<Mark>());
    object("pool/m1").SetName("renamed");
    EXPECT_TRUE(named.Live(scene()).empty());
}

}  // namespace
}  // namespace autoplay
