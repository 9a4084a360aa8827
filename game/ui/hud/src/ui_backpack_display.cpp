/*
 * Refreshes the backpack readout from progress data. Inject wires the sources and triggers
 * initialize, and from then on a change of backpack level or gems runs updateData, which rewrites
 * the fill text and colour and then matches rows to gem counts. Rows come from a pool filled up
 * front, and _dicGemLevelToItem remembers which row a level holds, so a level keeps its row
 * between refreshes.
 */
#include "game/ui/ui_backpack_display.h"

#include "platform/runtime/log.h"
#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/text_format.h"

#include <string>

namespace Ostrivale::Game::UI {

void UIBackpackDisplayItem::Show(const std::string& spriteId) {
    if (auto* icon = Icon.Get()) icon->SetSprite(spriteId);
    Object().SetActive(true);
}

void UIBackpackDisplayItem::Hide() { Object().SetActive(false); }

bool UIBackpackDisplayItem::IsShown() const { return Object().ActiveSelf(); }

// Call it once: it subscribes and fills the pool on each call. References are kept as pointers, so
// the arguments must outlive the display.
void UIBackpackDisplay::Inject(const BalanceGameValue& balanceGameValue, StorageData::InventoryProgress& inventoryProgress,
                               StorageData::IslandProgress& islandProgress, const Settings::GemSettings& gemSettings) {
    _balanceGameValue = &balanceGameValue;
    _inventoryProgress = &inventoryProgress;
    _islandProgress = &islandProgress;
    _gemSettings = &gemSettings;
    initialize();
}

void UIBackpackDisplay::initialize() {
    _gemProgress = &_islandProgress->GemProgress();
    _connections += _inventoryProgress->OnBackpackLevelChanged.Subscribe([this] { updateData(); });
    _connections += _gemProgress->OnGemsChanged.Subscribe([this] { updateData(); });
    platform::SceneObject* container = _itemCont.Get();
    _itemPool.Fill(GetEngine(), _itemTemplate, container ? *container : Object(), RowCount);
    for (platform::SceneObject* row : _itemPool.Objects()) row->GetTransform().SetLocalScale(platform::Vector3{1.0f});
    // Rows share one template, so the first gives the height for all.
    if (!_itemPool.Objects().empty())
        if (auto* rect = _itemPool.Objects().front()->GetComponent<platform::ui::RectTransform>()) _rowHeight = rect->SizeDelta().y;
    updateData();
}

UIBackpackDisplayItem* UIBackpackDisplay::RowOf(int gemLevel) const {
    const auto found = _dicGemLevelToItem.find(gemLevel);
    return found == _dicGemLevelToItem.end() ? nullptr : found->second.Get();
}

void UIBackpackDisplay::updateData() {
    using Wexmoorly::Utils::TextFormat;
    Object().SetSiblingIndex(1000);   // drawn over its siblings
    const int carried = _gemProgress->TotatGems();
    const int capacity = _balanceGameValue->GetBackpackCapacity(_inventoryProgress->BackpackLevel());
    // Full means carried is not below capacity: 9 of 10 stays white, 10 of 10 takes the full
    // colour.
    if (auto* bg = _capacityBg.Get()) bg->SetColor(carried < capacity ? platform::Color{1.0f, 1.0f, 1.0f, 1.0f} : _capacityBgFullColor);
    if (auto* t = _capacityBackpackTxt.Get()) t->SetText(TextFormat::Format("{0}/{1}", carried, capacity));

    for (const auto& [level, count] : _gemProgress->Gems()) {
        UIBackpackDisplayItem* row = RowOf(level);
        if (count <= 0) {
            if (row) {
                row->Hide();
                // Forgotten as well as hidden, so a later positive count takes a row and sets its
                // icon afresh.
                _dicGemLevelToItem.erase(level);
            }
            continue;
        }
        if (!row) {
            platform::SceneObject* object = _itemPool.Take();
            row = object ? object->GetComponent<UIBackpackDisplayItem>() : nullptr;
            // With no row free, this level is skipped and the loop goes on; the next refresh tries
            // again.
            if (!row) {
                platform::Log::Error("ERROR#bpd137rows: no free backpack row for gem level {}", level);
                continue;
            }
            std::string icon;
            for (const auto& gem : _gemSettings->GemDataList)
                if (gem.Level == level) {
                    icon = gem.GemIcon.Name;
                    break;
                }
            // If no gem setting has this level, the icon name stays empty and the row is still
            // shown.
            row->Show(icon);
            _dicGemLevelToItem[level] = platform::Weak<UIBackpackDisplayItem>(row);
        }
        if (auto* t = row->AmountTxt.Get()) t->SetText(std::to_string(count));
    }

    if (auto* rect = _itemContRect.Get()) {
        const platform::Vector2 size = rect->SizeDelta();
        // Three rows of height 44 give 132; the width is kept.
        rect->SetSizeDelta({size.x, _rowHeight * static_cast<float>(_dicGemLevelToItem.size())});
    }
}

}  // namespace Ostrivale::Game::UI
