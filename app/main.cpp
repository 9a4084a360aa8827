// The game's executable: reads the command line, builds the engine and the game, runs
// the loop until the player quits (window closed, SIGINT/SIGTERM/SIGHUP, or --frames
// reached). A quit whose save did not reach the disk ends with a non-zero exit.
#include "autoplay/player.h"
#include "console_stdio.h"
#include "frame_driver.h"
#include "game/signals/project_signals.h"
#include "game/startup/game_application.h"
#include "options.h"
#include "platform/render/controller_haptics.h"
#include "platform/signals/signal_bus.h"
#include "presentation.h"

#include <cstdio>

namespace {

std::filesystem::path saveDirectory(const app::Options& options) {
    if (!options.saveDir.empty()) return options.saveDir;
    auto dir = platform::UserDataDirectory();
    return dir ? dir.Value() : std::filesystem::path(".ostrivale");
}

}  // namespace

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
    Ostrivale::Game::GameConfig config;
    config.dataDir = options.dataDir.empty() ? std::filesystem::path(OV_DATA_DIR) : std::filesystem::path(options.dataDir);
    config.saveDir = saveDirectory(options);
    config.devTools = options.dev;
    config.seed = options.seed;
    // Before the game, which plays its patterns there until it is gone.
    std::unique_ptr<platform::render::ControllerHaptics> rumble;
    Ostrivale::Game::GameApplication game(config);
    if (!game.Load()) {
        std::fprintf(stderr, "ostrivale: the data set in %s has problems:\n", config.dataDir.c_str());
        for (const auto& line : game.Problems().Lines()) std::fprintf(stderr, "  %s\n", line.c_str());
        return 1;
    }
    // The window or off-screen surface; headless runs draw nothing.
    std::unique_ptr<app::Presentation> presentation;
    if (!options.headless && !(presentation = app::Presentation::Attach(game.Engine(), options))) return 1;
    if (!options.headless) {
        rumble = std::make_unique<platform::render::ControllerHaptics>();
        game.SetHapticsDevice(*rumble);
    }
    app::ConsoleStdio* terminal = nullptr;
    if (options.console) terminal = &game.Engine().AddModule<app::ConsoleStdio>(*game.Engine().Module<platform::Console>());
    game.Start();
    // The terminal's lines run from the first time the game scene stands.
    platform::Connection sceneReady;
    if (terminal)
        sceneReady = game.Engine().ProjectContainer()->Resolve<platform::SignalBus>().Subscribe<Ostrivale::Game::SignalSceneReady>(
            [terminal] { terminal->Start(); });
    // A window asked for as the hero would, for a look at it (screenshots).
    platform::Connection windowRequest;
    if (options.window > 0)
        windowRequest = game.Engine().ProjectContainer()->Resolve<platform::SignalBus>().Subscribe<Ostrivale::Game::SignalSceneReady>(
            [&game, id = options.window] {
                game.Engine().ProjectContainer()->Resolve<platform::SignalBus>().Fire(
                    Ostrivale::Game::UI::SignalRequestToShowWindow(static_cast<Ostrivale::Game::UI::WindowId>(id)));
            });
    // The scripted player, stepped before every frame.
    std::unique_ptr<autoplay::Player> player;
    app::BeforeFrame beforeFrame;
    if (options.autoplay) {
        autoplay::PlayerOptions play;
        play.quitOnIsland = options.autoplayQuitOnIsland - 1;
        play.keepPlayingSeconds = static_cast<float>(options.autoplaySoakSeconds);
        play.keepSavesIn = options.autoplayKeepSaves;
        play.saveFile = config.saveDir / "player_progress_v1";
        play.trace = options.autoplayTrace;
        player = std::make_unique<autoplay::Player>(game.Engine(), play);
        beforeFrame = [&player](float dt) { player->BeforeFrame(dt); };
    }
    // A frame budget runs as fast as it can at a fixed step (tests, CI), and so does a
    // headless or off-screen autoplay; an open-ended run keeps the player's time.
    if (options.frames >= 0 || (options.autoplay && (options.headless || options.offscreen)))
        app::RunFixedStep(game.Engine(), options.frames, beforeFrame);
    else
        app::RunRealTime(game.Engine(), options.frames, beforeFrame);
    // Reaching the frame limit ends the run as a quit would, so the game saves.
    game.Engine().Quit();
    const bool progressKept = !game.ProgressSaveFailed();
    if (player) {
        player->KeepSave("end");
        for (const auto& line : player->Islands()) std::printf("%s\n", autoplay::SummaryLine(line).c_str());
        std::fflush(stdout);
        if (player->Failed()) {
            std::fprintf(stderr, "ostrivale: the autoplay stopped: %s\n", player->Failure().c_str());
            return 3;
        }
        if (!player->Done()) {
            std::fputs("ostrivale: the autoplay was cut off before it finished\n", stderr);
            return 3;
        }
    }
    if (presentation && !presentation->Finish()) return 1;
    if (!progressKept) {
        std::fputs("ostrivale: the progress of this run could not be saved (the log says why)\n", stderr);
        return 1;
    }
    return 0;
}
