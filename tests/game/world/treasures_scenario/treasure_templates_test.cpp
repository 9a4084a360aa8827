// Every treasure the shipped collections name is a template of the game, with the kind,
// level and size the collections were checked against, and the parts digging needs.
#include "game/island/island_settings.h"
#include "game/treasures/artifact.h"
#include "game/treasures/artifact_digging_controller.h"
#include "game/treasures/artifact_pick_up_controller.h"
#include "game/treasures/chest.h"
#include "game/treasures/chest_digging_controller.h"
#include "game/treasures/digging_sensors_controller.h"
#include "game/treasures/treasure_slot_ids.h"
#include "platform/runtime/log.h"
#include "platform/scene/templates.h"

#include "treasure_scenario.h"

#include <gtest/gtest.h>

using namespace Ostrivale::Game;

namespace {

using TreasureTemplates = Testing::TreasureScenario;

// Checks one collection row against the template it names. A failed ASSERT leaves only this
// function, so the caller still goes on to the remaining rows, and SCOPED_TRACE puts the
// template's name into every failure.
template <typename TRoot, typename TController>
void expectTreasureTemplate(platform::Engine& engine, const TreasureSlot& slot, int typeId, int row) {
    const TreasureTemplateRef& ref = slot.TreasureTemplate();
    SCOPED_TRACE(ref.Name);
    // The id is made from the type and the row's place in its collection, so reordering a
    // collection changes the ids of its slots.
    EXPECT_EQ(slot.TreasureId(), TreasureSlotId(typeId, row));
    ASSERT_TRUE(engine.GetTemplates().Has(ref.Name));
    // Opened before the object is made, so that errors logged while it wakes are caught as well.
    platform::LogCapture log;
    // Made in the scene, so it wakes and makes its rays as a placed treasure does.
    platform::SceneObject* object = engine.Instantiate(ref.Name, nullptr, [](platform::SceneObject& root) {
        root.GetTransform().SetPosition({500.0f, -0.9f, 500.0f});
    });
    ASSERT_NE(object, nullptr);
    auto* root = object->GetComponent<TRoot>();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Level(), ref.Level);
    EXPECT_EQ(root->TreasureSize(), ref.Size);
    EXPECT_EQ(root->TreasureType(), ref.Type);
    EXPECT_NE(object->GetComponent<TController>(), nullptr);
    auto* sensors = object->GetComponentInChildren<DiggingSensorsController>(true);
    ASSERT_NE(sensors, nullptr);
    EXPECT_TRUE(sensors->CanMeasure());
    EXPECT_FALSE(sensors->StartDiggingSensors().empty());
    EXPECT_NE(object->FindChild("TreasureZone"), nullptr);
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
    // Removed again at once, since every row is placed at the same far-off spot and would
    // otherwise stand in the previous one.
    engine.DestroyImmediate(*object);
}

}  // namespace

TEST_F(TreasureTemplates, EveryCollectionRowIsATemplateOfItsKindWithDiggingParts) {
    game.Boot();
    const auto chestSlots = game.Scene().Resolve<ChestCollection>().TreasureSlots();
    ASSERT_FALSE(chestSlots.empty());
    for (std::size_t i = 0; i < chestSlots.size(); ++i)
        expectTreasureTemplate<Chest, ChestDiggingController>(game.Engine(), chestSlots[i], 2, static_cast<int>(i));
    // Type 1 stands for artifacts and 2 for chests, as in savedCells. Rows are counted from 0
    // again for each island, and an island with an empty artifact collection passes, while the
    // chest collection must have entries.
    for (const IslandSettings& island : game.Scene().Resolve<IslandSettingsCollection>().Islands()) {
        const auto slots = island.ArtifactCollection().TreasureSlots();
        for (std::size_t i = 0; i < slots.size(); ++i)
            expectTreasureTemplate<Artifact, ArtifactDiggingController>(game.Engine(), slots[i], 1, static_cast<int>(i));
    }
}
