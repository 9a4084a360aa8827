// Finding components by type: a final type, a base type and an interface find the same
// components, in tree order, skipping inactive branches unless asked for them.
#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Not derived from Component, so a lookup by this type has to find it through the object's real
// type. The virtual destructor makes it polymorphic.
class Marker {
public:
    virtual ~Marker() = default;
};
class Tagged : public Component {};
// Final, and reachable through both a component base and a plain interface, so the three lookups
// below must agree on it.
class Leaf final : public Tagged, public Marker {};
class Other final : public Component {};

struct ComponentLookup : ::testing::Test {
    Engine engine;
    ComponentLookup() {
        engine.RegisterScene("s", [](Scene&) {});
        engine.StartWithScene("s");
    }
    Scene& scene() { return *engine.ActiveScene(); }
};

}  // namespace

TEST_F(ComponentLookup, EveryKindOfTypeFindsTheSameComponentsInTreeOrder) {
    SceneObject& a = scene().CreateObject("a");
    Leaf& first = a.AddComponent<Leaf>();
    a.AddComponent<Other>();
    SceneObject& off = a.CreateChild("off");
    Leaf& hidden = off.AddComponent<Leaf>();
    off.CreateChild("under off").AddComponent<Leaf>();
    off.SetActive(false);
    Leaf& second = a.CreateChild("on").AddComponent<Leaf>();
    SceneObject& b = scene().CreateObject("b");
    Leaf& third = b.AddComponent<Leaf>();
    scene().CreateObject("inactive root").AddComponent<Leaf>().Object().SetActive(false);

    EXPECT_EQ(scene().FindObjectsOfType<Leaf>(), (std::vector<Leaf*>{&first, &second, &third}));
    EXPECT_EQ(scene().FindObjectsOfType<Tagged>(), (std::vector<Tagged*>{&first, &second, &third}));
    EXPECT_EQ(scene().FindObjectsOfType<Marker>(), (std::vector<Marker*>{&first, &second, &third}));
    // Six with the inactive ones: first, hidden, the one under off, second, third and the inactive
    // root. A parent comes before its children, and a child's whole branch before the next
    // sibling, so hidden has index 1.
    EXPECT_EQ(scene().FindObjectsOfType<Leaf>(true).size(), 6u);
    EXPECT_EQ(scene().FindObjectsOfType<Leaf>(true)[1], &hidden);
    // The object asked counts as part of its own search: being inactive it gives 0, and with
    // inactive ones included it gives itself and its child.
    EXPECT_EQ(off.GetComponentsInChildren<Leaf>().size(), 0u);
    EXPECT_EQ(off.GetComponentsInChildren<Leaf>(true).size(), 2u);
    EXPECT_EQ(a.GetComponent<Leaf>(), &first);
    EXPECT_EQ(a.GetComponent<const Leaf>(), &first);
    EXPECT_EQ(a.GetComponent<Other>(), a.Components()[1].get());
    EXPECT_EQ(b.GetComponent<Other>(), nullptr);
    EXPECT_EQ(a.GetComponentInChildren<Leaf>(), &first);
}
