#pragma once
// The coin display: one row per displayed currency with its icon and whole-number value.
#include "game/progress/currency_progress.h"
#include "game/settings/common_settings.h"
#include "platform/pool/object_pool.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

#include <map>
#include <string>

namespace Ostrivale::Game::UI {

class UIGoodsDisplayItem final : public platform::Component {
public:
    // Designer data.
    platform::Weak<platform::ui::Image> _icon;
    platform::Weak<platform::ui::Text> _counterTxt;

    void SetIcon(const std::string& spriteId);
    void SetText(const std::string& text);
    const platform::ui::Text* CounterText() const { return _counterTxt.Get(); }
};

class UIGoodsDisplayManager final : public platform::Component {
public:
    static constexpr int RowCount = 20;

    // Designer data: the row template and the object the rows go under.
    std::string _goodsDisplayItemTemplate = "UIGoodsDisplayItem";
    platform::Weak<platform::SceneObject> _rowsContainer;

    void Inject(StorageData::CurrencyProgressCont& currencyProgressCont, const CurrencySettings& currencySettings);

    // The row showing a currency, or null.
    UIGoodsDisplayItem* RowOf(CurrencyTag tag) const;

private:
    void PostInitialize();
    void updateCurrencyPart();

    StorageData::CurrencyProgressCont* _currencyProgressCont = nullptr;
    const CurrencySettings* _currencySettings = nullptr;
    platform::ObjectPool _items;
    std::map<CurrencyTag, platform::Weak<UIGoodsDisplayItem>> _currencyItemDic;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game::UI
