#pragma once
// The small price list over the gem stall: one row per gem level collected on this island
// with the coins one gem of it is worth.
#include "game/balance/balance_economy.h"
#include "game/progress/island_progress.h"
#include "game/settings/gem_settings.h"
#include "platform/scene/component.h"
#include "platform/runtime/engine.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/weak.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

#include <string>
#include <vector>


namespace Ostrivale::Game::UI::InGame {

class UIGemPriceListItem final : public platform::Component {
public:
    void SetTemplateParts(platform::ui::Image* gemIcon, platform::ui::Text* costText) {
        GemIcon = gemIcon;
        CostText = costText;
    }
    platform::Weak<platform::ui::Image> GemIcon;
    platform::Weak<platform::ui::Text> CostText;
};

class UIStallSellGemsPriceList final : public platform::Component {
public:
    static constexpr float PanelBaseHeight = 0.55f;
    static constexpr float RowGap = 0.1f;
    static constexpr const char* RowTemplate = "GemPriceListItem";

    void SetTemplateParts(platform::ui::RectTransform* root, float rowHeight);
    void Inject(platform::Engine& engine);

    // Adds a row per level to those listed; hides itself when it made none.
    void Show(const StorageData::IslandProgress& islandProgress, const Settings::GemSettings& gemSettings,
              const BalanceEconomy& balanceEconomy);
    void Hide();

    bool IsShown() const { return Object().ActiveSelf(); }
    // Each row's icon sprite and cost text, in list order.
    std::vector<std::pair<std::string, std::string>> Rows() const;

private:
    platform::Engine* _engine = nullptr;
    platform::Weak<platform::ui::RectTransform> _root;
    float _rowHeight = 0.3f;
    std::vector<platform::Weak<UIGemPriceListItem>> _items;
};

}  // namespace Ostrivale::Game::UI::InGame
