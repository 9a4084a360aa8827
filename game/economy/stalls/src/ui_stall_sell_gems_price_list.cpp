/*
 * Fills a stall panel with one priced row for each gem level in the island's progress and
 * stretches the panel to fit. Show creates the rows and records them in _items, which Rows reads
 * back and Hide destroys and empties. Inject has to come before Show, because the engine makes the
 * rows.
 */
#include "game/stalls/ui_stall_sell_gems_price_list.h"

#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/text_format.h"

#include <algorithm>

namespace Ostrivale::Game::UI::InGame {

void UIStallSellGemsPriceList::SetTemplateParts(platform::ui::RectTransform* root, float rowHeight) {
    _root = root;
    _rowHeight = rowHeight;
}

void UIStallSellGemsPriceList::Inject(platform::Engine& engine) { _engine = &engine; }

void UIStallSellGemsPriceList::Show(const StorageData::IslandProgress& islandProgress,
                                    const Settings::GemSettings& gemSettings, const BalanceEconomy& balanceEconomy) {
    Object().SetActive(true);
    int levels = 0;
    // Without a template root the rows hang directly under this object, and the resizing below is
    // skipped.
    platform::SceneObject& parent = _root ? _root->Object() : Object();
    for (const auto& [level, count] : islandProgress.GemProgress().Gems()) {
        platform::SceneObject* row = _engine->Instantiate(RowTemplate, &parent);
        UIGemPriceListItem* item = row ? row->GetComponent<UIGemPriceListItem>() : nullptr;
        if (!item) continue;
        const auto& list = gemSettings.GemDataList;
        auto data = std::find_if(list.begin(), list.end(), [level = level](const auto& d) { return d.Level == level; });
        // A level the settings do not know shows its price without an icon.
        if (auto* icon = item->GemIcon.Get()) icon->SetSprite(data != list.end() ? data->GemIcon.Name : std::string{});
        if (auto* cost = item->CostText.Get())
            cost->SetText(Wexmoorly::Utils::TextFormat::Number(balanceEconomy.GetRewardForGem(level), "0"));
        // _items does not hold this row yet, so its size is the row's index: with height and gap
        // adding up to 50, the third row lands at y = -100.
        row->GetTransform().SetLocalPosition({0.0f, -(_rowHeight + RowGap) * static_cast<float>(_items.size()), 0.0f});
        _items.emplace_back(item);
        ++levels;
    }
    if (auto* root = _root.Get()) {
        const platform::Vector2 size = root->SizeDelta();
        // The last row counts its gap too: three rows of 50 add 150 to the base height. The width
        // stays as it was.
        root->SetSizeDelta({size.x, PanelBaseHeight + (_rowHeight + RowGap) * static_cast<float>(_items.size())});
    }
    if (_items.empty()) Object().SetActive(false);
}

void UIStallSellGemsPriceList::Hide() {
    // Rows are destroyed before the list is cleared, since the list is what leads back to them.
    for (auto& item : _items)
        if (UIGemPriceListItem* i = item.Get()) _engine->Destroy(i->Object());
    _items.clear();
    Object().SetActive(false);
}

// A missing icon or price text gives an empty string, so the row still has its pair.
std::vector<std::pair<std::string, std::string>> UIStallSellGemsPriceList::Rows() const {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const auto& item : _items)
        if (UIGemPriceListItem* i = item.Get())
            rows.emplace_back(i->GemIcon ? i->GemIcon->SpriteId() : std::string{}, i->CostText ? i->CostText->GetText() : std::string{});
    return rows;
}

}  // namespace Ostrivale::Game::UI::InGame
