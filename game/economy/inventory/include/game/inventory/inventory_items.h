#pragma once
// The two tools the hero holds: a shovel while digging, a detector while detecting. Each
// model is a scene object whose visible parts may hang in different hand anchors.
#include "game/settings/inventory_settings.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"

#include <vector>

namespace platform {
class Engine;
class SceneObject;
class Templates;
class Transform;
}  // namespace platform

namespace Ostrivale::Game::Inventory {

enum class InventoryType { Shovel = 1, Detector = 2 };

// Which of the hero's hand anchors take an item's parts.
enum class InventoryPosTag { Unknown = 0, Shovel_Simple = 10, Shovel_Drill = 20, Shovel_Double = 30, Detector_Simple = 100 };

class InventoryItem : public platform::Component {
public:
    virtual InventoryType GetInventoryType() const = 0;

    InventoryPosTag GetInventoryPosTag() const { return _inventoryPosTag; }
    bool Activated() const { return _activated; }
    void Activate();
    void Deactivate();
    // Part i goes under container min(i, count - 1), at rest in it. Parts are held weakly:
    // a part destroyed with a hand it hung in is skipped from then on.
    void SetToInventoryCont(const std::vector<platform::Transform*>& containers);
    void SetToInventoryCont(platform::Transform& container) { SetToInventoryCont(std::vector<platform::Transform*>{&container}); }

    // Template fields.
    void SetTemplateParts(InventoryPosTag posTag, const std::vector<platform::SceneObject*>& parts);
    std::vector<platform::SceneObject*> Parts() const;

private:
    void setPartsActive(bool active);

    InventoryPosTag _inventoryPosTag = InventoryPosTag::Unknown;
    std::vector<platform::Weak<platform::SceneObject>> _inventoryParts;
    bool _activated = false;
};

class IInventoryFactory {
public:
    virtual ~IInventoryFactory() = default;
    virtual InventoryItem* Create(int index) = 0;
};

class Shovel final : public InventoryItem {
public:
    class Factory final : public IInventoryFactory {
    public:
        Factory(const ShovelDataCollection& shovelDataCollection, platform::Engine& engine)
            : _shovelDataCollection(shovelDataCollection), _engine(engine) {}
        // The row of the index (10000: the super shovel), as a model of that index.
        InventoryItem* Create(int index) override;
        Shovel* Create(const ShovelData& data, int index);

    private:
        const ShovelDataCollection& _shovelDataCollection;
        platform::Engine& _engine;
    };

    InventoryType GetInventoryType() const override { return InventoryType::Shovel; }
    const Inventory::ShovelConfig& ShovelConfig() const { return _shovelConfig; }
    void SetShovelConfig(const Inventory::ShovelConfig& config) { _shovelConfig = config; }
    int ShovelIndex() const { return _shovelIndex; }
    void SetShovelIndex(int index) { _shovelIndex = index; }

private:
    Inventory::ShovelConfig _shovelConfig;
    int _shovelIndex = 0;
};

class Detector final : public InventoryItem {
public:
    class Factory final : public IInventoryFactory {
    public:
        Factory(const TreasureDetectorDataCollection& collection, platform::Engine& engine)
            : _collection(collection), _engine(engine) {}
        // Nothing for an index past the table ("ERROR#99dk" from the table).
        InventoryItem* Create(int index) override;
        Detector* Create(const TreasureDetectorData& data);

    private:
        const TreasureDetectorDataCollection& _collection;
        platform::Engine& _engine;
    };

    InventoryType GetInventoryType() const override { return InventoryType::Detector; }
};

// The code builders of the tool templates the tool tables name.
void RegisterInventoryTemplates(platform::Templates& templates);

}  // namespace Ostrivale::Game::Inventory
