#pragma once
// Application-level events: pause (going to the background and back) and quit. The
// process's SIGINT, SIGTERM and SIGHUP are turned into a quit, so the game can save first.
#include "platform/signals/event.h"

namespace platform {

class Application {
public:
    // Raised by the device layer (window focus) or by tests.
    void SetPaused(bool paused);
    bool Paused() const { return _paused; }
    // Asks the loop to quit at the start of the next frame.
    void RequestQuit() { _quitRequested = true; }
    bool QuitRequested() const;

    Event<bool> PauseChanged;
    Event<> Quitting;

    // Installs handlers that turn SIGINT, SIGTERM and SIGHUP into a quit request.
    static void InstallQuitSignalHandlers();

private:
    bool _paused = false;
    bool _quitRequested = false;
};

}  // namespace platform
