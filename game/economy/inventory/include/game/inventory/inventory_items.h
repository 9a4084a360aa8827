#pragma once
// The two tools the hero holds: a shovel while digging, a detector while detecting.
#include "game/settings/inventory_settings.h"
#include "platform/scene/component.h"

namespace Ostrivale::Game::Inventory {

class Shovel final : public platform::Component {
public:
    // Makes a shovel model of a level from its row in the shovel data; completed with
    // the inventory.
    class Factory {
    public:
        explicit Factory(const ShovelDataCollection& shovelDataCollection) : _shovelDataCollection(shovelDataCollection) {}

    private:
        const ShovelDataCollection& _shovelDataCollection;
    };
};

class Detector final : public platform::Component {
public:
    // Makes a detector model of a level from its row in the detector data; completed with
    // the inventory.
    class Factory {
    public:
        explicit Factory(const TreasureDetectorDataCollection& collection) : _collection(collection) {}

    private:
        const TreasureDetectorDataCollection& _collection;
    };
};

}  // namespace Ostrivale::Game::Inventory
