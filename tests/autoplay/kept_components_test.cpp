// The player's kept components answer what a walk over the scene would, whatever changes
// under them: each step of the table changes the scene and the answers are compared.
#include "autoplay/kept_components.h"
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace autoplay {
namespace {

class Mark final : public platform::Component {};
class Rare final : public platform::Component {};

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

// With none in the scene the walk is not made again until something comes in; whichever way
// one comes, it is found at the next ask (and, come in hidden, once it shows).
TEST_F(KeptComponentsTest, FindTheFirstOneToComeIntoASceneThatHadNone) {
    struct Arrival {
        const char* how;
        std::function<void()> arrive;
    };
    platform::SceneObject* waiting = nullptr;   // made before the first ask, in the persistent scene
    const std::vector<Arrival> arrivals = {
        {"added to an object there", [&] { object("other/y").AddComponent<Rare>(); }},
        {"added under a hidden object", [&] { object("pool/m2").CreateChild("deep").AddComponent<Rare>(); }},
        {"a tree made off the scene and taken in", [&] {
             auto tree = std::make_unique<platform::SceneObject>("made");
             tree->CreateChild("inner").AddComponent<Rare>();
             scene().Adopt(std::move(tree), &object("pool"));
         }},
        {"moved in from the persistent scene", [&] { waiting->SetParent(&object("other")); }},
    };
    for (const Arrival& a : arrivals) {
        engine.LoadScene("s");
        engine.StepFrame(1.0f / 60.0f);
        waiting = &scene().CreateObject("waiting");
        engine.DontDestroyOnLoad(*waiting);
        waiting->AddComponent<Rare>();
        KeptComponents<Rare> rare({}, 1000);
        for (int ask = 0; ask < 3; ++ask) EXPECT_TRUE(rare.Live(scene()).empty()) << a.how;
        object("pool/m1").SetActive(false);   // nothing came in: still none
        EXPECT_TRUE(rare.Live(scene()).empty()) << a.how;
        a.arrive();
        EXPECT_EQ(rare.Live(scene()), scene().FindObjectsOfType<Rare>()) << a.how;
        object("pool/m2").SetActive(true);
        EXPECT_EQ(rare.Live(scene()), scene().FindObjectsOfType<Rare>()) << a.how;
        EXPECT_EQ(rare.Live(scene()).size(), 1u) << a.how;
        engine.DestroyImmediate(*waiting);
    }
}

TEST_F(KeptComponentsTest, KeepOnlyWhatTheFilterHoldsForEvenAfterARename) {
    KeptComponents<Mark> named([](const Mark& m) { return m.Object().Name() == "m1"; }, 1000);
    ASSERT_EQ(named.Live(scene()).size(), 1u);
    EXPECT_EQ(named.Live(scene()).front(), object("pool/m1").GetComponent<Mark>());
    object("pool/m1").SetName("renamed");
    EXPECT_TRUE(named.Live(scene()).empty());
}

// A filter on names and parents that found none is not walked for again until something is
// renamed, moved or comes in; each of those is seen at the next ask, and what it finds stays
// right while only other things (shown, hidden) change.
TEST_F(KeptComponentsTest, FollowRenamesAndMovesWithAFilterOnNamesAndParents) {
    const auto keep = [](const Mark& m) {
        const platform::SceneObject* parent = m.Object().Parent();
        return m.Object().Name().starts_with("m") && parent && parent->Name() == "y";
    };
    const auto walk = [&] {
        std::vector<Mark*> out;
        for (Mark* m : scene().FindObjectsOfType<Mark>())
            if (keep(*m)) out.push_back(m);
        return out;
    };
    KeptComponents<Mark> kept(keep, 1000);
    const std::vector<std::pair<const char*, std::function<void()>>> steps = {
        {"as built", [] {}},
        {"a sibling moved first", [&] { object("pool/m3").SetSiblingIndex(0); }},
        {"moved under y", [&] { object("pool/m1").SetParent(&object("other/y")); }},
        {"one hidden", [&] { object("other/y/m1").SetActive(false); }},
        {"shown again", [&] { object("other/y/m1").SetActive(true); }},
        {"renamed away", [&] { object("other/y/m1").SetName("n1"); }},
        {"renamed back", [&] { object("other/y/n1").SetName("m1"); }},
        {"its parent renamed", [&] { object("other/y").SetName("w"); }},
        {"the parent renamed back", [&] { object("other/w").SetName("y"); }},
        {"a second one moved in", [&] { object("pool/m0").SetParent(&object("other/y")); }},
        {"the two swapped", [&] { object("other/y/m0").SetSiblingIndex(0); }},
        {"a new one made there", [&] { object("other/y").CreateChild("m9").AddComponent<Mark>(); }},
        {"one destroyed", [&] { engine.DestroyImmediate(object("other/y/m1")); }},
    };
    for (const auto& [what, change] : steps) {
        change();
        for (int ask = 0; ask < 2; ++ask) EXPECT_EQ(kept.Live(scene()), walk()) << "after " << what;
    }
    EXPECT_EQ(walk().size(), 2u);
}

}  // namespace
}  // namespace autoplay
