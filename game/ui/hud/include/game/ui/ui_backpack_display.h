/*
 * Links the carried gems and the backpack level to a column of pooled rows. Inject stores the data
 * sources and runs initialize, which subscribes, fills the pool and calls updateData; after that,
 * change signals call updateData again. UIBackpackDisplayItem is the view of one row and holds no
 * count of its own, while UIBackpackDisplay keeps the map from gem level to row.
 */
#pragma once
// The backpack's fill ("3/10", the background coloured when full) and one row per gem
// level carried, with its icon and count.
#include "game/balance/balance_game_value.h"
#include "game/progress/inventory_progress.h"
#include "game/progress/island_progress.h"
#include "game/settings/gem_settings.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <map>
#include <string>

namespace Ostrivale::Game::UI {

class UIBackpackDisplayItem final : public platform::Component {
public:
    // Designer data.
    platform::Weak<platform::ui::Image> Icon;
    platform::Weak<platform::ui::Text> AmountTxt;

    void Show(const std::string& spriteId);
    void Hide();
    bool IsShown() const;
};

class UIBackpackDisplay final : public platform::Component {
public:
    // Number of rows the pool is filled with, and so the limit on gem levels shown at once.
    static constexpr int RowCount = 20;

    // Designer data.
    platform::Weak<platform::ui::Image> _capacityBg;
    platform::Color _capacityBgFullColor{0.9f, 0.3f, 0.25f, 1.0f};
    std::string _itemTemplate = "UIBackpackDisplayItem";
    platform::Weak<platform::ui::RectTransform> _itemContRect;
    platform::Weak<platform::SceneObject> _itemCont;
    platform::Weak<platform::ui::Text> _capacityBackpackTxt;

    void Inject(const BalanceGameValue& balanceGameValue, StorageData::InventoryProgress& inventoryProgress,
                StorageData::IslandProgress& islandProgress, const Settings::GemSettings& gemSettings);

    // The row showing a gem level, or null.
    UIBackpackDisplayItem* RowOf(int gemLevel) const;

private:
    void initialize();
    void updateData();

    // Borrowed pointers, null until Inject; the objects behind them must outlive this display.
    const BalanceGameValue* _balanceGameValue = nullptr;
    StorageData::InventoryProgress* _inventoryProgress = nullptr;
    StorageData::IslandProgress* _islandProgress = nullptr;
    const Settings::GemSettings* _gemSettings = nullptr;
    StorageData::GemProgress* _gemProgress = nullptr;
    platform::ObjectPool _itemPool;
    // Holds an entry just for levels that have a row; its size sets the height of the row
    // container.
    std::map<int, platform::Weak<UIBackpackDisplayItem>> _dicGemLevelToItem;
    float _rowHeight = 0.0f;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::UI
