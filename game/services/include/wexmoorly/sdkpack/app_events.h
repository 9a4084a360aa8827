#pragma once
// App-event reporting through a social network's SDK. The SDK itself is outside the game:
// `IAppEventsSdk` is what the unit needs of it.
#include "wexmoorly/sdkpack/sdk_pack.h"

#include <any>
#include <functional>
#include <map>

namespace Wexmoorly::SDKPack {

class IAppEventsSdk {
public:
    virtual ~IAppEventsSdk() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
};

// A desktop build reports to no network: it is ready at once and records the launch.
class LocalAppEventsSdk final : public IAppEventsSdk {
public:
    bool IsInitialized() const override { return _initialized; }
    void Init(std::function<void()> onInitComplete) override {
        _initialized = true;
        if (onInitComplete) onInitComplete();
    }
    void ActivateApp() override { ++_launches; }
    int Launches() const { return _launches; }

private:
    bool _initialized = false;
    int _launches = 0;
};

class AnalyticsManagerUnit : public SDKPackUnit {
public:
    virtual void TrackEvent(const std::string& eventName) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::string& parameter) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::string& parameter, const std::any& parameterValue) = 0;
    virtual void TrackEvent(const std::string& eventName, const std::map<std::string, std::any>& dic) = 0;
};

class AppEventsAnalyticsUnit final : public AnalyticsManagerUnit {
public:
    explicit AppEventsAnalyticsUnit(IAppEventsSdk& sdk);

    void TrackEvent(const std::string&) override {}
    void TrackEvent(const std::string&, const std::string&) override {}
    void TrackEvent(const std::string&, const std::string&, const std::any&) override {}
    void TrackEvent(const std::string&, const std::map<std::string, std::any>&) override {}

protected:
    std::string logPrefix() const override { return "AppEventsAnalyticsUnit"; }

private:
    void onInitComplete();
    IAppEventsSdk& _sdk;
};

}  // namespace Wexmoorly::SDKPack

namespace Wexmoorly::SDKPack::FirstTesting {

// The game's pack: the advertising-identifier unit and the app-events unit.
class FirstTestSdkPack final : public SDKPack {
public:
    explicit FirstTestSdkPack(IAppEventsSdk& appEventsSdk);
};

}  // namespace Wexmoorly::SDKPack::FirstTesting
