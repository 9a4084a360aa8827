/*
 * This holds the counting, progress and record handling of the template, plus the currency kind's
 * target. Counter arithmetic goes through overloads chosen by counter type, so the template code
 * is the same for whole and fractional counters.
 */
#include "game/missions/mission_executors.h"

#include "game/missions/mission_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Ostrivale::Game::Missions {

namespace {

// Adds in 64 bits, where two 32-bit values cannot overflow: 2147483647 plus 1 stays 2147483647.
int32_t saturatingAdd(int32_t a, int32_t b) {
    const int64_t sum = static_cast<int64_t>(a) + b;
    return static_cast<int32_t>(std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

// An infinite sum is cut to the largest finite double, which keeps the saved text valid JSON.
double saturatingAdd(double a, double b) {
    const double sum = a + b;
    if (std::isnan(sum)) return a;  // a NaN payload counts nothing
    constexpr double max = std::numeric_limits<double>::max();
    return std::clamp(sum, -max, max);
}

float ratio(int32_t counter, double target) { return static_cast<float>(counter) / static_cast<float>(target); }
// Divides before narrowing: 1e40 of 2e40 gives 0.5, while either value alone would not fit a
// float.
float ratio(double counter, double target) { return static_cast<float>(counter / target); }

}  // namespace

// 3 of 4 gives 0.75, and 13 of 10 is cut to 1. The negated comparison also sends a NaN target to
// the done case.
template <typename Record, typename Signal, typename Counter>
float CountingMissionExecutor<Record, Signal, Counter>::ProgressValue01() const {
    const double target = targetValue();
    // A mission with nothing to reach is done.
    if (!(target > 0.0)) return 1.0f;
    return std::clamp(ratio(_missionData.Counter, target), 0.0f, 1.0f);
}

// Checks the record's real class rather than its type tag. On a mismatch nothing is copied.
template <typename Record, typename Signal, typename Counter>
bool CountingMissionExecutor<Record, Signal, Counter>::takeRecord(const MissionTargetDataBase& record) {
    const auto* own = dynamic_cast<const Record*>(&record);
    if (!own) return false;
    _missionTargetData = *own;
    return true;
}

// counted comes last because it may complete the mission and end the subscription that is
// delivering this signal.
template <typename Record, typename Signal, typename Counter>
void CountingMissionExecutor<Record, Signal, Counter>::onSignal(const Signal& signal) {
    if (!passes(signal)) return;
    _missionData.Counter = saturatingAdd(_missionData.Counter, increment(signal));
    counted();
}

void MissionExecutorCollectCurrency::prepareTarget(const BalanceEconomy& balanceEconomy) {
    _totalValue = CollectCurrencyTarget(balanceEconomy.GetTotalValue(), _missionTargetData.TotalValueNormalized);
}

// The member definitions above are visible only in this source file, so a kind with a new
// combination of types needs its own line here to link.
template class CountingMissionExecutor<MissionTargetDataCollectCurrency, Signals::SignalCollectedCurrency, double>;
template class CountingMissionExecutor<MissionTargetDataCollectGems, Signals::SignalCollectedGems, int32_t>;
template class CountingMissionExecutor<MissionTargetDataSellArtifact, Signals::SignalSellArtifact, int32_t>;
template class CountingMissionExecutor<MissionTargetDataDigUpChests, ChestDugOutMissionSignal, int32_t>;
template class CountingMissionExecutor<MissionTargetDataUpgrade, Signals::SignalUpgraded, int32_t>;
template class CountingMissionExecutor<MissionTargetDataUseBooster, Signals::SignalLaunchedBooster, int32_t>;

}  // namespace Ostrivale::Game::Missions
