#pragma once
// The signals a scenario fired, for its assertions. A test names the signals it will ask
// about; each is recorded from then on, on the bus that declares it (the project's, or
// each game scene's as the scene is built):
//
//   game.Signals().Record<SignalSceneReady>();
//   game.Boot();
//   EXPECT_EQ(game.Signals().Count<SignalSceneReady>(), 1);
#include "platform/runtime/type_name.h"
#include "platform/signals/signal_bus.h"

#include <gtest/gtest.h>

#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace ov_test {

class SignalLog {
public:
    template <typename S>
    void Record() {
        auto& channel = _channels[typeid(S)];
        if (channel) return;
        channel = std::make_unique<Channel<S>>();
        for (platform::SignalBus* bus : {_project, _scene})
            if (bus) channel->attach(*bus, _connections);
    }

    // Fires of S since it was recorded.
    template <typename S>
    int Count() const {
        const Channel<S>* c = find<S>();
        return c ? static_cast<int>(c->fired.size()) : 0;
    }
    // Their payloads, oldest first.
    template <typename S>
    const std::vector<S>& All() const {
        static const std::vector<S> none;
        const Channel<S>* c = find<S>();
        return c ? c->fired : none;
    }

    // --- the harness: the project's bus was built, or a scene's (which replaces the last one)
    void AttachProject(platform::SignalBus& bus) {
        _project = &bus;
        for (auto& [type, channel] : _channels) channel->attach(bus, _connections);
    }
    void AttachScene(platform::SignalBus& bus) {
        _scene = &bus;
        for (auto& [type, channel] : _channels) channel->attach(bus, _connections);
    }
    // The game went, and its buses with it.
    void Detach() {
        _connections.Clear();
        _project = _scene = nullptr;
    }

private:
    struct ChannelBase {
        virtual ~ChannelBase() = default;
        virtual void attach(platform::SignalBus& bus, platform::Connections& connections) = 0;
    };
    template <typename S>
    struct Channel final : ChannelBase {
        // Each signal is heard once: on the bus that declares it, not again through a child.
        void attach(platform::SignalBus& bus, platform::Connections& connections) override {
            if (!bus.IsDeclared<S>()) return;
            if (bus.Parent() && bus.Parent()->IsDeclared<S>()) return;
            connections += bus.Subscribe<S>([this](const S& s) { fired.push_back(s); });
        }
        std::vector<S> fired;
    };

    template <typename S>
    const Channel<S>* find() const {
        const auto it = _channels.find(typeid(S));
        if (it == _channels.end()) {
            ADD_FAILURE() << platform::TypeNameOf<S>() << " is asked about but was never recorded: Signals().Record<"
                          << platform::TypeNameOf<S>() << ">() first";
            return nullptr;
        }
        return static_cast<const Channel<S>*>(it->second.get());
    }

    std::unordered_map<std::type_index, std::unique_ptr<ChannelBase>> _channels;
    platform::SignalBus* _project = nullptr;
    platform::SignalBus* _scene = nullptr;   // the active scene's
    platform::Connections _connections;
};

}  // namespace ov_test
