// The game's executable: reads the command line, builds the engine and the game, runs
// the loop until the player quits (window closed, SIGINT/SIGTERM, or --frames reached).
#include "frame_driver.h"
#include "options.h"

#include <cstdio>

int main(int argc, char** argv) {
    const app::ParseResult parsed = app::ParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "ostrivale: %s\n\n%s", parsed.error.c_str(), app::HelpText().c_str());
        return 2;
    }
    const app::Options& options = parsed.options;
    if (options.help) {
        std::fputs(app::HelpText().c_str(), stdout);
        return 0;
    }

    platform::Application::InstallQuitSignalHandlers();
    platform::Engine engine;
    app::RunFixedStep(engine, options.frames);
    // Reaching the frame limit ends the run as a quit would, so the game saves.
    engine.Quit();
    return 0;
}
