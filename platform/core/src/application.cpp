#include "platform/runtime/application.h"

#include <atomic>
#include <csignal>

namespace platform {
namespace {
// Set from a signal handler; nothing else may be touched there.
std::atomic<bool> g_quitSignalled{false};

extern "C" void onQuitSignal(int) { g_quitSignalled.store(true); }
}  // namespace

void Application::SetPaused(bool paused) {
    if (_paused == paused) return;
    _paused = paused;
    PauseChanged(paused);
}

bool Application::QuitRequested() const { return _quitRequested || g_quitSignalled.load(); }

void Application::InstallQuitSignalHandlers() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    // A closed terminal or a dropped remote login: the player did not mean to lose the run.
    sigaction(SIGHUP, &action, nullptr);
}

}  // namespace platform
