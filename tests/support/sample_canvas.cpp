/*
 * Fills the caller's scene with two canvases and a camera, using fixed sizes, texts and fill
 * amounts so the result is repeatable. Each helper adds one subtree under the HUD object, and
 * BuildSampleCanvas calls them in turn before it builds the world-space bar. The camera is made
 * first because the world canvas is handed a pointer to it. The returned struct holds plain
 * pointers to objects in the scene and owns none of them, so use it only while they exist.
 */
#include "ov_test/sample_canvas.h"

#include "platform/ui/canvas_group.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/ui_builder.h"

namespace ov_test {

using namespace platform;
using namespace platform::ui;

namespace {

// Shared by both canvases: the HUD's backgrounds and the one behind the treasure bar. Changing it
// alters all of them.
constexpr Color Panel{0.1f, 0.12f, 0.2f, 0.8f};
constexpr Color Gold{1.0f, 0.85f, 0.2f, 1.0f};
constexpr Color Green{0.35f, 0.8f, 0.4f, 1.0f};

void buildTopBar(SceneObject& hud) {
    SceneObject& bar = CreateElement(hud, "TopBar", RectSpec{{0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 80.0f}});
    AddImage(bar, "panel", Panel);

    SceneObject& coins = CreateElement(bar, "Coins", RectSpec::At({0.0f, 0.5f}, {20.0f, 0.0f}, {200.0f, 60.0f}));
    auto& row = coins.AddComponent<HorizontalLayoutGroup>();
    // The row's contents fill its width exactly: icon 60 + spacing 8 + count 132 = 200. Change one
    // of these and the others need adjusting.
    row.SetSpacing(8.0f);
    row.SetChildAlignment(TextAnchor::MiddleLeft);
    AddImage(CreateElement(coins, "Icon", RectSpec::At({0.5f, 0.5f}, {}, {60.0f, 60.0f})), "coin");
    AddText(CreateElement(coins, "Count", RectSpec::At({0.5f, 0.5f}, {}, {132.0f, 50.0f})), "1235", 32, TextAnchor::MiddleLeft)
        .SetColor(Gold);

    AddText(CreateElement(bar, "IslandName", RectSpec::At({0.5f, 0.5f}, {}, {300.0f, 60.0f})), "ISLAND 1", 36);
}

void buildGemProgress(SceneObject& hud) {
    SceneObject& gems = CreateElement(hud, "GemProgress", RectSpec::At({0.0f, 0.0f}, {20.0f, 20.0f}, {300.0f, 40.0f}));
    AddImage(gems, "bar_bg", Panel);
    Image& fill = AddImage(CreateElement(gems, "Fill", RectSpec::Fill(4.0f)), "bar_fill", Green);
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    // Matches the label below, 9 of 10; nothing links the two, so change them together.
    fill.SetFillAmount(0.9f);
    // The label lies over the bar, so it is kept from being a pointer target itself.
    AddText(CreateElement(gems, "Label", RectSpec::Fill()), "9 / <color=yellow>10", 24).SetRaycastTarget(false);
}

void buildBackpack(SceneObject& hud) {
    SceneObject& backpack = CreateElement(hud, "Backpack", RectSpec::At({1.0f, 0.5f}, {-20.0f, 0.0f}, {160.0f, 200.0f}));
    AddImage(backpack, "panel", Panel);
    auto& column = backpack.AddComponent<VerticalLayoutGroup>();
    column.SetPadding(Padding{10.0f, 10.0f, 10.0f, 10.0f});
    // With all three rows, the height needed is 3 x 50 + 2 x 10 spacing + 20 padding = 190, within
    // the backpack's 200. With one row hidden it is 2 x 50 + 10 + 20 = 130.
    column.SetSpacing(10.0f);
    // The rows are created with a width of 0 and rely on the column to set it.
    column.SetControlsChildCrossSize(true);
    const char* counts[] = {"3", "1", "7"};
    for (int i = 0; i < 3; ++i) {
        SceneObject& rowObject = CreateElement(backpack, "Row" + std::to_string(i), RectSpec::At({0.5f, 0.5f}, {}, {0.0f, 50.0f}));
        AddText(rowObject, counts[i], 28, TextAnchor::MiddleRight);
    }
    // A gem level with no gems: its row is hidden and the column closes up.
    backpack.FindChild("Row1")->SetActive(false);
}

SceneObject& buildMissionButton(SceneObject& hud) {
    SceneObject& button = CreateElement(hud, "MissionButton", RectSpec::At({1.0f, 1.0f}, {-20.0f, -100.0f}, {120.0f, 120.0f}));
    AddImage(button, "mission");
    SceneObject& badge = CreateElement(button, "Badge", RectSpec::At({1.0f, 1.0f}, {}, {40.0f, 40.0f}));
    AddImage(badge, "badge", Color{0.9f, 0.2f, 0.2f, 1.0f});
    // The number covers the whole badge, so it is left out of pointer hits.
    AddText(CreateElement(badge, "Count", RectSpec::Fill()), "2", 24).SetRaycastTarget(false);
    return button;
}

SceneObject& buildPopup(SceneObject& hud) {
    SceneObject& popup = CreateElement(hud, "Popup", RectSpec::At({0.5f, 0.5f}, {}, {400.0f, 120.0f}));
    auto& group = popup.AddComponent<CanvasGroup>();
    // Set on the group rather than on the image, so that the fade is not limited to the background
    // but takes in the message too.
    group.SetAlpha(0.5f);
    group.SetBlocksRaycasts(false);
    AddImage(popup, "popup_bg", Panel);
    // The tag asks for size 38 over the component's own 30, so the sample exercises a size change
    // inside rich text.
    AddText(CreateElement(popup, "Message", RectSpec::Fill(10.0f)), "<size=38>YOU HAVE NO GEMS", 30);
    return popup;
}

}  // namespace

SampleCanvas BuildSampleCanvas(Scene& scene) {
    SampleCanvas sample;

    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.GetTransform().SetPosition(Vector3{0.0f, 2.0f, -10.0f});
    sample.camera = &cameraObject.AddComponent<Camera>();

    SceneObject& hud = CreateCanvas(scene, "HUD");
    hud.GetComponent<Canvas>()->SetReferenceResolution(Vector2{1280.0f, 720.0f}, 0.5f);
    buildTopBar(hud);
    buildGemProgress(hud);
    buildBackpack(hud);
    sample.missionButton = &buildMissionButton(hud);
    sample.popup = &buildPopup(hud);
    sample.hud = &hud;

    // A bar over a treasure buried at the origin: 1 x 0.2 world units, one unit above it.
    SceneObject& world = CreateCanvas(scene, "TreasureBar", RenderMode::WorldSpace);
    world.GetTransform().SetPosition(Vector3{0.0f, 1.0f, 0.0f});
    // One canvas unit becomes 0.01 world units, so the 100 x 20 size set next comes out as 1 x
    // 0.2.
    world.GetTransform().SetLocalScale(Vector3{0.01f});
    world.GetComponent<RectTransform>()->SetSizeDelta(Vector2{100.0f, 20.0f});
    world.GetComponent<Canvas>()->SetWorldCamera(sample.camera);
    AddImage(CreateElement(world, "Background", RectSpec::Fill()), "bar_bg", Panel);
    Image& fill = AddImage(CreateElement(world, "Fill", RectSpec::Fill(2.0f)), "bar_fill", Gold);
    fill.SetType(ImageType::Filled);
    fill.SetFillMethod(FillMethod::Horizontal);
    fill.SetFillAmount(0.25f);
    sample.worldCanvas = &world;
    // AddImage returned the Image, not its object, so the object is fetched by the name given
    // above; renaming one means renaming both.
    sample.worldBarFill = world.FindChild("Fill");
    return sample;
}

}  // namespace ov_test
