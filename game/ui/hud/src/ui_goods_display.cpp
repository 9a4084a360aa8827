/*
 * Keeps one row per displayed currency up to date. Inject runs PostInitialize, which fills the row
 * pool, subscribes to the General currency and draws once; later changes come in through
 * updateCurrencyPart. That method takes a row from the pool the first time a currency is drawn and
 * finds it again through _currencyItemDic.
 */
#include "game/ui/ui_goods_display.h"

#include "platform/scene/scene_object.h"
#include "wexmoorly/utils/text_format.h"

#include <array>

namespace Ostrivale::Game::UI {

void UIGoodsDisplayItem::SetIcon(const std::string& spriteId) {
    if (auto* icon = _icon.Get()) icon->SetSprite(spriteId);
}

void UIGoodsDisplayItem::SetText(const std::string& text) {
    if (auto* counter = _counterTxt.Get()) counter->SetText(text);
}

void UIGoodsDisplayManager::Inject(StorageData::CurrencyProgressCont& currencyProgressCont,
                                   const CurrencySettings& currencySettings) {
    _currencyProgressCont = &currencyProgressCont;
    _currencySettings = &currencySettings;
    PostInitialize();
}

void UIGoodsDisplayManager::PostInitialize() {
    platform::SceneObject* container = _rowsContainer.Get();
    _items.Fill(GetEngine(), _goodsDisplayItemTemplate, container ? *container : Object(), RowCount);
    // Listens to General alone, so a further tag in the displayed list would need a subscription
    // of its own.
    _connections += _currencyProgressCont->General().OnChanged.Subscribe([this] { updateCurrencyPart(); });
    updateCurrencyPart();
}

UIGoodsDisplayItem* UIGoodsDisplayManager::RowOf(CurrencyTag tag) const {
    const auto found = _currencyItemDic.find(tag);
    return found == _currencyItemDic.end() ? nullptr : found->second.Get();
}

void UIGoodsDisplayManager::updateCurrencyPart() {
    static constexpr std::array<CurrencyTag, 1> displayed{CurrencyTag::General};
    for (size_t i = 0; i < displayed.size(); ++i) {
        const CurrencyTag tag = displayed[i];
        UIGoodsDisplayItem* row = RowOf(tag);
        if (!row) {
            platform::SceneObject* object = _items.Take();
            row = object ? object->GetComponent<UIGoodsDisplayItem>() : nullptr;
            // With no row to take, the currency is skipped and tried again at the next change.
            if (!row) continue;
            _currencyItemDic[tag] = platform::Weak<UIGoodsDisplayItem>(row);
            // The icon is set when the row is taken; later refreshes change just the text and the
            // order.
            for (const CurrencyData& data : _currencySettings->CurrencyDataList) {
                if (data.CurrencyTag != tag) continue;
                row->SetIcon(data.CurrencyIcon.Name);
                break;
            }
        }
        row->SetText(Wexmoorly::Utils::TextFormat::Number(
            _currencyProgressCont->GetCurrencyProgress(static_cast<int>(tag)).Value(), "0"));
        // Keeps rows in the order of the displayed list, whatever order they were taken in.
        row->Object().SetSiblingIndex(static_cast<int>(i));
    }
}

}  // namespace Ostrivale::Game::UI
