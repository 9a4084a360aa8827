/*
 * Checks which two colours a depth is given, with the picker and a mesh renderer on one scene
 * object. The test material has five thresholds and a different shade of red per layer, so a
 * returned colour tells which layer it came from. The picker reads its layers from the renderer's
 * shared material when a colour is asked for, so tests change or swap that material between picks.
 */
#include "game/ground/ground_color_picker.h"
#include "platform/mesh/mesh_renderer.h"
#include "platform/runtime/engine.h"
#include "platform/shapes/stock_materials.h"

#include <gtest/gtest.h>

#include <array>

using namespace platform;
using Ostrivale::Game::GroundColorPicker;
using platform::shapes::GroundColorProperty;
using platform::shapes::GroundThresholdProperty;

namespace {

// Red runs from 0.1 for layer 1 to 0.5 for layer 5, so no two layers compare equal.
Color layerColor(int layer) { return Color{0.1f * static_cast<float>(layer), 0.0f, 0.0f, 1.0f}; }

// Thresholds of layers 5, 4, 3, 2, 1 in that order.
MaterialPtr groundMaterial(const std::array<float, 5>& thresholds) {
    auto m = std::make_shared<Material>("TestGround", "Ground");
    for (int i = 0; i < 5; ++i) {
        // Index 0 is layer 5 and index 4 is layer 1, so the array reads from the top down.
        const int layer = 5 - i;
        m->SetFloat(GroundThresholdProperty(layer), thresholds[static_cast<size_t>(i)]);
        m->SetColor(GroundColorProperty(layer), layerColor(layer));
    }
    return m;
}

struct ColorPickerTest : ::testing::Test {
    Engine engine;
    MeshRenderer* renderer = nullptr;
    GroundColorPicker* picker = nullptr;
    void SetUp() override {
        engine.RegisterScene("Game", [](Scene&) {});
        engine.StartWithScene("Game");
        SceneObject& cell = engine.ActiveScene()->CreateObject("cell");
        // The renderer comes first because the picker is constructed with a pointer to it.
        renderer = &cell.AddComponent<MeshRenderer>(groundMaterial({0.5f, 1.5f, 2.5f, 3.5f, 5.0f}));
        picker = &cell.AddComponent<GroundColorPicker>(renderer);
    }
    std::pair<Color, Color> pick(float y) {
        Color start, end;
        picker->PickColors(y, start, end);
        return {start, end};
    }
};

}  // namespace

TEST_F(ColorPickerTest, ReadsTheLayersTopFirst) {
    pick(0.0f);
    ASSERT_EQ(picker->ColorConts().size(), 5u);
    EXPECT_FLOAT_EQ(picker->ColorConts().front().Pos, 0.5f);
    EXPECT_EQ(picker->ColorConts().front().Color, layerColor(5));
    EXPECT_EQ(picker->ColorConts().back().Color, layerColor(1));
}

TEST_F(ColorPickerTest, DepthPicksTheFirstLayerAtOrBelowItAndTheOneAbove) {
    struct Case {
        float y;
        int startLayer, endLayer;
    };
    // The depth k is compared with 0.5, 1.5, 2.5, 3.5 and 5.0. For k = 1 the first threshold not
    // below it is 1.5, layer 4, and its upper neighbour is layer 5. At y = -9 the pair is the same
    // as at k = 5, so k goes no higher; past every threshold it would be layer 1 twice.
    const Case cases[] = {
        {0.5f, 5, 5},     // above the zero level: k = 0, the first layer is its own neighbour
        {0.0f, 5, 5},
        {-0.24f, 4, 5},   // k = 1
        {-0.6f, 3, 4},    // k = 2.5 meets layer 3's threshold exactly
        {-1.2f, 1, 2},    // k = 5
        {-9.0f, 1, 2},
    };
    for (const Case& c : cases) {
        const auto [start, end] = pick(c.y);
        EXPECT_EQ(start, layerColor(c.startLayer)) << "y = " << c.y;
        EXPECT_EQ(end, layerColor(c.endLayer)) << "y = " << c.y;
    }
}

TEST_F(ColorPickerTest, BelowEveryThresholdBothColoursAreTheDeepestLayer) {
    // At y = -1.2 k is 5, just past the last threshold of 4.9, so no layer matches.
    renderer->SetSharedMaterial(groundMaterial({0.1f, 0.2f, 0.3f, 0.4f, 4.9f}));
    const auto [start, end] = pick(-1.2f);
    EXPECT_EQ(start, layerColor(1));
    EXPECT_EQ(end, layerColor(1));
}

TEST_F(ColorPickerTest, TheSameMaterialIsReadOnceAndANewOneAgain) {
    pick(0.0f);
    MaterialPtr first = renderer->SharedMaterial();
    // The colour changes inside the same material object, which the picker does not notice. The
    // clone below carries the green along, and being a different object it is read.
    first->SetColor(GroundColorProperty(5), Color{0, 1, 0, 1});
    EXPECT_EQ(pick(0.0f).first, layerColor(5));   // not read again

    auto replaced = first->Clone("Replaced");
    renderer->SetSharedMaterial(replaced);
    EXPECT_EQ(pick(0.0f).first, (Color{0, 1, 0, 1}));
}

TEST_F(ColorPickerTest, NoMaterialOrNoLayersGivesWhiteAndAnError) {
    LogCapture log;
    renderer->SetSharedMaterial(nullptr);
    EXPECT_EQ(pick(-0.6f), std::make_pair(Color{}, Color{}));
    renderer->SetSharedMaterial(std::make_shared<Material>("Plain", "Standard"));
    EXPECT_EQ(pick(-0.6f), std::make_pair(Color{}, Color{}));
    // One error for each of the two picks.
    EXPECT_EQ(log.Count("ERROR#fd898sdfjkfsd89"), 2);
}

TEST_F(ColorPickerTest, TheStockGroundMaterialsGiveDeeperColoursFurtherDown) {
    renderer->SetSharedMaterial(shapes::MakeStockMaterial("GroundMeadow01"));
    const auto surface = pick(0.0f);
    const auto deep = pick(-1.2f);
    EXPECT_EQ(picker->ColorConts().size(), 5u);
    EXPECT_NE(surface.first, deep.first);
    // With k = 5 the start colour is the last layer's whether or not its threshold reaches 5,
    // provided no earlier one does.
    EXPECT_EQ(deep.first, picker->ColorConts().back().Color);
}
