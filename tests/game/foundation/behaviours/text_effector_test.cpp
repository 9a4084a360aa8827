/*
 * Tests a text component that keeps a second text behind its own, showing the same words. The
 * fixture builds labels outside the scene and adopts them under a canvas, since the pairing
 * happens as the label wakes. The tests cover a copy made on waking, a copy supplied beforehand,
 * later changes of the words and a missing text. The last test covers the object cloning rules,
 * including which components a clone leaves out.
 */
#include "behaviour_scene.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "wexmoorly/utils/behaviours/text_effector.h"

using namespace platform;
using Wexmoorly::Utils::DoubleTextMark;
using Wexmoorly::Utils::TextEffector;
using Wexmoorly::Utils::Testing::BehaviourScene;

namespace {

struct DoubleText : BehaviourScene {
    SceneObject* canvas = nullptr;

    void SetUp() override {
        BehaviourScene::SetUp();
        canvas = &object("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        canvas->AddComponent<ui::Canvas>();
        // With a sibling already there, the copy must be placed directly before its source and not
        // just somewhere under the canvas.
        canvas->CreateChild("Before");
    }

    // A styled text as a template builds it, not yet live.
    static std::unique_ptr<SceneObject> label(const char* words) {
        // The caller owns the label until it is moved into the scene, so its fields can still be
        // changed before anything wakes.
        auto o = std::make_unique<SceneObject>("Label");
        o->AddComponent<ui::RectTransform>().SetSizeDelta({300.0f, 60.0f});
        o->GetTransform().SetLocalPosition({5.0f, 7.0f, 0.0f});
        o->GetTransform().SetLocalScale({1.5f, 1.5f, 1.0f});
        auto& text = o->AddComponent<ui::Text>();
        text.SetText(words);
        text.SetFontSize(40);
        o->AddComponent<TextEffector>();
        return o;
    }
    std::vector<SceneObject*> doubles() const {
        std::vector<SceneObject*> out;
        // Finds copies by their mark component and not by name, so a backing made by a test is
        // counted as well.
        for (DoubleTextMark* mark : engine.ActiveScene()->FindObjectsOfType<DoubleTextMark>(true)) out.push_back(&mark->Object());
        return out;
    }
};

}  // namespace

TEST_F(DoubleText, ATextWithoutItsCopyGetsExactlyOneBehindItShowingTheSameWords) {
    SceneObject& source = scene().Adopt(label("COINS"), canvas);
    ASSERT_EQ(doubles().size(), 1u);   // made as the text woke, without a frame
    SceneObject& copy = *doubles().front();
    EXPECT_EQ(copy.Name(), "[gen] ov_double_text");
    EXPECT_EQ(copy.Parent(), canvas);
    EXPECT_EQ(copy.SiblingIndex() + 1, source.SiblingIndex());   // drawn first: behind
    EXPECT_EQ(copy.GetTransform().LocalPosition(), source.GetTransform().LocalPosition());
    EXPECT_EQ(copy.GetTransform().LocalScale(), source.GetTransform().LocalScale());
    EXPECT_EQ(copy.GetComponent<ui::RectTransform>()->SizeDelta(), (Vector2{300.0f, 60.0f}));
    // A copy that kept the effector would ask for a copy of its own.
    EXPECT_EQ(copy.GetComponent<TextEffector>(), nullptr);
    auto* copyText = copy.GetComponent<ui::Text>();
    ASSERT_NE(copyText, nullptr);
    EXPECT_EQ(copyText->GetText(), "COINS");
    EXPECT_EQ(copyText->FontSize(), 40);
    EXPECT_EQ(source.GetComponent<TextEffector>()->DoubleText(), copyText);

    engine.RunFrames(5, Frame);
    EXPECT_EQ(doubles().size(), 1u);   // the copy never copies itself
}

TEST_F(DoubleText, TheCopyFollowsTheSourceInTheFrameItChanges) {
    struct Writer : Component {
        ui::Text* target = nullptr;
        int frame = 0;
        // Writes new words every frame, so a copy that lags by a single frame shows the previous
        // number.
        void Update(float) override { target->SetText("frame " + std::to_string(++frame)); }
    };
    SceneObject& source = scene().Adopt(label("0"), canvas);
    ui::Text* copy = source.GetComponent<TextEffector>()->DoubleText();
    // Added after the label, so a copy that was refreshed before this writer runs would still show
    // the old words.
    object("writer").AddComponent<Writer>().target = source.GetComponent<ui::Text>();
    for (int i = 1; i <= 3; ++i) {
        engine.StepFrame(Frame);
        EXPECT_EQ(copy->GetText(), "frame " + std::to_string(i));
    }
}

TEST_F(DoubleText, ATextBuiltWithItsCopyKeepsExactlyThatOne) {
    auto built = label("GEMS");
    auto* effector = built->GetComponent<TextEffector>();
    // The backing as a designer styled it: darker and a little down.
    SceneObject& backing = canvas->CreateChild("[gen] ov_double_text");
    backing.AddComponent<ui::RectTransform>();
    auto& backingText = backing.AddComponent<ui::Text>();
    backingText.SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    backing.AddComponent<DoubleTextMark>();
    // Assigned before the label wakes; the effector then keeps this text and makes no other.
    effector->SetDoubleText(&backingText);
    scene().Adopt(std::move(built), canvas);

    ASSERT_EQ(doubles().size(), 1u);
    EXPECT_EQ(doubles().front(), &backing);
    EXPECT_EQ(backingText.GetText(), "GEMS");
    // The words are taken over from the source, but the backing keeps its own colour.
    EXPECT_EQ(backingText.GetColor().a, 0.5f);
}

TEST_F(DoubleText, AnEffectorWithoutATextIsLoggedAndMakesNothing) {
    // Starts capturing before the object wakes so that an error logged at that moment is not
    // missed.
    LogCapture log;
    auto o = std::make_unique<SceneObject>("NoText");
    o->AddComponent<TextEffector>();
    scene().Adopt(std::move(o), canvas);
    engine.StepFrame(Frame);
    EXPECT_TRUE(log.Contains("ERROR#txe10notext"));
    EXPECT_TRUE(doubles().empty());
}

TEST_F(DoubleText, CloningCopiesTheTreeAndOnlyTheKindsThatCopyThemselves) {
    // Has no cloning of its own, so it stands for the kinds that a clone leaves out.
    struct Plain : Component {};
    auto o = label("A");
    o->SetLayer(5);
    o->AddComponent<Plain>();
    SceneObject& child = o->CreateChild("Icon");
    // The inactive child and the disabled text differ from the state of a new object, so the clone
    // must carry both states over to pass.
    child.SetActive(false);
    child.AddComponent<ui::Text>().SetEnabled(false);
    const auto copy = o->Clone();
    EXPECT_EQ(copy->Name(), "Label");
    EXPECT_EQ(copy->Layer(), 5);
    EXPECT_EQ(copy->GetComponent<Plain>(), nullptr);
    EXPECT_EQ(copy->GetComponent<TextEffector>(), nullptr);
    ASSERT_EQ(copy->ChildCount(), 1u);
    EXPECT_FALSE(copy->Child(0)->ActiveSelf());
    // The cloned child must point to the cloned root. A parent copied as it stands would still
    // lead to the original tree.
    EXPECT_EQ(copy->Child(0)->Parent(), copy.get());
    EXPECT_FALSE(copy->Child(0)->GetComponent<ui::Text>()->Enabled());
}
