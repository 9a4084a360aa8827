/*
 * Checks how a prop's colour follows the hero-overlap signals. The fixture starts an island with
 * two trees, and the tests fire signals on the scene's bus that carry the object of a prop's
 * sensor collider. They then advance the engine and compare the prop's material colour with its
 * start colour or with the faded form of it. Nothing changes until time is stepped, so each check
 * belongs to the moment reached by the steps before it.
 */
#include "decor_scene.h"

#include "platform/physics/collider.h"

using namespace Ostrivale::Game;
using Ostrivale::Game::Signals::SignalDecorNotOverlapHero;
using Ostrivale::Game::Signals::SignalDecorOverlapHero;
using platform::Color;

namespace {

// Two trees on neighbouring cells, so a test can signal one and watch that the other stays as it
// was.
struct DecorFade : Testing::DecorScene {
    DecorItem* a = nullptr;
    DecorItem* b = nullptr;
    void SetUp() override {
        start(islandWith({{{0, 0}}, {{1, 0}}}, {{{0, 0}, 0}, {{1, 0}, 0}}));
        a = propAt({0, 0});
        b = propAt({1, 0});
        // A fatal failure in SetUp keeps the test body from running, which is why the tests use
        // both pointers unchecked.
        ASSERT_TRUE(a && b);
    }
    static Color colorOf(const DecorItem* item) { return item->DecorRenderer()->SharedMaterial()->GetColor("_Color"); }
    // A fade changes alpha alone, so red, green and blue are expected to stay at their start
    // values.
    static Color faded(const DecorItem* item) {
        Color c = item->StartColor();
        c.a = DecorItem::FadedAlpha;
        return c;
    }
    void seconds(float s) { engine.RunSeconds(s, 0.05f); }
};

// Tweened colours land on their end within rounding.
void expectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6f);
    EXPECT_NEAR(actual.g, expected.g, 1e-6f);
    EXPECT_NEAR(actual.b, expected.b, 1e-6f);
    EXPECT_NEAR(actual.a, expected.a, 1e-6f);
}

}  // namespace

TEST_F(DecorFade, EveryPropFadesAMaterialOfItsOwn) {
    EXPECT_NE(a->DecorRenderer()->SharedMaterial(), b->DecorRenderer()->SharedMaterial());
    // A prop's object carries the name of its template, so this builds a fresh copy to compare
    // with. A shared material would make one prop's fade show on every other user of it.
    auto authored = engine.GetTemplates().Build(a->Object().Name());
    EXPECT_NE(a->DecorRenderer()->SharedMaterial(), authored->GetComponent<DecorItem>()->DecorRenderer()->SharedMaterial());
    expectColor(colorOf(a), a->StartColor());
}

TEST_F(DecorFade, TheHeroBehindAPropFadesItAndOnlyIt) {
    bus().Fire(SignalDecorOverlapHero(a->DecorCollider()));
    // 0.1 s lands inside the fade, with alpha strictly between its ends; 0.4 s in total is past
    // its end.
    seconds(0.1f);
    EXPECT_LT(colorOf(a).a, 1.0f);
    EXPECT_GT(colorOf(a).a, DecorItem::FadedAlpha);
    seconds(0.3f);
    expectColor(colorOf(a), faded(a));
    expectColor(colorOf(b), b->StartColor());
}

TEST_F(DecorFade, TwoPropsFadeIndependentlyAndLeavingOneRestoresOnlyIt) {
    bus().Fire(SignalDecorOverlapHero(a->DecorCollider()));
    bus().Fire(SignalDecorOverlapHero(b->DecorCollider()));
    seconds(0.4f);
    bus().Fire(SignalDecorNotOverlapHero(a->DecorCollider()));
    seconds(0.4f);
    expectColor(colorOf(a), a->StartColor());
    expectColor(colorOf(b), faded(b));
}

TEST_F(DecorFade, ANewSignalCutsARunningFadeShortFromTheCurrentColour) {
    bus().Fire(SignalDecorOverlapHero(a->DecorCollider()));
    seconds(0.1f);
    const float halfway = colorOf(a).a;
    bus().Fire(SignalDecorNotOverlapHero(a->DecorCollider()));
    // No time has passed since the signal, so the match is exact: the way back starts from the
    // colour reached, without a jump to either end.
    EXPECT_EQ(colorOf(a).a, halfway);
    seconds(0.1f);
    EXPECT_GT(colorOf(a).a, halfway);
    EXPECT_LT(colorOf(a).a, 1.0f);
    seconds(0.3f);
    expectColor(colorOf(a), a->StartColor());
}

TEST_F(DecorFade, SignalsNamingOtherObjectsAreIgnored) {
    // The prop's root object is not its sensor, so it must not match, and neither must null. The
    // third signal ends an overlap that b never had.
    bus().Fire(SignalDecorOverlapHero(&a->Object()));
    bus().Fire(SignalDecorOverlapHero(nullptr));
    bus().Fire(SignalDecorNotOverlapHero(b->DecorCollider()));
    seconds(0.4f);
    expectColor(colorOf(a), a->StartColor());
    expectColor(colorOf(b), b->StartColor());
}

TEST_F(DecorFade, TheSensorIsATriggerTheHeroCanPassThrough) {
    auto* box = a->DecorCollider()->GetComponent<platform::BoxCollider>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsTrigger());
    EXPECT_TRUE(a->DecorCollider()->IsDescendantOf(a->Object()));
}
