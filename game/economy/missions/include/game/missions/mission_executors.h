/*
 * The class template binds a record type, a signal type and a counter type to the base's steps, so
 * a concrete kind overrides just small hooks. A delivered signal reaches onSignal, which asks
 * passes, adds increment to the saved counter and then calls the base's counted, where completion
 * is checked and listeners are told. The record is copied in and the saved text read during
 * Initialize, before tracking starts. The template's longer members are defined in the source file
 * and instantiated there for the combinations used here.
 */
#pragma once
// The six mission kinds: which signal each counts, which of them pass, by how much, and
// against which target. Counters saturate rather than wrap.
#include "game/missions/mission_data_text.h"
#include "game/missions/mission_executor.h"
#include "game/signals/project_signals.h"
#include "game/signals/scene_signals.h"

#include <string_view>

namespace Ostrivale::Game::Missions {

// The steps shared by kinds that count one signal into one saved counter.
template <typename Record, typename Signal, typename Counter>
class CountingMissionExecutor : public MissionExecutorBase {
public:
    using MissionData = MissionCounterData<Counter>;

    bool RewardAccepted() const final { return _missionData.RewardAccepted; }
    float ProgressValue01() const final;
    // Reading looks the counter up under the same key. If a kind's key changed, older text would
    // still read as valid but with the counter at 0, because an unknown member is ignored.
    std::string GetDataToStorage() const final { return WriteMissionText(counterKey(), _missionData); }

protected:
    // The saved text's first member.
    virtual std::string_view counterKey() const = 0;
    // Asked before increment, so a signal that fails here leaves the counter alone and raises no
    // change event.
    virtual bool passes(const Signal&) const { return true; }
    virtual Counter increment(const Signal&) const { return Counter{1}; }

    const MissionTargetDataBase& record() const final { return _missionTargetData; }
    bool takeRecord(const MissionTargetDataBase& record) final;
    // The result can be dropped: after Empty or Invalid the data is a fresh record, so the mission
    // starts at zero with its reward open.
    void readData(const std::string& serializedData) final { ReadMissionText(serializedData, counterKey(), _missionData); }
    void setRewardAccepted() final { _missionData.RewardAccepted = true; }
    double counterValue() const final { return static_cast<double>(_missionData.Counter); }
    platform::Connection subscribe(platform::SignalBus& signalBus) final {
        // The handler holds a bare this, so the executor must not move or die while the connection
        // lives.
        return signalBus.Subscribe<Signal>([this](const Signal& signal) { onSignal(signal); });
    }

    MissionData _missionData;
    Record _missionTargetData;

private:
    void onSignal(const Signal& signal);
};

class MissionExecutorCollectCurrency final
    : public CountingMissionExecutor<MissionTargetDataCollectCurrency, Signals::SignalCollectedCurrency, double> {
protected:
    std::string_view counterKey() const override { return "Value"; }
    // Every currency counts: the record's tag is not consulted.
    double increment(const Signals::SignalCollectedCurrency& signal) const override { return signal.Value; }
    // Must run before the first completion check: with the target still 0, a counter of 0 would
    // already complete the mission.
    void prepareTarget(const BalanceEconomy& balanceEconomy) override;
    double targetValue() const override { return _totalValue; }

private:
    // Not saved but worked out again on Initialize, so a changed balance moves the target while
    // the saved counter stays.
    double _totalValue = 0.0;
};

class MissionExecutorCollectGems final
    : public CountingMissionExecutor<MissionTargetDataCollectGems, Signals::SignalCollectedGems, int32_t> {
protected:
    std::string_view counterKey() const override { return "GemsCounter"; }
    // One signal may overshoot the target: 8 of 10 plus 5 leaves 13, and the progress is clamped
    // to 1.
    int32_t increment(const Signals::SignalCollectedGems& signal) const override { return signal.Amount; }
    double targetValue() const override { return _missionTargetData.GemsAmount; }
};

class MissionExecutorSellArtifacts final
    : public CountingMissionExecutor<MissionTargetDataSellArtifact, Signals::SignalSellArtifact, int32_t> {
protected:
    std::string_view counterKey() const override { return "Counter"; }
    // Without the any-level flag the level must match exactly: a record for level 3 does not count
    // a sale at level 4.
    bool passes(const Signals::SignalSellArtifact& signal) const override {
        return _missionTargetData.AnyArtifactLevel || signal.Level == _missionTargetData.ArtifactLevel;
    }
    double targetValue() const override { return _missionTargetData.Number; }
};

class MissionExecutorDigUpChests final
    : public CountingMissionExecutor<MissionTargetDataDigUpChests, ChestDugOutMissionSignal, int32_t> {
protected:
    std::string_view counterKey() const override { return "ChestCounter"; }
    bool passes(const ChestDugOutMissionSignal& signal) const override {
        return signal.ChestLevel == _missionTargetData.Level;
    }
    double targetValue() const override { return _missionTargetData.Amount; }
    // Chests pay from the island's whole value, unlike the other kinds.
    double rewardBase(const BalanceEconomy& balanceEconomy) const override { return balanceEconomy.GetTotalValue(); }
};

class MissionExecutorUpgrade final
    : public CountingMissionExecutor<MissionTargetDataUpgrade, Signals::SignalUpgraded, int32_t> {
protected:
    std::string_view counterKey() const override { return "Counter"; }
    // Every upgrade counts: the record's upgrade type is not consulted.
    double targetValue() const override { return _missionTargetData.Number; }
};

class MissionExecutorUseBooster final
    : public CountingMissionExecutor<MissionTargetDataUseBooster, Signals::SignalLaunchedBooster, int32_t> {
protected:
    std::string_view counterKey() const override { return "Counter"; }
    bool passes(const Signals::SignalLaunchedBooster& signal) const override {
        return _missionTargetData.AnyBooster || signal.BoosterTag == _missionTargetData.BoosterTag;
    }
    double targetValue() const override { return _missionTargetData.Number; }
};

}  // namespace Ostrivale::Game::Missions
