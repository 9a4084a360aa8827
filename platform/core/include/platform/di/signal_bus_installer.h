#pragma once
// Installs a container's signal bus. A child container's bus is a child of its parent's,
// so it reaches the parent's declarations and its own subscriptions end with it.
#include "platform/di/container.h"
#include "platform/signals/signal_bus.h"

#include <memory>

namespace platform::di {

inline SignalBus& InstallSignalBus(Container& container) {
    SignalBus* parentBus = container.Parent() ? container.Parent()->TryResolve<SignalBus>() : nullptr;
    container.Bind<SignalBus>().FromFactory([parentBus](Container&) { return std::make_unique<SignalBus>(parentBus); });
    return container.Resolve<SignalBus>();
}

}  // namespace platform::di
