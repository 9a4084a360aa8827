#include "platform/runtime/engine.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include <cstring>
#include <functional>
#include <memory>

using namespace platform;

namespace {

template <typename T>
bool sameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// World values computed afresh up the whole parent chain, as a transform without a cache would.
Matrix4 freshWorld(const Transform& t) {
    const Matrix4 local = glm::translate(Matrix4(1.0f), t.LocalPosition()) * glm::toMat4(t.LocalRotation()) *
                          glm::scale(Matrix4(1.0f), t.LocalScale());
    return t.Parent() ? freshWorld(*t.Parent()) * local : local;
}
Quaternion freshRotation(const Transform& t) {
    return t.Parent() ? freshRotation(*t.Parent()) * t.LocalRotation() : t.LocalRotation();
}
Vector3 freshScale(const Transform& t) { return t.Parent() ? freshScale(*t.Parent()) * t.LocalScale() : t.LocalScale(); }
Vector3 freshPosition(const Transform& t) {
    return t.Parent() ? Vector3(freshWorld(*t.Parent()) * Vector4(t.LocalPosition(), 1.0f)) : t.LocalPosition();
}

void expectFresh(const SceneObject& o) {
    SCOPED_TRACE(o.Name());
    const Transform& t = o.GetTransform();
    EXPECT_TRUE(sameBits(t.LocalToWorld(), freshWorld(t)));
    EXPECT_TRUE(sameBits(t.WorldToLocal(), glm::inverse(freshWorld(t))));
    EXPECT_TRUE(sameBits(t.Position(), freshPosition(t)));
    EXPECT_TRUE(sameBits(t.Rotation(), freshRotation(t)));
    EXPECT_TRUE(sameBits(t.LossyScale(), freshScale(t)));
}

struct TransformCache : ::testing::Test {
    Engine engine;
    SceneObject* root = nullptr;
    SceneObject* middle = nullptr;
    SceneObject* leaf = nullptr;
    SceneObject* other = nullptr;

    void SetUp() override {
        engine.SetProjectContainer(std::make_unique<di::Container>());
        engine.RegisterScene("s", [](Scene&) {});
        engine.StartWithScene("s");
        root = &engine.ActiveScene()->CreateObject("root");
        middle = &root->CreateChild("middle");
        leaf = &middle->CreateChild("leaf");
        other = &engine.ActiveScene()->CreateObject("other");
        root->GetTransform().SetPosition({1.0f, 2.0f, 3.0f});
        middle->GetTransform().SetLocalRotation(math::FromEuler({10.0f, 20.0f, 30.0f}));
        middle->GetTransform().SetLocalScale({2.0f, 0.5f, 1.5f});
        leaf->GetTransform().SetLocalPosition({0.3f, -0.7f, 1.1f});
        other->GetTransform().SetPosition({-4.0f, 0.0f, 9.0f});
        other->GetTransform().SetEulerAngles({0.0f, 45.0f, 0.0f});
    }
    void expectAllFresh() const {
        for (const SceneObject* o : {root, middle, leaf, other}) expectFresh(*o);
    }
};

}  // namespace

// Each step reads every object first (filling the caches), then changes one thing: every
// read after it must equal a fresh computation up the chain, to the bit.
TEST_F(TransformCache, ReadsAfterEveryKindOfChangeEqualAFreshComputation) {
    const std::function<void()> changes[] = {
        [&] { root->GetTransform().SetLocalPosition({5.0f, -1.0f, 0.25f}); },
        [&] { root->GetTransform().SetLocalRotation(math::FromEuler({0.0f, 90.0f, 0.0f})); },
        [&] { middle->GetTransform().SetLocalScale({1.0f, 3.0f, 1.0f}); },
        [&] { leaf->GetTransform().SetPosition({0.0f, 0.0f, 0.0f}); },
        [&] { middle->GetTransform().SetRotation(math::FromEuler({0.0f, 0.0f, 60.0f})); },
        [&] { leaf->SetParent(other, true); },
        [&] { other->GetTransform().Translate({1.0f, 1.0f, 1.0f}); },
        [&] { leaf->SetParent(middle, false); },
        [&] { middle->SetParent(nullptr, true); },
        [&] { middle->SetParent(other, false); },
        [&] { other->GetTransform().LookAt({3.0f, 2.0f, 1.0f}); },
        [&] { engine.ActiveScene()->Adopt(std::make_unique<SceneObject>("late"), leaf).GetTransform().SetLocalPosition(
                  {1.0f, 0.0f, 0.0f}); },
    };
    expectAllFresh();
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        expectAllFresh();
        changes[i]();
        expectAllFresh();
        for (const auto& child : leaf->Children()) expectFresh(*child);
    }
}

TEST_F(TransformCache, AnObjectAdoptedAfterItsWorldWasReadTakesItsNewParentsPlace) {
    auto loose = std::make_unique<SceneObject>("loose");
    loose->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    EXPECT_EQ(loose->GetTransform().Position(), Vector3(1.0f, 0.0f, 0.0f));
    SceneObject& adopted = engine.ActiveScene()->Adopt(std::move(loose), root);
    EXPECT_EQ(adopted.GetTransform().Position(), Vector3(2.0f, 2.0f, 3.0f));
}

TEST_F(TransformCache, TheVersionMovesWithTheWorldValuesAndOnlyWithThem) {
    auto version = [](const SceneObject* o) { return o->GetTransform().Version(); };
    auto readAll = [&] {
        for (const SceneObject* o : {root, middle, leaf, other}) (void)o->GetTransform().Position();
    };
    readAll();
    const auto leafBefore = version(leaf), rootBefore = version(root), otherBefore = version(other);

    root->GetTransform().SetPosition(root->GetTransform().Position());   // the same bits: nothing moved
    leaf->GetTransform().SetLocalScale(leaf->GetTransform().LocalScale());
    EXPECT_EQ(version(leaf), leafBefore);
    EXPECT_EQ(version(root), rootBefore);

    leaf->GetTransform().SetLocalPosition({9.0f, 9.0f, 9.0f});   // a child moving leaves its parents
    EXPECT_EQ(version(root), rootBefore);
    EXPECT_NE(version(leaf), leafBefore);

    readAll();
    const auto leafRead = version(leaf);
    root->GetTransform().SetLocalPosition({0.0f, 0.0f, 0.0f});   // an ancestor moving moves the leaf
    EXPECT_NE(version(leaf), leafRead);
    EXPECT_EQ(version(other), otherBefore);

    readAll();
    const auto leafReparented = version(leaf);
    leaf->SetParent(other, false);
    EXPECT_NE(version(leaf), leafReparented);
}

namespace {

struct CountingWatch final : TransformWatch {
    int heard = 0;
    void Changed() override { ++heard; }
};

}  // namespace

// A watcher that reads its transform each time it heard of a change, as the physics world does,
// must hear of every later change of its world values, whoever makes it and whatever was stale.
TEST_F(TransformCache, AWatchThatReadsAfterHearingHearsOfEveryLaterChange) {
    CountingWatch watch;
    watch.Watch(leaf->GetTransform());
    EXPECT_EQ(watch.Watched(), &leaf->GetTransform());
    const std::function<void()> changes[] = {
        [&] { leaf->GetTransform().SetLocalPosition({2.0f, 0.0f, 0.0f}); },
        [&] { root->GetTransform().SetLocalPosition({0.0f, 7.0f, 0.0f}); },
        // The parent stale (nobody read it) when the grandparent moves: the leaf still hears.
        [&] {
            middle->GetTransform().SetLocalScale({3.0f, 3.0f, 3.0f});
            root->GetTransform().SetLocalRotation(math::FromEuler({0.0f, 30.0f, 0.0f}));
        },
        [&] { leaf->SetParent(other, true); },
        [&] { other->GetTransform().SetEulerAngles({0.0f, 10.0f, 0.0f}); },
        [&] { middle->SetParent(leaf->Parent(), false); },   // a sibling moving under the same parent: not the leaf
        [&] { leaf->SetParent(middle, false); },
        [&] { leaf->SetLayer(5); },
    };
    const bool moves[] = {true, true, true, true, true, false, true, true};
    for (size_t i = 0; i < std::size(changes); ++i) {
        SCOPED_TRACE(i);
        (void)leaf->GetTransform().Position();   // what the watcher does when it looks again
        const int before = watch.heard;
        const auto version = leaf->GetTransform().Version();
        changes[i]();
        EXPECT_EQ(watch.heard > before, moves[i]);
        // Every change of the world values is heard (the converse need not hold: a layer).
        if (leaf->GetTransform().Version() != version) {
            EXPECT_GT(watch.heard, before);
        }
    }

    const int heard = watch.heard;
    leaf->SetLayer(5);                                                      // the same layer
    leaf->GetTransform().SetLocalPosition(leaf->GetTransform().LocalPosition());   // the same bits
    EXPECT_EQ(watch.heard, heard);
}

TEST_F(TransformCache, WatchesEndWithTheirTransformOrOnTheirOwn) {
    CountingWatch first, second;
    first.Watch(leaf->GetTransform());
    second.Watch(leaf->GetTransform());
    {
        CountingWatch brief;
        brief.Watch(leaf->GetTransform());
    }   // unlinks itself: the next change reaches only the two left
    leaf->GetTransform().SetLocalPosition({4.0f, 0.0f, 0.0f});
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 1);

    first.Unwatch();
    (void)leaf->GetTransform().Position();
    leaf->GetTransform().SetLocalPosition({5.0f, 0.0f, 0.0f});
    EXPECT_EQ(first.heard, 1);
    EXPECT_EQ(second.heard, 2);

    second.Watch(other->GetTransform());   // moves over: the old transform no longer reaches it
    (void)leaf->GetTransform().Position();
    leaf->GetTransform().SetLocalPosition({6.0f, 0.0f, 0.0f});
    EXPECT_EQ(second.heard, 2);

    first.Watch(leaf->GetTransform());
    engine.DestroyImmediate(*root);   // the leaf's transform ends before its watch
    EXPECT_EQ(first.Watched(), nullptr);
    EXPECT_EQ(second.Watched(), &other->GetTransform());
}
