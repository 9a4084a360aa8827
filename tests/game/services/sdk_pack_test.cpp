// The SDK pack's registry, its start-up lines, the app-events unit against a fake SDK and
// the advertising bases' one-shot reward.
#include "wexmoorly/sdkpack/ads_unit.h"
#include "wexmoorly/sdkpack/app_events.h"

#include <gtest/gtest.h>

using namespace Wexmoorly::SDKPack;

namespace {

// An SDK whose initialisation answers as told: at once or later, well or failed.
class FakeAppEventsSdk final : public IAppEventsSdk {
public:
    // A test sets these three before it builds a unit, because the unit calls Init from its
    // constructor. The first is also written by the answer, and so tells the unit how the
    // initialisation went.
    bool initialized = false;
    bool initSucceeds = true;
    bool answerAtOnce = true;
    int initCalls = 0, activations = 0;
    // Filled by Init and kept even when the answer was given at once. It is empty before that, and
    // calling it then would throw.
    std::function<void()> pendingAnswer;

    bool IsInitialized() const override { return initialized; }
    // The answer holds its own copy of the callback, so it can run long after Init has returned.
    // The outcome is stored before the callback runs, since the callback has to be able to read
    // it. A failure calls back too, with initialized left false.
    void Init(std::function<void()> onInitComplete) override {
        ++initCalls;
        pendingAnswer = [this, onInitComplete] {
            initialized = initSucceeds;
            onInitComplete();
        };
        if (answerAtOnce) pendingAnswer();
    }
    void ActivateApp() override { ++activations; }
};

// Keeps only the information level, in the order written, so that errors can be compared on their
// own.
std::vector<std::string> infoLines(const platform::LogCapture& log) {
    std::vector<std::string> lines;
    for (const auto& l : log.Lines())
        if (l.level == platform::LogLevel::Info) lines.push_back(l.text);
    return lines;
}

TEST(FirstTestSdkPack, RegistersTheTwoUnitsAroundItsTwoStartUpLines) {
    platform::LogCapture log;
    FakeAppEventsSdk sdk;
    FirstTesting::FirstTestSdkPack pack(sdk);
    // The whole list is compared, so the order counts as well: both lines of the pack come before
    // the unit's first.
    EXPECT_EQ(infoLines(log), (std::vector<std::string>{"FirstTestSdkPack/initStep2/Point1", "FirstTestSdkPack/initStep2/Point2",
                                                         "SDKPackUnit/AppEventsAnalyticsUnit/log: Constructor/run initialization",
                                                         "SDKPackUnit/AppEventsAnalyticsUnit/log: initialized"}));
    ASSERT_NE(pack.GetUnit<IdfaUnit>(), nullptr);
    // This unit asks the player for nothing and counts as accepted from the start.
    EXPECT_FALSE(pack.GetUnit<IdfaUnit>()->NeedToRequestPermission());
    EXPECT_TRUE(pack.GetUnit<IdfaUnit>()->IsAccepted());
    ASSERT_NE(pack.GetUnit<AppEventsAnalyticsUnit>(), nullptr);
    EXPECT_TRUE(pack.GetUnit<AppEventsAnalyticsUnit>()->IsInitialized());
    // Only the exact type a unit was registered under finds it.
    EXPECT_EQ(pack.GetUnit<AnalyticsManagerUnit>(), nullptr);
    EXPECT_EQ(pack.GetUnit<AdsManageUnit>(), nullptr);
    EXPECT_EQ(SDKPack::Instance(), nullptr);   // the game passes its pack by injection
}

TEST(AppEventsAnalyticsUnit, StartsTheSdkOnceAndReportsEachOutcome) {
    // One row per outcome: the lines expected at each level and the calls the SDK should have
    // received.
    struct Case {
        const char* name;
        bool alreadyInitialized, succeeds;
        std::vector<std::string> info, errors;
        int initCalls, activations;
    };
    const std::string prefix = "SDKPackUnit/AppEventsAnalyticsUnit/log: ";
    for (const Case& c : {
             // An SDK that is already running is left alone: no line, no Init, no activation. The
             // failing row differs from the starting one in its error and in having no activation,
             // though Init was called in both.
             Case{"already started", true, true, {}, {}, 0, 0},
             Case{"starts", false, true, {prefix + "Constructor/run initialization", prefix + "initialized"}, {}, 1, 1},
             Case{"fails", false, false, {prefix + "Constructor/run initialization"},
                  {prefix + "ERROR#sdk1init; the app-events SDK failed to initialise"}, 1, 0},
         }) {
        SCOPED_TRACE(c.name);
        platform::LogCapture log;
        FakeAppEventsSdk sdk;
        sdk.initialized = c.alreadyInitialized;
        sdk.initSucceeds = c.succeeds;
        // The capture and the settings of the SDK must be in place before this line, as all the
        // work happens in the constructor.
        AppEventsAnalyticsUnit unit(sdk);
        EXPECT_TRUE(unit.IsInitialized());   // the game goes on either way
        EXPECT_EQ(infoLines(log), c.info);
        EXPECT_EQ(log.Errors(), c.errors);
        EXPECT_EQ(sdk.initCalls, c.initCalls);
        EXPECT_EQ(sdk.activations, c.activations);
    }
}

TEST(AppEventsAnalyticsUnit, ALateAnswerActivatesTheAppThen) {
    FakeAppEventsSdk sdk;
    sdk.answerAtOnce = false;
    AppEventsAnalyticsUnit unit(sdk);
    EXPECT_EQ(sdk.activations, 0);
    // Gives the answer by hand while the unit is still alive. Until then construction has finished
    // without activating the app.
    sdk.pendingAnswer();
    EXPECT_EQ(sdk.activations, 1);
}

// A pack that registers what a test tells it to.
struct ProbeUnit final : SDKPackUnit {
    // The number tells two units of the same type apart, which shows whose registration was kept.
    explicit ProbeUnit(int id) : id(id) {}
    int id;
    std::string logPrefix() const override { return "ProbeUnit"; }
};
// Adds nothing to its base. It exists so that the type registered and the type of the object can
// differ.
struct OtherIdfaUnit final : IdfaUnit {};

class ProbePack final : public SDKPack {
public:
    // Four cases in a row: a first unit, a second of the same type, a null pointer of that type,
    // and a derived unit registered under its base.
    ProbePack() {
        registerSingleUnit(std::make_unique<ProbeUnit>(1));
        registerSingleUnit(std::make_unique<ProbeUnit>(2));
        registerSingleUnit(std::unique_ptr<ProbeUnit>());
        registerSingleUnitAs<IdfaUnit>(std::make_unique<OtherIdfaUnit>());
    }
};

TEST(SDKPack, TheFirstRegistrationOfATypeWinsAndAMissingTypeIsNull) {
    platform::LogCapture log;
    ProbePack pack;
    ASSERT_NE(pack.GetUnit<ProbeUnit>(), nullptr);
    EXPECT_EQ(pack.GetUnit<ProbeUnit>()->id, 1);
    // The lookup goes by the registered type, but the object behind it is still the derived one.
    EXPECT_NE(dynamic_cast<OtherIdfaUnit*>(pack.GetUnit<IdfaUnit>()), nullptr);
    EXPECT_EQ(pack.GetUnit<OtherIdfaUnit>(), nullptr);   // registered under its base only
    EXPECT_EQ(pack.GetUnit<AppEventsAnalyticsUnit>(), nullptr);
    // The duplicate and the null pointer are passed over without an error.
    EXPECT_TRUE(log.Errors().empty());
}

// Advertising modules as a network's unit would make them.
struct FakeRewarded final : RewardedVideoModule {
    bool ready = false;
    int shows = 0;
    bool IsAdReady() const override { return ready; }
    // Reached through TryToShowAd only when ready is true, so shows counts the adverts that really
    // started.
    void showAd() override {
        ++shows;
        callShownEvent();
    }
    // Plays the network's part: a test calls it to report that a reward was earned, with or
    // without an advert shown.
    void reward() { callReceivedRewardEvent(); }
};
struct FakeInterstitial final : InterstitialModule {
    bool ready = true;
    int shows = 0;
    bool IsAdReady() const override { return ready; }
    void showAd() override { ++shows; }
    void close() { callClosedEvent(); }
};

TEST(AdvertisingModules, ShowOnlyWhenReady) {
    FakeRewarded rewarded;
    FakeInterstitial interstitial;
    rewarded.TryToShowAd();
    EXPECT_EQ(rewarded.shows, 0);
    rewarded.ready = true;
    rewarded.TryToShowAd();
    EXPECT_EQ(rewarded.shows, 1);
    // This module starts out ready, so the first call shows an advert and the second, after ready
    // is cleared, must leave the count at 1.
    interstitial.TryToShowAd();
    interstitial.ready = false;
    interstitial.TryToShowAd();
    EXPECT_EQ(interstitial.shows, 1);
}

TEST(AdvertisingModules, EachRewardConsumesItsCallbackOnceAfterTheResetHookedItUp) {
    FakeRewarded rewarded;
    int rewards = 0;
    rewarded.OnReceivedRewardDisposableEvent([&] { ++rewards; });
    rewarded.reward();
    EXPECT_EQ(rewards, 0);   // a new module has no reward hook yet

    rewarded.ResetAllCallbacks();   // drops the pending callback too
    rewarded.reward();
    EXPECT_EQ(rewards, 0);
    rewarded.OnReceivedRewardDisposableEvent([&] { ++rewards; });
    rewarded.reward();
    // The callback was used up by the reward before, so this one finds nothing and the count stays
    // at 1.
    rewarded.reward();
    EXPECT_EQ(rewards, 1);

    // A reward callback that asks for the next reward keeps the new one.
    rewarded.OnReceivedRewardDisposableEvent([&] {
        ++rewards;
        // Registered while the outer callback is still running. If the slot were emptied after the
        // call, this new callback would be lost with the old one.
        rewarded.OnReceivedRewardDisposableEvent([&] { rewards += 10; });
    });
    rewarded.reward();
    rewarded.reward();
    // 1 from before, 1 from the outer callback and 10 from the inner one. With the inner one lost
    // it would be 2.
    EXPECT_EQ(rewards, 12);
}

TEST(AdvertisingModules, ResetDropsEverySubscriber) {
    FakeRewarded rewarded;
    FakeInterstitial interstitial;
    int calls = 0;
    rewarded.OnShownEvent.SubscribeForever([&] { ++calls; });
    rewarded.OnReceivedRewardEvent.SubscribeForever([&] { ++calls; });
    interstitial.OnClosedEvent.SubscribeForever([&] { ++calls; });
    rewarded.ResetAllCallbacks();
    interstitial.ResetAllCallbacks();
    // The advert has to be ready, or showAd would not run and the shown event would stay silent
    // for the wrong reason.
    rewarded.ready = true;
    rewarded.TryToShowAd();
    rewarded.reward();
    interstitial.close();
    EXPECT_EQ(calls, 0);
}

}  // namespace
