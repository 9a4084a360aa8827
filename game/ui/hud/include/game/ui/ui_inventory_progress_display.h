/*
 * A HUD component that keeps weak references to two level texts, a borrowed pointer to the
 * inventory progress and its signal connections.
 */
#pragma once
// The shovel and detector levels ("lvl.1" for level 0).
#include "game/progress/inventory_progress.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/ui/text.h"

namespace Ostrivale::Game::UI {

class UIInventoryProgressDisplay final : public platform::Component {
public:
    // Designer data.
    platform::Weak<platform::ui::Text> _shovelLevelTxt;
    platform::Weak<platform::ui::Text> _detectorLevelTxt;

    void Inject(StorageData::InventoryProgress& inventoryProgress);

private:
    void PostInitialize();
    void updateData();

    // Not owned and null until set, so Inject has to come before any use and the progress must
    // outlive this display.
    StorageData::InventoryProgress* _inventoryProgress = nullptr;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::UI
