/*
 * Links the stall's zone and the artifact sale signal to coin requests. Initialize makes both
 * subscriptions, onArtifactHasSold picks out this stall's sales and delays them by CountUpTime,
 * and doCharge then fires one request per coin at the pace from PayoutFor.
 */
#include "game/stalls/stall_sell_artifact.h"

#include "game/coins/coin_amount.h"
#include "game/signals/scene_signals.h"
#include "game/stalls/stall.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "wexmoorly/utils/behaviour_ext.h"

#include <glm/geometric.hpp>

#include <algorithm>

namespace Ostrivale::Game {

using namespace Signals;

// The pace is half the coin count per second, held between 6 and 100: 30 coins go at 15 a second
// and take 2 s, while 8 coins would give 4 and are raised to 6.
StallSellArtifact::Payout StallSellArtifact::PayoutFor(double value, double avgRewardForGem) {
    const int coins = Coins::CoinAmountForValue(value, avgRewardForGem);
    return {coins, std::clamp(static_cast<float>(coins) * 0.5f, 6.0f, 100.0f)};
}

// A value of 5 counts for 0.5 s, and 50 would give 5 s but stops at 2. NaN needs its own test
// because clamp's comparisons let it through.
float StallSellArtifact::CountUpTime(double value) {
    const float t = static_cast<float>(value / 10.0);
    return std::isnan(t) ? 0.0f : std::clamp(t, 0.0f, MaxCountUpTime);
}

void StallSellArtifact::SetTemplateParts(platform::Transform* startCoinPos, platform::Transform* endCoinPos) {
    _startCoinPos = startCoinPos;
    _endCoinPos = endCoinPos;
}

void StallSellArtifact::Initialize(platform::SignalBus& signalBus, StorageData::IslandProgress& islandProgress,
                                   const BalanceEconomy& balanceEconomy,
                                   Wexmoorly::Interfaces::ICurrent<HeroFacade>& heroFacade) {
    _signalBus = &signalBus;
    _islandProgress = &islandProgress;
    _balanceEconomy = &balanceEconomy;
    _heroFacade = &heroFacade;
    Stall* stall = GetComponent<Stall>();
    if (stall)
        _connections += stall->OnHeroInZone.Subscribe([this, stall] { _signalBus->Fire(SignalHeroInArtifactStallZone(stall->StallId)); });
    _connections += signalBus.Subscribe<SignalArtifactHasSold>(
        [this](const SignalArtifactHasSold& s) { onArtifactHasSold(s.Value, s.StallId); });
}

// Every artifact stall hears every sale, so the id decides which one pays out.
void StallSellArtifact::onArtifactHasSold(double value, int stallId) {
    Stall* stall = GetComponent<Stall>();
    if (!stall || stallId != stall->StallId) return;
    Wexmoorly::Utils::Extensions::BehaviourExt::InvokeWithDelay(
        *this, [this, value] { StartRoutine("doCharge", doCharge(value)); }, CountUpTime(value));
}

platform::Routine StallSellArtifact::doCharge(double value) {
    const Payout payout = PayoutFor(value, _balanceEconomy->GetAvgRewardForGem());
    for (int i = 0; i < payout.coinAmount; ++i) {
        // Read again for each coin, since a transform may move or vanish between waits. Without a
        // start the stall's own position serves; without an end the coin goes along +z.
        const platform::Transform* startT = _startCoinPos.Get();
        const platform::Transform* endT = _endCoinPos.Get();
        const platform::Vector3 start = startT ? startT->Position() : GetTransform().Position();
        const platform::Vector3 delta = (endT ? endT->Position() : start + platform::Vector3{0.0f, 0.0f, 1.0f}) - start;
        // Normalizing a zero vector would give NaN, so coinciding points fall back to +z.
        const platform::Vector3 direction = glm::length(delta) > 0.0f ? glm::normalize(delta) : platform::Vector3{0.0f, 0.0f, 1.0f};
        // A value of 90 over 30 coins makes 3 each. With no coins the loop body is skipped, so
        // this does not divide by zero.
        _signalBus->Fire(SignalRequestToSpawnCoinsInDirection(value / payout.coinAmount, start, direction));
        co_await platform::WaitSeconds(1.0f / payout.speed);
    }
}

void StallSellArtifact::OnDestroy() { _connections.Clear(); }

}  // namespace Ostrivale::Game
