/*
 * Shows, hides and re-hangs the parts of a tool model, and builds tools from the templates their
 * data rows name. Visibility is switched part by part, because a part may hang in a hand, away
 * from the item's own object. The factories return a finished tool or null, and leave no half-made
 * object behind.
 */
#include "game/inventory/inventory_items.h"

#include "platform/runtime/engine.h"
#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"

#include <algorithm>

namespace Ostrivale::Game::Inventory {

void InventoryItem::Activate() {
    _activated = true;
    setPartsActive(true);
}

void InventoryItem::Deactivate() {
    _activated = false;
    setPartsActive(false);
}

void InventoryItem::setPartsActive(bool active) {
    for (const auto& part : _inventoryParts)
        if (platform::SceneObject* o = part.Get()) o->SetActive(active);
}

void InventoryItem::SetToInventoryCont(const std::vector<platform::Transform*>& containers) {
    // Besides having nowhere to hang the parts, an empty list would make size() - 1 wrap round
    // below.
    if (containers.empty()) return;
    for (size_t i = 0; i < _inventoryParts.size(); ++i) {
        platform::SceneObject* part = _inventoryParts[i].Get();
        // Parts beyond the list share the last container: three parts over two containers go to 0,
        // 1 and 1. A null container leaves its part where it hangs.
        platform::Transform* container = containers[std::min(i, containers.size() - 1)];
        if (!part || !container) continue;
        part->SetParent(&container->Object(), false);
        platform::Transform& t = part->GetTransform();
        // Clears the local pose left from the previous parent, so the part sits exactly on its new
        // anchor.
        t.SetLocalPosition(platform::Vector3(0.0f));
        t.SetLocalRotation(platform::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
        t.SetLocalScale(platform::Vector3(1.0f));
    }
}

void InventoryItem::SetTemplateParts(InventoryPosTag posTag, const std::vector<platform::SceneObject*>& parts) {
    _inventoryPosTag = posTag;
    _inventoryParts.assign(parts.begin(), parts.end());
}

std::vector<platform::SceneObject*> InventoryItem::Parts() const {
    std::vector<platform::SceneObject*> out;
    // Destroyed parts stay in the list as null, so positions still match the order given to
    // SetTemplateParts; callers must check each entry.
    for (const auto& part : _inventoryParts) out.push_back(part.Get());
    return out;
}

InventoryItem* Shovel::Factory::Create(int index) { return Create(_shovelDataCollection.GetData(index), index); }

Shovel* Shovel::Factory::Create(const ShovelData& data, int index) {
    platform::SceneObject* object = _engine.Instantiate(data.ShovelTemplate.Name);
    Shovel* shovel = object ? object->GetComponent<Shovel>() : nullptr;
    if (!shovel) {
        platform::Log::Error("ERROR#inv4shovel: template \"{}\" makes no shovel", data.ShovelTemplate.Name);
        // A template that exists but carries no Shovel has already put an object in the scene; it
        // is removed at once.
        if (object) _engine.DestroyImmediate(*object);
        return nullptr;
    }
    shovel->SetShovelConfig(data.Config);
    shovel->SetShovelIndex(index);
    return shovel;
}

InventoryItem* Detector::Factory::Create(int index) {
    // Unlike the shovel table, which hands back a reference, this one gives a pointer that is null
    // for an unknown index.
    const TreasureDetectorData* data = _collection.GetData(index);
    return data ? Create(*data) : nullptr;
}

Detector* Detector::Factory::Create(const TreasureDetectorData& data) {
    platform::SceneObject* object = _engine.Instantiate(data.detectorTemplate.Name);
    Detector* detector = object ? object->GetComponent<Detector>() : nullptr;
    if (!detector) {
        platform::Log::Error("ERROR#inv4detector: template \"{}\" makes no detector", data.detectorTemplate.Name);
        if (object) _engine.DestroyImmediate(*object);
        return nullptr;
    }
    return detector;
}

}  // namespace Ostrivale::Game::Inventory
