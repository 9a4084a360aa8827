/*
 * Makes one prop of a requested type for the current island. Create looks up the island's
 * variants, picks one at random, instantiates its template and passes the ground material in
 * during instantiation. A null result means that no prop was made, so callers have to test for it.
 */
#include "game/decor/decor_item.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

namespace Ostrivale::Game {

DecorItem::Factory::Factory(const IslandSettingsCollection& islandSettingsCollection, platform::SignalBus& signalBus,
                            const StorageData::IslandProgress& islandProgress, platform::Engine& engine,
                            const platform::AssetRegistry& assets, platform::RandomSource& random)
    : _islandSettingsCollection(islandSettingsCollection),
      _signalBus(signalBus),
      _islandProgress(islandProgress),
      _engine(engine),
      _assets(assets),
      _random(random) {}

DecorItem* DecorItem::Factory::Create(DecorType decorType, int groundLevel) {
    const IslandSettings& island = _islandSettingsCollection.GetIslandSettings(_islandProgress.IslandIndex());
    // The list is held here by value because variants points into it and is used until the
    // template name has been read.
    const std::vector<DecorVariants> variantsList = island.DecorVariantsList();
    const DecorVariants* variants = nullptr;
    for (const DecorVariants& v : variantsList) {
        if (v.DecorType == decorType) {
            variants = &v;
            break;
        }
    }
    // A type missing from the list and a type with no templates end the same way, which also keeps
    // the draw below from being asked for a number below zero.
    if (!variants || variants->DecorTemplateVariants.empty()) {
        platform::Log::Error("ERROR#dcr41novariant; type = {}; island = {}", static_cast<int>(decorType), island.IslandName());
        return nullptr;
    }

    const auto pick = static_cast<size_t>(_random.Below(variants->DecorTemplateVariants.size()));
    const std::string& templateName = variants->DecorTemplateVariants[pick].Name;
    platform::MaterialPtr groundMaterial = groundMaterialFor(island, groundLevel);
    // The material goes in through the callback because DecorItem::Awake is what puts it on the
    // ground patch.
    platform::SceneObject* object = _engine.Instantiate(templateName, nullptr, [&](platform::SceneObject& root) {
        if (auto* item = root.GetComponent<DecorItem>()) item->SetGroundMaterial(std::move(groundMaterial));
    });
    if (!object) return nullptr;
    auto* item = object->GetComponent<DecorItem>();
    // The template exists but carries no DecorItem, so the new object is destroyed rather than
    // left in the scene without an owner.
    if (!item) {
        platform::Log::Error("ERROR#dcr42notdecor; name = {}", templateName);
        _engine.DestroyImmediate(*object);
        return nullptr;
    }
    return item;
}

platform::MaterialPtr DecorItem::Factory::groundMaterialFor(const IslandSettings& island, int groundLevel) const {
    // A cell without ground has no ground material; the patch keeps the template's.
    if (groundLevel < 0) return nullptr;
    return _assets.GetMaterial(island.GetGroundConfigByLevel(groundLevel).Material01.Name);
}

}  // namespace Ostrivale::Game
