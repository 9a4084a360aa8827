#include "game/ui/ui_window_next_island_question.h"

#include "game/signals/project_signals.h"
#include "platform/runtime/log.h"

namespace Ostrivale::Game::UI {

void UiWindowNextIslandQuestion::doBeforeShowing(const std::any& data) {
    // "No" always closes: a window that cannot close would hold the queue and the joystick.
    if (auto* no = _noButton.Get()) _connections += no->OnClick.Subscribe([this] { Close(); });
    const Data* record = std::any_cast<Data>(&data);
    if (!record || !record->SignalBus) {
        platform::Log::Error("ERROR#fds90dfsdds");
        return;
    }
    platform::SignalBus* bus = record->SignalBus;
    if (auto* yes = _yesButton.Get())
        _connections += yes->OnClick.Subscribe([this, bus] {
            // Closed first, so the queue is settled before the next island starts loading.
            Close();
            bus->Fire(Signals::SignalRequestToLoadNextIsland{});
        });
}

}  // namespace Ostrivale::Game::UI
