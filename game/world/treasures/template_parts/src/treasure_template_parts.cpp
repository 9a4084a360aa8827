/*
 * Builds a treasure's common parts as children of its root: the zone trigger, a grid of spawn
 * points with the two marks for the digging rays, and the progress bar. Heights meant from the
 * surface are turned into local ones by subtracting RootHeight, which holds while the root lies at
 * that height, unscaled and upright.
 */
#include "game/treasures/treasure_template_parts.h"

#include "game/world/layers.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_builder.h"
#include "wexmoorly/utils/behaviours/placement.h"

namespace Ostrivale::Game::TreasureTemplateParts {
namespace {

// Has to stay greater than half the mark's thickness, or the mark would reach the surface and be
// seen before any digging.
constexpr float StartMarkDepth = 0.05f;
// Used for the start rays as well, so there are nine of each. It must be at least 2, since the
// spacing divides by one less.
constexpr int ProgressRaysPerSide = 3;

}  // namespace

platform::SceneObject& AddTreasureZone(platform::SceneObject& root, float halfWidth) {
    platform::SceneObject& zone = root.CreateChild("TreasureZone");
    zone.SetLayer(Layers::TreasureZone);
    auto& box = zone.AddComponent<platform::BoxCollider>();
    box.SetTrigger(true);
    // From the treasure up to above the surface, where the hero's sensor is.
    box.SetSize({2.0f * halfWidth + 1.0f, 3.0f, 2.0f * halfWidth + 1.0f});
    // Half the height, so the box stands on the root: local 0 to 3, which is -0.9 to 2.1 in the
    // world at the default RootHeight.
    box.SetCenter({0.0f, 1.5f, 0.0f});
    return zone;
}

DiggingSensorsController& AddDiggingSensors(platform::SceneObject& root, float halfWidth, const Depths& depths) {
    platform::SceneObject& holder = root.CreateChild("DiggingSensors");
    platform::SceneObject& startCont = holder.CreateChild("StartSensors");
    platform::SceneObject& progressCont = holder.CreateChild("ProgressSensors");
    for (int i = 0; i < ProgressRaysPerSide; ++i) {
        for (int j = 0; j < ProgressRaysPerSide; ++j) {
            // Spreads the points evenly with the outer ones on the edge: a halfWidth of 0.5 gives
            // -0.5, 0 and 0.5.
            const float x = -halfWidth + 2.0f * halfWidth * static_cast<float>(i) / (ProgressRaysPerSide - 1);
            const float z = -halfWidth + 2.0f * halfWidth * static_cast<float>(j) / (ProgressRaysPerSide - 1);
            progressCont.CreateChild(std::string(DiggingSensorsController::SpawnPointTag))
                .GetTransform()
                .SetLocalPosition({x, 0.0f, z});
            startCont.CreateChild(std::string(DiggingSensorsController::SpawnPointTag))
                .GetTransform()
                .SetLocalPosition({x, 0.0f, z});
        }
    }
    // Heights are local to the root, which lies at RootHeight.
    platform::SceneObject& dugOutMark = holder.CreateChild("DagOutMark");
    // With the defaults, -0.45 + 0.9 puts the mark 0.45 above the root, which is 0.45 below the
    // surface.
    dugOutMark.GetTransform().SetLocalPosition({0.0f, -depths.DugOutDepth - depths.RootHeight, 0.0f});

    platform::SceneObject& startMark = holder.CreateChild("DigStartMark");
    startMark.SetLayer(Layers::DigMark);
    startMark.GetTransform().SetLocalPosition({0.0f, -StartMarkDepth - depths.RootHeight, 0.0f});
    auto& thin = startMark.AddComponent<platform::BoxCollider>();
    thin.SetTrigger(true);
    // Reaches 0.2 past the outer rays on each side, so they meet the mark's face and not its rim.
    // Being 0.02 thick, it spans depths 0.04 to 0.06.
    thin.SetSize({2.0f * halfWidth + 0.4f, 0.02f, 2.0f * halfWidth + 0.4f});

    // Added after the spawn points exist: the controller looks for them once, in its Awake.
    auto& sensors = holder.AddComponent<DiggingSensorsController>();
    // Filled by position in the order of Layout's fields. The containers share a type, as do the
    // masks, so a swapped pair would still compile.
    sensors.SetTemplateParts({&startCont, &progressCont, &dugOutMark, platform::LayerBit(Layers::Ground),
                              platform::LayerBit(Layers::DigMark), platform::LayerBit(Layers::Ground)});
    return sensors;
}

UI::UIProgressBarInGame& AddProgressBar(platform::SceneObject& root, float heightAboveGround, const Depths& depths) {
    namespace ui = platform::ui;
    platform::SceneObject& bar = root.CreateChild("ProgressBar");
    bar.AddComponent<ui::RectTransform>();
    bar.AddComponent<ui::Canvas>().SetRenderMode(ui::RenderMode::WorldSpace);
    bar.AddComponent<Wexmoorly::Utils::LookAtCamera>();   // read straight on from wherever the camera is
    // A bar meant to float 1.2 above the ground sits at local 1.2 + 0.9 = 2.1.
    bar.GetTransform().SetLocalPosition({0.0f, heightAboveGround - depths.RootHeight, 0.0f});
    // 100 x 16 units at 1/100 scale: a bar one cell wide.
    bar.GetTransform().SetLocalScale(platform::Vector3(0.01f));
    ui::Place(bar, ui::RectSpec::At({0.5f, 0.5f}, {0, 0}, {100, 16}));
    platform::SceneObject& back = ui::CreateElement(bar, "Back", ui::RectSpec::Fill());
    ui::AddImage(back, "ProgressBarBack", platform::Color{0.1f, 0.1f, 0.1f, 0.8f});
    platform::SceneObject& fill = ui::CreateElement(bar, "Filling", ui::RectSpec::Fill(2.0f));
    auto& image = ui::AddFilledImage(fill, "ProgressBarFill", platform::Color{0.95f, 0.8f, 0.2f, 1.0f},
                                     ui::FillMethod::Horizontal, 0.0f);
    // Nothing here hides the bar; TreasureDigWatch::startWatching does that once it has been
    // handed over.
    auto& progress = bar.AddComponent<UI::UIProgressBarInGame>();
    progress.SetFilling(&image);
    return progress;
}

}  // namespace Ostrivale::Game::TreasureTemplateParts
