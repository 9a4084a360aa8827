#pragma once
// The developer console on the terminal (--console): once started, one line of standard
// input runs per frame, and every console line is written to standard output. Standard
// input is read without blocking the frame; at its end nothing more runs.
#include "platform/console/console.h"
#include "platform/runtime/engine_module.h"
#include "platform/signals/connection.h"

#include <string>

namespace app {

class ConsoleStdio final : public platform::EngineModule {
public:
    ConsoleStdio(platform::Console& console, int inputFd = 0);

    // From now on lines run, one a frame; opens the console (its front lists the commands).
    void Start();
    bool Started() const { return _started; }

    void OnPollInput() override;

private:
    void readAvailable();

    platform::Console& _console;
    int _inputFd;
    bool _started = false;
    bool _inputEnded = false;
    std::string _buffer;
    platform::Connection _output;
};

}  // namespace app
