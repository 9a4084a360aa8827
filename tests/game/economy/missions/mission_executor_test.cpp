// The six mission executors: their saved texts, filters, completion and claims, fed by
// signals fired on a bus the way the coins, chests, stalls, boosters and upgrades fire them.
#include "game/missions/mission_executors.h"
#include "game/missions/mission_values.h"

#include "mission_fixtures.h"
#include "game/signals/signal_declarations.h"
#include "platform/runtime/log.h"
#include "wexmoorly/utils/text_format.h"

#include <gtest/gtest.h>

#include <limits>
#include <typeindex>

namespace Ostrivale::Game::Missions {
namespace {

using Testing::Mission;

// Gives null for other types, and start() uses the result unchecked, so a component passed there
// must be of one of these six kinds.
std::unique_ptr<MissionExecutorBase> executorFor(MissionType type) {
    switch (type) {
        case MissionType::CollectCurrency: return std::make_unique<MissionExecutorCollectCurrency>();
        case MissionType::CollectGems: return std::make_unique<MissionExecutorCollectGems>();
        case MissionType::SellArtifacts: return std::make_unique<MissionExecutorSellArtifacts>();
        case MissionType::DigUpChest: return std::make_unique<MissionExecutorDigUpChests>();
        case MissionType::Upgrade: return std::make_unique<MissionExecutorUpgrade>();
        case MissionType::UseBooster: return std::make_unique<MissionExecutorUseBooster>();
        default: return nullptr;
    }
}

// All signals are declared up front because executors subscribe as soon as tracking starts.
// `changed` is shared by every executor a test starts, so a test with several of them sees their
// changes added together.
class MissionExecutorTest : public ::testing::Test {
protected:
    MissionExecutorTest() {
        DeclareProjectSignals(bus);
        DeclareSceneSignals(bus);
    }

    // An executor of the component's kind, initialised from `text` and tracking.
    std::unique_ptr<MissionExecutorBase> start(const MissionComponentData& component, const std::string& text = "") {
        // The order counts: the record is read first, then the change handler is attached, then
        // tracking starts. A change raised from tracking onward is therefore counted, while
        // loading the text is not.
        auto executor = executorFor(component.Type);
        executor->Initialize(*component.GetMissionData(), text, island.Economy(), island.Progress());
        changes += executor->OnMissionDataChanged().Subscribe([this] { ++changed; });
        executor->StartTrack(bus);
        return executor;
    }

    static MissionComponentData gems(int amount) {
        auto m = Mission(MissionType::CollectGems, "gems");
        m._gemsAmount = amount;
        return m;
    }

    Testing::MissionEconomy island;
    platform::SignalBus bus;
    platform::Connections changes;
    int changed = 0;
};

// The targets are set far above the saved counters, so that each mission is still open after
// loading and the text that comes back is that of an unfinished one.
TEST_F(MissionExecutorTest, SavedTextsRoundTripInTheirExactShape) {
    auto currency = Mission(MissionType::CollectCurrency, "c");
    currency._totalValueNormalized = 100.0f;
    auto gemMission = gems(1000);
    auto artifacts = Mission(MissionType::SellArtifacts, "a");
    artifacts._number = 1000;
    auto chests = Mission(MissionType::DigUpChest, "d");
    chests._level = 0;
    chests._amount = 1000;
    auto upgrade = Mission(MissionType::Upgrade, "u");
    upgrade._number = 1000;
    auto booster = Mission(MissionType::UseBooster, "b");
    booster._number = 1000;
    const std::pair<MissionComponentData, std::string> cases[] = {
        {currency, R"({"Value":23.5,"RewardAccepted":false})"},
        {gemMission, R"({"GemsCounter":3,"RewardAccepted":false})"},
        {artifacts, R"({"Counter":7,"RewardAccepted":false})"},
        {chests, R"({"ChestCounter":2,"RewardAccepted":false})"},
        {upgrade, R"({"Counter":-4,"RewardAccepted":false})"},
        {booster, R"({"Counter":999,"RewardAccepted":false})"},
    };
    // The text must come back character for character, which pins member names, their order and
    // the number format. The upgrade case also shows that a negative counter is kept as it was
    // read.
    for (const auto& [component, text] : cases) {
        auto executor = start(component, text);
        EXPECT_EQ(executor->GetDataToStorage(), text);
        EXPECT_FALSE(executor->MissionCompleted()) << text;
    }
    // A fresh mission writes its defaults; a whole double has no fraction.
    EXPECT_EQ(start(gemMission)->GetDataToStorage(), R"({"GemsCounter":0,"RewardAccepted":false})");
    // Here the text does change: 1015.0 is read as a double and written without its fraction.
    EXPECT_EQ(start(currency, R"({"Value":1015.0,"RewardAccepted":false})")->GetDataToStorage(),
              R"({"Value":1015,"RewardAccepted":false})");
}

TEST_F(MissionExecutorTest, AStoredTextNotOfItsKindGivesAFreshRecordWithAnErrorLine) {
    // The texts fail in different ways: no JSON, an array, a bare number, a string for a number, a
    // fraction, one above the largest int, one below the smallest, a number for a bool, and an
    // unclosed object. A bad member discards the whole record: in the text with "RewardAccepted":1
    // the valid counter of 3 is lost too.
    for (const char* text : {"not json", "[3,false]", "3", R"({"GemsCounter":"3","RewardAccepted":false})",
                             R"({"GemsCounter":3.5})", R"({"GemsCounter":2147483648})", R"({"GemsCounter":-2147483649})",
                             R"({"GemsCounter":3,"RewardAccepted":1})", R"({"GemsCounter":3)"}) {
        // A new capture for each text, so that the expected count of one applies to that text
        // alone.
        platform::LogCapture log;
        auto executor = start(gems(10), text);
        EXPECT_EQ(executor->GetDataToStorage(), R"({"GemsCounter":0,"RewardAccepted":false})") << text;
        EXPECT_EQ(log.Count("ERROR#msn7text"), 1) << text;
    }
    platform::LogCapture log;
    // 1e999 is beyond the range of a double, so it is refused like malformed text and does not
    // become infinity.
    auto currency = start(Mission(MissionType::CollectCurrency, "c"), R"({"Value":1e999})");
    EXPECT_EQ(currency->CurrentValue(), "0");
    EXPECT_TRUE(log.Contains("ERROR#msn7text"));
}

// A missing member is no error, unlike a member of the wrong type: the rest of the record is kept
// and nothing is logged.
TEST_F(MissionExecutorTest, UnknownMembersAreIgnoredAndMissingOnesTakeTheirDefaults) {
    platform::LogCapture log;
    EXPECT_EQ(start(gems(10), R"({"RewardAccepted":true,"Other":[1,2]})")->GetDataToStorage(),
              R"({"GemsCounter":0,"RewardAccepted":true})");
    // The largest int is still accepted; one more is refused in the test above.
    EXPECT_EQ(start(gems(10), R"({"GemsCounter":2147483647})")->GetDataToStorage(),
              R"({"GemsCounter":2147483647,"RewardAccepted":false})");
    EXPECT_EQ(start(gems(10), "{}")->GetDataToStorage(), R"({"GemsCounter":0,"RewardAccepted":false})");
    EXPECT_TRUE(log.Errors().empty());
}

TEST_F(MissionExecutorTest, TheSignalThatReachesTheTargetIsCountedInFullThenNoMore) {
    auto currency = start(Mission(MissionType::CollectCurrency, "c"));
    // The 0.5 has to match the share that the fixture's Mission() gives a currency record, or the
    // expected target would be off.
    const double target = CollectCurrencyTarget(island.Economy().GetTotalValue(), 0.5f);
    // Keeps the first amount, the target less 10, positive.
    ASSERT_GT(target, 20);
    bus.Fire(Signals::SignalCollectedCurrency(CurrencyTag::General, target - 10));
    EXPECT_FALSE(currency->MissionCompleted());
    // Every currency counts, whatever the record's tag.
    bus.Fire(Signals::SignalCollectedCurrency(CurrencyTag::Unknown, 25));
    // From 10 below the target, 25 more ends 15 above it. The surplus stays in the counter, while
    // the progress is held at 1.
    EXPECT_TRUE(currency->MissionCompleted());
    EXPECT_EQ(currency->CurrentValue(), Wexmoorly::Utils::TextFormat::Number(target + 15, "0"));
    EXPECT_EQ(currency->TargetValue(), Wexmoorly::Utils::TextFormat::Number(target, "0"));
    EXPECT_EQ(currency->ProgressValue01(), 1.0f);
    bus.Fire(Signals::SignalCollectedCurrency(CurrencyTag::General, 100));
    EXPECT_EQ(currency->CurrentValue(), Wexmoorly::Utils::TextFormat::Number(target + 15, "0"));
    // The third signal raised no change, and the bus has no subscriber left: a completed executor
    // stops listening instead of ignoring what it hears.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(bus.SubscriberCount(typeid(Signals::SignalCollectedCurrency)), 0u);
}

// One mission with the signals to fire at it. The two expectations differ when a signal carries an
// amount: gem signals of 3 and 4 give Counted 7 but Passed 2.
struct FilterCase {
    const char* Name;
    MissionComponentData Component;
    std::function<void(platform::SignalBus&)> Fire;
    int Counted;
    int Passed;  // signals that passed the filter, each raising one change
};

// Targets of 100 are out of reach of the few signals fired, so no mission completes and stops
// listening before its filter has been tried on all of them.
TEST_F(MissionExecutorTest, EachKindCountsOnlyTheSignalsItsFilterPasses) {
    auto booster = [](bool any) {
        auto m = Mission(MissionType::UseBooster, "b");
        m._boosterTag = Boosters::BoosterTag::Magnet;
        // The tag stays Magnet even when any booster counts, so that case proves that the flag
        // overrides the tag. The artifact level below is used the same way.
        m._anyBooster = any;
        m._number = 100;
        return m;
    };
    auto artifact = [](bool any) {
        auto m = Mission(MissionType::SellArtifacts, "a");
        m._artifactLevel = 2;
        m._anyArtifactLevel = any;
        m._number = 100;
        return m;
    };
    auto chest = [](int level) {
        auto m = Mission(MissionType::DigUpChest, "d");
        m._level = level;
        m._amount = 100;
        return m;
    };
    auto upgrade = Mission(MissionType::Upgrade, "u");
    // Set to one type on purpose: the shovel upgrade must count as well, which shows that this
    // field does not filter.
    upgrade._upgradeType = UpgradeType::Backpack;
    upgrade._number = 100;
    using namespace Signals;
    const FilterCase cases[] = {
        {"booster of its tag only", booster(false),
         [](auto& b) {
             b.Fire(SignalLaunchedBooster(Boosters::BoosterTag::GemRush));
             b.Fire(SignalLaunchedBooster(Boosters::BoosterTag::Magnet));
         },
         1, 1},
        {"any booster", booster(true),
         [](auto& b) {
             b.Fire(SignalLaunchedBooster(Boosters::BoosterTag::GemRush));
             b.Fire(SignalLaunchedBooster(Boosters::BoosterTag::Magnet));
         },
         2, 2},
        {"artifact of its level only", artifact(false),
         [](auto& b) {
             b.Fire(SignalSellArtifact(1));
             b.Fire(SignalSellArtifact(2));
         },
         1, 1},
        {"any artifact", artifact(true),
         [](auto& b) {
             b.Fire(SignalSellArtifact(1));
             b.Fire(SignalSellArtifact(2));
         },
         2, 2},
        {"chest of its level only", chest(1),
         [](auto& b) {
             b.Fire(ChestDugOutMissionSignal(0));
             b.Fire(ChestDugOutMissionSignal(1));
         },
         1, 1},
        {"a chest level left at -1 counts none", chest(-1),
         [](auto& b) {
             b.Fire(ChestDugOutMissionSignal(0));
             b.Fire(ChestDugOutMissionSignal(1));
         },
         0, 0},
        {"every upgrade type", upgrade,
         [](auto& b) {
             b.Fire(SignalUpgraded(UpgradeType::Shovel));
             b.Fire(SignalUpgraded(UpgradeType::Backpack));
         },
         2, 2},
        {"gems by amount, every level", gems(100),
         [](auto& b) {
             b.Fire(SignalCollectedGems(0, 3));
             b.Fire(SignalCollectedGems(2, 4));
         },
         7, 2},
    };
    for (const FilterCase& c : cases) {
        // Reset before each start, because the counter would otherwise carry over the changes of
        // the previous case.
        changed = 0;
        auto executor = start(c.Component);
        c.Fire(bus);
        EXPECT_EQ(executor->CurrentValue(), std::to_string(c.Counted)) << c.Name;
        // A filtered-out signal raises nothing.
        EXPECT_EQ(changed, c.Passed) << c.Name;
    }
}

// Being equal to the target is enough. Tracking is asked for, but a mission that is already
// complete takes no subscription.
TEST_F(MissionExecutorTest, ASavedCounterAtTheTargetCompletesAtOnceWithoutSubscribing) {
    auto executor = start(gems(5), R"({"GemsCounter":5,"RewardAccepted":false})");
    EXPECT_TRUE(executor->MissionCompleted());
    EXPECT_FALSE(executor->Tracking());
    EXPECT_EQ(bus.SubscriberCount(typeid(Signals::SignalCollectedGems)), 0u);
}

// Dividing the counter by the target would give 0 / 0 for the gems and 0 for the chest, whose
// target is -1. Both must report full progress instead, in line with being complete.
TEST_F(MissionExecutorTest, ATargetOfZeroOrLessIsDoneAtOnceWithFullProgress) {
    auto chest = Mission(MissionType::DigUpChest, "d");  // amount left at its default, -1
    for (const MissionComponentData& component : {gems(0), chest}) {
        auto executor = start(component);
        EXPECT_TRUE(executor->MissionCompleted());
        EXPECT_EQ(executor->CurrentValue(), "0");
        EXPECT_EQ(executor->ProgressValue01(), 1.0f);
    }
}

// -3 of 8 is negative and shows as 0. Five gems then lift the counter to 2, and 2 / 8 is 0.25, so
// the negative start is really worked off and not treated as zero.
TEST_F(MissionExecutorTest, ProgressIsTheCounterOverTheTargetClamped) {
    auto executor = start(gems(8), R"({"GemsCounter":-3})");
    EXPECT_EQ(executor->ProgressValue01(), 0.0f);
    bus.Fire(Signals::SignalCollectedGems(0, 5));
    EXPECT_EQ(executor->ProgressValue01(), 0.25f);
    EXPECT_EQ(executor->TargetValue(), "8");
}

TEST_F(MissionExecutorTest, CountersSaturateInsteadOfWrapping) {
    // Only 7 below the largest int, so adding 100 would overflow. The counter stops at the limit,
    // which is also the target, and the mission completes.
    auto executor = start(gems(std::numeric_limits<int>::max()), R"({"GemsCounter":2147483640})");
    bus.Fire(Signals::SignalCollectedGems(0, 100));
    EXPECT_EQ(executor->GetDataToStorage(), R"({"GemsCounter":2147483647,"RewardAccepted":false})");
    EXPECT_TRUE(executor->MissionCompleted());

    // The lower limit works the same way: 8 above the smallest int, then 100 less. The first
    // executor has completed by now and no longer hears this signal.
    auto low = start(gems(10), R"({"GemsCounter":-2147483640})");
    bus.Fire(Signals::SignalCollectedGems(0, -100));
    EXPECT_EQ(low->GetDataToStorage(), R"({"GemsCounter":-2147483648,"RewardAccepted":false})");

    auto currency = start(Mission(MissionType::CollectCurrency, "c"), R"({"Value":1.7e308})");
    EXPECT_TRUE(currency->MissionCompleted());
    // Twice -1.7e308 is below what a double can hold, so the value stops at the lowest finite
    // double and does not turn into minus infinity. The NaN that follows must leave it unchanged,
    // since one added NaN would spoil the sum for good.
    auto coins = start(Mission(MissionType::CollectCurrency, "c2"), R"({"Value":-1.7e308})");
    bus.Fire(Signals::SignalCollectedCurrency(CurrencyTag::General, -1.7e308));
    bus.Fire(Signals::SignalCollectedCurrency(CurrencyTag::General, std::numeric_limits<double>::quiet_NaN()));
    EXPECT_EQ(coins->GetDataToStorage(), R"({"Value":-1.7976931348623157e+308,"RewardAccepted":false})");
}

// A claim before completion does nothing and raises no change. The two changes counted are the gem
// signal and the first claim; the second claim adds none.
TEST_F(MissionExecutorTest, AClaimOnlyClosesACompletedOpenMission) {
    auto executor = start(gems(2));
    executor->AcceptReward();
    EXPECT_FALSE(executor->RewardAccepted());
    EXPECT_EQ(changed, 0);
    bus.Fire(Signals::SignalCollectedGems(0, 2));
    executor->AcceptReward();
    executor->AcceptReward();
    EXPECT_TRUE(executor->RewardAccepted());
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(executor->GetDataToStorage(), R"({"GemsCounter":2,"RewardAccepted":true})");
}

// The first executor unsubscribes while the bus is still delivering the signal that completed it.
// The subscribers after it must still get that signal, neither skipped nor served twice.
TEST_F(MissionExecutorTest, AHandlerThatCompletesLeavesTheBusDuringItsOwnDelivery) {
    auto first = start(gems(1));
    auto second = start(gems(3));
    int after = 0;
    auto later = bus.Subscribe<Signals::SignalCollectedGems>([&](const auto&) { ++after; });
    bus.Fire(Signals::SignalCollectedGems(0, 1));
    EXPECT_TRUE(first->MissionCompleted());
    EXPECT_EQ(second->CurrentValue(), "1");
    EXPECT_EQ(after, 1);
    // Only the second executor moves on, from 1 to 2; the first stays at 1.
    bus.Fire(Signals::SignalCollectedGems(0, 1));
    EXPECT_EQ(first->CurrentValue(), "1");
    EXPECT_EQ(second->CurrentValue(), "2");
    // The two that remain are the second executor and the test's own handler.
    EXPECT_EQ(bus.SubscriberCount(typeid(Signals::SignalCollectedGems)), 2u);
}

TEST_F(MissionExecutorTest, RewardsComeFromTheMissionValueExceptChestsFromTheWholeIsland) {
    const BalanceEconomy& economy = island.Economy();
    // If the two totals were equal, the test could not tell which of them a reward was taken from.
    ASSERT_NE(economy.GetTotalValue(), economy.GetMissionTotalValue());
    for (MissionType type : {MissionType::CollectCurrency, MissionType::CollectGems, MissionType::SellArtifacts,
                             MissionType::DigUpChest, MissionType::Upgrade, MissionType::UseBooster}) {
        auto component = Mission(type, "m");
        component._rewardValueNorm = 0.3f;
        // Chests are the one kind whose reward is a share of the island's total value; the other
        // five use the mission total.
        const double base = type == MissionType::DigUpChest ? economy.GetTotalValue() : economy.GetMissionTotalValue();
        EXPECT_EQ(start(component)->RewardValue(), MissionRewardValue(base, 0.3f)) << static_cast<int>(type);
    }
}

// Initialize is called directly because start() picks the executor from the record's type and so
// could never bring about this mismatch. The refused record leaves the mission id empty.
TEST_F(MissionExecutorTest, ARecordOfAnotherKindIsRefused) {
    platform::LogCapture log;
    MissionExecutorCollectGems executor;
    executor.Initialize(*Mission(MissionType::Upgrade, "u").GetMissionData(), "", island.Economy(), island.Progress());
    EXPECT_TRUE(log.Contains("ERROR#msn4kind"));
    EXPECT_EQ(executor.MissionId(), "");
}

}  // namespace
}  // namespace Ostrivale::Game::Missions
