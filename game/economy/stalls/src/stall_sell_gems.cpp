/*
 * Sells the backpack gem by gem into a running sum and turns that sum into coin requests. The sum
 * and its gem counter are shared by the doSellGems routine, which fills them, and throwPending,
 * which empties them. Entering and leaving the zone both stop the routine first and flush second,
 * so no value is added between the two steps.
 */
#include "game/stalls/stall_sell_gems.h"

#include "game/settings/game_enums.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"
#include "game/stalls/stall.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>

namespace Ostrivale::Game {

using namespace Signals;

// 30 gems give 1 per coin, 30 batches and 1/15 s a step. 200 gems give 3 per coin (2.5 rounded
// up), 67 batches and 1/30 s, the shortest step. Small sales are held at 0.1 s a step, and zero
// gems give zero batches without dividing by zero.
StallSellGems::SalePace StallSellGems::PaceFor(int gems) {
    const int gemsPerCoin = static_cast<int>(std::ceil(static_cast<double>(gems) / MaxCoinsPerSale));
    const int batches = gemsPerCoin > 0 ? static_cast<int>(std::ceil(static_cast<double>(gems) / gemsPerCoin)) : 0;
    const float iterationTime = 1.0f / std::clamp(static_cast<float>(batches) * 0.5f, 10.0f, 30.0f);
    return {gemsPerCoin, batches, iterationTime};
}

void StallSellGems::SetTemplateParts(platform::Transform* coinStartPos, platform::Transform* coinEndPos,
                                     UI::InGame::UIStallSellGemsPriceList* priceList) {
    _coinStartPos = coinStartPos;
    _coinEndPos = coinEndPos;
    _uiStallSellGemsPriceList = priceList;
}

void StallSellGems::Inject(StorageData::CurrencyProgressCont& currencyProgressCont) {
    _currencyProgressCont = &currencyProgressCont;
}

void StallSellGems::Initailize(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                               const Settings::GemSettings& gemSettings, const BalanceEconomy& balanceEconomy) {
    _signalBus = &signalBus;
    _islandProgress = &islandProgress;
    _gemSettings = &gemSettings;
    _balanceEconomy = &balanceEconomy;
    if (auto* list = _uiStallSellGemsPriceList.Get()) list->Hide();
    if (Stall* stall = GetComponent<Stall>()) {
        _connections += stall->OnHeroInZone.Subscribe([this] { onHeroIn(); });
        _connections += stall->OnHeroOutZone.Subscribe([this] { onHeroOut(); });
    }
}

// The flush must come before a new sale starts, because doSellGems resets the sum on its first
// run. The price list shows even when there is nothing to sell.
void StallSellGems::onHeroIn() {
    StopRoutine("doSellGems");
    throwPending();
    if (_islandProgress->GemProgress().TotatGems() <= 0) {
        _signalBus->Fire(UI::PopupManager::RequestToShowPopupSignal(UI::PopupType::Simple, NoGemsText, NoGemsPopupTime));
    } else {
        StartRoutine("doSellGems", doSellGems());
    }
    if (auto* list = _uiStallSellGemsPriceList.Get()) list->Show(*_islandProgress, *_gemSettings, *_balanceEconomy);
}

void StallSellGems::onHeroOut() {
    StopRoutine("doSellGems");
    throwPending();
    if (auto* list = _uiStallSellGemsPriceList.Get()) list->Hide();
}

void StallSellGems::throwPending() {
    // Taken and cleared before the signal fires, so a handler that leads back here finds nothing
    // to throw twice.
    const double value = _valueSum;
    _valueSum = 0.0;
    _gemCounter = 0;
    if (!(value > 0.0)) return;
    const platform::Transform* startT = _coinStartPos.Get();
    const platform::Transform* endT = _coinEndPos.Get();
    const platform::Vector3 start = startT ? startT->Position() : GetTransform().Position();
    const platform::Vector3 end = endT ? endT->Position() : start + platform::Vector3{0.0f, 0.0f, 1.0f};
    const platform::Vector3 delta = end - start;
    const platform::Vector3 direction = glm::length(delta) > 0.0f ? glm::normalize(delta) : platform::Vector3{0.0f, 0.0f, 1.0f};
    // Only the spawn point is lifted to the fixed height; the direction was worked out from the
    // unlifted start.
    _signalBus->Fire(SignalRequestToSpawnCoinsInDirection(value, {start.x, CoinStartHeight, start.z}, direction));
}

platform::Routine StallSellGems::doSellGems() {
    StorageData::GemProgress& gems = _islandProgress->GemProgress();
    const int n = gems.TotatGems();
    if (n <= 0) co_return;
    // Fixed for the whole sale from the count at its start, although gems gained meanwhile are
    // sold as well.
    const SalePace pace = PaceFor(n);
    const int sellGemsPerIteration = pace.gemsPerCoin;
    _valueSum = 0.0;
    _gemCounter = 0;
    for (;;) {
        // Throws the short last batch. With 200 gems at 3 per coin, 66 batches take 198, and the
        // remaining 2 do not reach the threshold below, so they wait one step and go out here.
        if (gems.TotatGems() <= 0) {
            throwPending();
            co_return;
        }
        for (int k = 0; k < sellGemsPerIteration && gems.TotatGems() > 0; ++k) {
            // The level must be read before the gem is removed. The loop condition keeps back()
            // from running on an empty backpack.
            const int level = gems.CopyOfOrderedGemList().back();
            gems.RemoveGems(1);
            const double reward = _balanceEconomy->GetRewardForGem(level);
            _valueSum += reward;
            gems.IncreaseGemTotalValue(reward);
            ++_gemCounter;
        }
        if (_gemCounter >= pace.gemsPerCoin) throwPending();
        co_await platform::WaitSeconds(pace.iterationTime);
    }
}

void StallSellGems::OnDestroy() {
    // Sold gems are gone from the backpack: their value reaches the balance even if the
    // stall goes before it could throw the coin.
    const double value = _valueSum;
    // Cleared before paying, so the same value cannot be paid in twice.
    _valueSum = 0.0;
    if (value > 0.0 && _currencyProgressCont) {
        StorageData::CurrencyProgress& general = _currencyProgressCont->General();
        general.SetValue(general.Value() + value);
        if (_signalBus) _signalBus->Fire(SignalCollectedCurrency(CurrencyTag::General, value));
    }
    _connections.Clear();
}

}  // namespace Ostrivale::Game
