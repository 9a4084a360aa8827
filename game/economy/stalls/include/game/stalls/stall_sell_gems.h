#pragma once
// The gem stall's behaviour: while the hero stands in the open stall's zone the backpack's
// gems are sold in batches, each batch thrown toward the hero as one coin (at most 80 a
// sale), and the price list shows over the booth.
//
// Value taken from the backpack but not yet thrown is never dropped: leaving or entering
// again throws it at once as one coin, and a stall destroyed mid-sale pays it straight in.
#include "game/balance/balance_economy.h"
#include "game/progress/currency_progress.h"
#include "game/progress/island_progress.h"
#include "game/settings/gem_settings.h"
#include "game/stalls/ui_stall_sell_gems_price_list.h"
#include "platform/runtime/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/weak.h"
#include "platform/signals/connection.h"
#include "platform/signals/signal_bus.h"

namespace Ostrivale::Game {

class StallSellGems final : public platform::Component {
public:
    static constexpr int MaxCoinsPerSale = 80;
    static constexpr float CoinStartHeight = 2.0f;
    static constexpr const char* NoGemsText = "YOU HAVE NO GEMS";
    static constexpr float NoGemsPopupTime = 1.5f;

    // Gems per coin and step time of a sale of `gems` gems.
    struct SalePace {
        int gemsPerCoin;
        int batches;
        float iterationTime;
    };
    static SalePace PaceFor(int gems);

    void SetTemplateParts(platform::Transform* coinStartPos, platform::Transform* coinEndPos,
                          UI::InGame::UIStallSellGemsPriceList* priceList);
    void Inject(StorageData::CurrencyProgressCont& currencyProgressCont);
    void Initailize(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                    const Settings::GemSettings& gemSettings, const BalanceEconomy& balanceEconomy);

    bool IsSelling() const { return IsRoutineRunning("doSellGems"); }
    UI::InGame::UIStallSellGemsPriceList* PriceList() const { return _uiStallSellGemsPriceList.Get(); }
    // Value sold but not yet thrown as a coin.
    double PendingValue() const { return _valueSum; }

    void OnDestroy() override;

private:
    void onHeroIn();
    void onHeroOut();
    platform::Routine doSellGems();
    void throwPending();

    platform::Weak<platform::Transform> _coinStartPos;
    platform::Weak<platform::Transform> _coinEndPos;
    platform::Weak<UI::InGame::UIStallSellGemsPriceList> _uiStallSellGemsPriceList;

    platform::SignalBus* _signalBus = nullptr;
    StorageData::IslandProgress* _islandProgress = nullptr;
    const Settings::GemSettings* _gemSettings = nullptr;
    const BalanceEconomy* _balanceEconomy = nullptr;
    StorageData::CurrencyProgressCont* _currencyProgressCont = nullptr;

    int _gemCounter = 0;
    double _valueSum = 0.0;
    platform::Connections _connections;
};

}  // namespace Ostrivale::Game
